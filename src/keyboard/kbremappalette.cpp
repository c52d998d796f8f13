// The character palette of the remap page and the character in hand.
#include "core/promptmanager.h"
#include "keyboard/kbpalettemodel.h"
#include "keyboard/kbremapfields.h"
#include "keyboard/kbremapmanager.h"
#include "keyboard/kbservicemanager.h"

#include <QCursor>

using namespace kbremap;

namespace
{
// Only tabs 0 and 1 have a layout, looked up by their title in lower case; for another tab the
// layout is empty, and so the title list is not indexed.
KeyboardLayoutInfo paletteLayout(const KBRemapTabsState &tabs)
{
    const QString name = tabs.charactersPanelIndex() == 0 || tabs.charactersPanelIndex() == 1
                             ? tabs.titles().at(tabs.charactersPanelIndex()).toLower()
                             : QString();
    if (name.isEmpty())
        return {};
    return KeyBoardDataHandler::getKeyboardLayoutInfo(name, QStringLiteral("kb_common.json"));
}
} // namespace

void KBRemapManager::setCharactersPanelIndex(int value)
{
    if (value == m_page.tabs->charactersPanelIndex())
        return;
    // The index is stored first because paletteLayout reads it back from the tabs. The signal
    // comes last, so its receivers find the new palette loaded.
    m_page.tabs->storeCharactersPanelIndex(value);
    m_page.palette->load(paletteLayout(*m_page.tabs), value == 0,
                         m_links.service ? m_links.service->keyCodeMap() : QHash<QString, KeyCodeInfo>(),
                         [this](const QString &tip) { return translate(tip); });
    emit m_page.tabs->charactersPanelIndexChanged();
}

void KBRemapManager::onCharacterControlClicked(int index)
{
    if (index < 0 || index >= m_page.palette->count())
        return;
    const KBPaletteModel::Character character = m_page.palette->at(index);
    if (character.code.name == QLatin1String("Fn")) {
        // Counts the caps already showing Fn and refuses before the character is picked up or
        // written.
        int fnKeys = 0;
        for (int cap = 0; cap < m_links.keyCount(); ++cap) {
            if (m_links.capValue(cap, "centerText").toString() == QLatin1String("Fn"))
                ++fnKeys;
        }
        if (fnKeys >= kMaxFnKeys) {
            m_links.toast(QStringLiteral("normal"), tr("No more than 4 keys can be set as Fn keys."));
            return;
        }
    }
    // With four DKS characters in place a further one is ignored, but a click on a selected
    // character still goes through.
    if (m_page.palette->editor() == QLatin1String("DKS") && !character.selected && m_page.dks->count() >= 4)
        return;
    switch (m_moduleId) {
    case 0:
    case 6:
        // If a key is already chosen, the character is written to it at once; otherwise it goes in
        // hand to wait for a key.
        if (m_page.writer->currentKey() >= 0)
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

// The index must be valid, as onCharacterControlClicked has checked. The writer gets the data to
// write, the held state what the page draws, and the palette the index to mark.
void KBRemapManager::pickUpCharacter(int index)
{
    const KeyCodeInfo code = m_page.palette->at(index).code;
    QVariantMap held{{key("code"), code.code},
                     {key("type"), code.type},
                     {key("charControlIndex"), index},
                     {key("name"), code.alias},
                     {key("url"), code.image}};
    // For module 1 the character also carries the DKS flags, each starting at 0.
    if (m_moduleId == 1) {
        for (const char *flag : kDksFlags)
            held.insert(lowerFirst(flag), 0);
    }
    m_page.writer->setHeldCharacter(held);
    m_page.held->setDisplayed(true);
    m_page.held->setDisplayText(code.alias);
    m_page.held->setDisplayImage(code.image);
    m_page.palette->setHeldIndex(index);
    // QCursor gives screen coordinates, so the drawn character starts where the click was.
    const QPoint pos = QCursor::pos();
    m_page.held->setX(pos.x());
    m_page.held->setY(pos.y());
    m_links.toast(QStringLiteral("tip"), tr("Right-click to deselect"));
}

// Writes straight to the current key, so nothing is drawn at the cursor and the palette index is
// left out of the map.
void KBRemapManager::assignCharacter(int index)
{
    const KeyCodeInfo code = m_page.palette->at(index).code;
    const QVariantMap held{{key("code"), code.code},
                           {key("type"), code.type},
                           {key("name"), code.alias},
                           {key("url"), code.image}};
    m_page.writer->setHeldCharacter(held);
    m_page.writer->write(code.type, held);
}

void KBRemapManager::dragDuplicateRect()
{
    // The position is taken afresh on each call, so the copy lands where the cursor is now.
    const QPoint pos = QCursor::pos();
    m_page.held->setDragCopy(pos.x(), pos.y());
}
