// The character palette of the remap page and the character in hand.
#include "core/promptmanager.h"
#include "keyboard/kbpalettemodel.h"
#include "keyboard/kbremapfields.h"
#include "keyboard/kbremapmanager.h"
#include "keyboard/kbservicemanager.h"

#include <QCursor>

using namespace kbremap;

KeyboardLayoutInfo KBRemapManager::paletteLayout() const
{
    const QString name = m_charactersPanelIndex == 0 || m_charactersPanelIndex == 1
                             ? m_titles.at(m_charactersPanelIndex).toLower()
                             : QString();
    if (name.isEmpty())
        return {};
    return KeyBoardDataHandler::getKeyboardLayoutInfo(name, QStringLiteral("kb_common.json"));
}

void KBRemapManager::setCharactersPanelIndex(int value)
{
    if (value == m_charactersPanelIndex)
        return;
    m_charactersPanelIndex = value;
    m_palette->load(paletteLayout(), value == 0,
                    m_service ? m_service->keyCodeMap() : QHash<QString, KeyCodeInfo>(),
                    [this](const QString &tip) { return translate(tip); });
    emit charactersPanelIndexChanged();
}

void KBRemapManager::onCharacterControlClicked(int index)
{
    if (index < 0 || index >= m_palette->count())
        return;
    const KBPaletteModel::Character character = m_palette->at(index);
    if (character.code.name == QLatin1String("Fn")) {
        int fnKeys = 0;
        for (QQuickItem *item : liveKeyItems()) {
            if (textOf(item, "centerText") == QLatin1String("Fn"))
                ++fnKeys;
        }
        if (fnKeys >= kMaxFnKeys) {
            toast(QStringLiteral("normal"), tr("No more than 4 keys can be set as Fn keys."));
            return;
        }
    }
    if (m_palette->editor() == QLatin1String("DKS") && !character.selected && m_dks->count() >= 4)
        return;
    switch (m_moduleId) {
    case 0:
    case 6:
        if (m_currentKeyItem)
            assignCharacter(index);
        else
            pickUpCharacter(index);
        break;
    case 1:
    case 2:
    case 3:
        pickUpCharacter(index);
        break;
    default:
        break;
    }
}

void KBRemapManager::setCursorPosition()
{
    const QPoint pos = QCursor::pos();
    setX(pos.x());
    setY(pos.y());
}

void KBRemapManager::pickUpCharacter(int index)
{
    const KeyCodeInfo code = m_palette->at(index).code;
    m_heldCharacter = {{key("code"), code.code},
                       {key("type"), code.type},
                       {key("charControlIndex"), index},
                       {key("name"), code.alias},
                       {key("url"), code.image}};
    if (m_moduleId == 1) {
        for (const char *flag : kDksFlags)
            m_heldCharacter.insert(lowerFirst(flag), 0);
    }
    setDisplayed(true);
    setDisplayText(code.alias);
    setDisplayImage(code.image);
    m_palette->setHeldIndex(index);
    setCursorPosition();
    toast(QStringLiteral("tip"), tr("Right-click to deselect"));
}

void KBRemapManager::assignCharacter(int index)
{
    const KeyCodeInfo code = m_palette->at(index).code;
    m_heldCharacter = {{key("code"), code.code},
                       {key("type"), code.type},
                       {key("name"), code.alias},
                       {key("url"), code.image}};
    m_type = code.type;
    m_pendingKeyInfos.insert(m_type, m_heldCharacter);
    setKeyInfo();
}

void KBRemapManager::dragMacroControl(QQuickItem *item)
{
    if (!item)
        return;
    m_heldCharacter = {{key("type"), item->property("type")},
                       {key("currentIndex"), item->property("macroIndex")}};
    const QPoint pos = QCursor::pos();
    setX1(pos.x());
    setY1(pos.y());
}

void KBRemapManager::dragDuplicateRect()
{
    const QPoint pos = QCursor::pos();
    setX2(pos.x());
    setY2(pos.y());
}

void KBRemapManager::pickProfileControl(QObject *control)
{
    if (!control)
        return;
    const int code = control->property("code").toInt();
    m_heldCharacter = {{key("code"), code},
                       {key("type"), control->property("type").toInt()},
                       {key("url"), control->property("url").toString()}};
    if (code == kProfileSwitch)
        m_heldCharacter.insert(key("profileIndex"), control->property("profileIndex").toInt());
    setDisplayed(true);
    setDisplayImage(control->property("url").toString());
    setCursorPosition();
    toast(QStringLiteral("tip"), tr("Right-click to deselect"));
}
