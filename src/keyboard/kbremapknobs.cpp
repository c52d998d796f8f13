// The knob actions of the remap page.
#include "device/keyboarddatahandler.h"
#include "keyboard/kbremapmanager.h"
#include "keyboard/keyboardlog.h"
#include "keyboard/keypairs.h"
#include "keyboard/knobrecords.h"
#include "platform/tolvodevice/basedevice.h"

namespace
{
QString field(const char *name)
{
    return QString::fromLatin1(name);
}

// The option texts of kb_common.json, which the knob panels show translated in this context.
[[maybe_unused]] const char *const kOptionTexts[] = {QT_TRANSLATE_NOOP("KBRemapManager", "Zoom In"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Zoom out"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Scroll Up"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Scroll Down"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Scroll Left"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Scroll Right"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Bright +"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Bright -"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "LED+"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "LED-"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Volume+"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Volume-"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Previous track"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Next track"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Left Click"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Right Click"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Middle Click"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Forward Button"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Back Button"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Double Click"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Mute"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Play/Pause"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Media player"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Mail"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Home page"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Calculator"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Search"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Refresh"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Favorites"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Power"),
                                                     QT_TRANSLATE_NOOP("KBRemapManager", "Sleep")};

// Reads code text as hexadecimal with or without a 0x or 0X prefix, so "0x1F" and "1f" both give
// 31. Text that is not a hexadecimal number, or does not fit an int, gives 0, because toInt
// answers 0 on failure and no flag is asked for.
int hexCode(QString text)
{
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    return text.toInt(nullptr, 16);
}
} // namespace

// Writes option row index to the action rollerType. The device is asked first, and the shown text
// changes only once it has accepted the record, so after a refusal the panel still shows the
// earlier assignment. The answer is false for an unknown row, a released device or a refused
// record; the last two also show a toast.
bool KBRemapManager::setRollerKeyInfo(int index, int rollerType)
{
    // The action picks the list: press reads the clicked codes, the others the roller codes. That
    // list must have been loaded with loadRollerKeys() before, otherwise every index is out of
    // range and the row comes back empty.
    const QVariantList row = m_page.knobs->rollerKeyAt(index, rollerType);
    // Only the rows of the option lists can be written.
    if (row.size() != 2)
        return false;
    // The two texts use different bases: the type is decimal and the code hexadecimal. The text
    // "16" gives 16 as a type but 22 as a code.
    const int type = row.at(0).toString().toInt();
    const int code = hexCode(row.at(1).toString());
    qCDebug(lcKeyboard) << "keycode" << code << "funcType" << type << "rollerType" << rollerType;
    const QVariantMap record = knob::record(index, rollerType, type, code);
    // openDevice() answers null once the device is released, and the test order keeps the write
    // from being called on it.
    BaseDevice *d = m_links.openDevice();
    if (!d || !d->setRollerKeyInfo(record)) {
        qCInfo(lcKeyboard).noquote() << "KBRemapManager::setRollerKeyInfo() refused:" << record;
        m_links.toast(QStringLiteral("error"), tr("Failed to set Roller key"));
        return false;
    }
    // Looks up a key's name for the text below. It takes the code first and then the type, the
    // reverse of the order in which knob::record() and knob::writtenText() take the two.
    const auto name = [this](int c, int t) { return m_caps.keyCode(c, t).name; };
    const knob::Text text = knob::writtenText(index, rollerType, type, code, name);
    // A rollerType of 0 in the answer means there is no text to show. The write itself has
    // succeeded by then, so the method still answers true.
    if (text.rollerType != 0)
        m_page.knobs->setRollerText(text.rollerType, text.text);
    return true;
}

// Takes the answer to a knob read and turns each entry of DataList into the text of its action.
// The texts land in the same place as those of setRollerKeyInfo(), so a read replaces what an
// earlier write showed.
void KBRemapManager::onKeyRollerInfoList(QVariantMap retMap)
{
    // A map without "code" also reads as 0 and counts as a failed read. The knob texts then stay
    // as they were.
    if (retMap.value(field("code")).toInt() == 0) {
        qCInfo(lcKeyboard) << "KBRemapManager::onKeyRollerInfoList() read failed";
        m_links.toast(QStringLiteral("error"), tr("Failed to get Rollerkey information"));
        return;
    }
    const auto name = [this](int c, int t) { return m_caps.keyCode(c, t).name; };
    for (const QVariant &value : retMap.value(field("DataList")).toList()) {
        const QVariantMap entry = value.toMap();
        // These entries are only logged in more detail here; they go on to knob::readText() like
        // the others.
        if (entry.value(field("KeyType")).toInt() == 5) {
            const QVariantMap info = entry.value(field("KeyInfo")).toMap();
            qCDebug(lcKeyboard) << "skeyType" << info.value(field("SKeyType")) << "ClickCount"
                                << info.value(field("ClickCount"));
        }
        // An entry that yields rollerType 0 is passed over. setRollerText() ignores actions
        // outside 1 to 5 and signals only a changed text, so reading the same assignments again
        // does not make the panels update.
        const knob::Text text = knob::readText(entry, name);
        if (text.rollerType != 0)
            m_page.knobs->setRollerText(text.rollerType, text.text);
    }
}
