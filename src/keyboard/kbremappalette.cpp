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
    const QString name = m_tabs->charactersPanelIndex() == 0 || m_tabs->charactersPanelIndex() == 1
                             ? m_tabs->titles().at(m_tabs->charactersPanelIndex()).toLower()
                             : QString();
    if (name.isEmpty())
        return {};
    return KeyBoardDataHandler::getKeyboardLayoutInfo(name, QStringLiteral("kb_common.json"));
}

void KBRemapManager::setCharactersPanelIndex(int value)
{
    if (value == m_tabs->charactersPanelIndex())
        return;
    m_tabs->storeCharactersPanelIndex(value);
    m_palette->load(paletteLayout(), value == 0,
                    m_links.service ? m_links.service->keyCodeMap() : QHash<QString, KeyCodeInfo>(),
                    [this](const QString &tip) { return translate(tip); });
    emit m_tabs->charactersPanelIndexChanged();
}

void KBRemapManager::onCharacterControlClicked(int index)
{
    if (index < 0 || index >= m_palette->count())
        return;
    const KBPaletteModel::Character character = m_palette->at(index);
    if (character.code.name == QLatin1String("Fn")) {
        int fnKeys = 0;
        for (int cap = 0; cap < keyCount(); ++cap) {
            if (capValue(cap, "centerText").toString() == QLatin1String("Fn"))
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
        if (m_edit.currentKey >= 0)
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
    m_held->setX(pos.x());
    m_held->setY(pos.y());
}

void KBRemapManager::pickUpCharacter(int index)
{
    const KeyCodeInfo code = m_palette->at(index).code;
    m_edit.heldCharacter = {{key("code"), code.code},
                            {key("type"), code.type},
                            {key("charControlIndex"), index},
                            {key("name"), code.alias},
                            {key("url"), code.image}};
    if (m_moduleId == 1) {
        for (const char *flag : kDksFlags)
            m_edit.heldCharacter.insert(lowerFirst(flag), 0);
    }
    m_held->setDisplayed(true);
    m_held->setDisplayText(code.alias);
    m_held->setDisplayImage(code.image);
    m_palette->setHeldIndex(index);
    setCursorPosition();
    toast(QStringLiteral("tip"), tr("Right-click to deselect"));
}

void KBRemapManager::assignCharacter(int index)
{
    const KeyCodeInfo code = m_palette->at(index).code;
    m_edit.heldCharacter = {{key("code"), code.code},
                            {key("type"), code.type},
                            {key("name"), code.alias},
                            {key("url"), code.image}};
    m_edit.type = code.type;
    m_edit.pendingKeyInfos.insert(m_edit.type, m_edit.heldCharacter);
    setKeyInfo();
}

void KBRemapManager::dragMacroControl(QQuickItem *item)
{
    if (!item)
        return;
    m_edit.heldCharacter = {{key("type"), item->property("type")},
                            {key("currentIndex"), item->property("macroIndex")}};
    const QPoint pos = QCursor::pos();
    m_held->setDragSource(pos.x(), pos.y());
}

void KBRemapManager::dragDuplicateRect()
{
    const QPoint pos = QCursor::pos();
    m_held->setDragCopy(pos.x(), pos.y());
}

void KBRemapManager::pickProfileControl(QObject *control)
{
    if (!control)
        return;
    const int code = control->property("code").toInt();
    m_edit.heldCharacter = {{key("code"), code},
                            {key("type"), control->property("type").toInt()},
                            {key("url"), control->property("url").toString()}};
    if (code == kProfileSwitch)
        m_edit.heldCharacter.insert(key("profileIndex"), control->property("profileIndex").toInt());
    m_held->setDisplayed(true);
    m_held->setDisplayImage(control->property("url").toString());
    setCursorPosition();
    toast(QStringLiteral("tip"), tr("Right-click to deselect"));
}
