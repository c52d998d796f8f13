// The knob actions and the on-device profiles of the remap page.
#include "device/keyboarddatahandler.h"
#include "keyboard/kbremapmanager.h"
#include "keyboard/keyboardlog.h"
#include "keyboard/keypairs.h"
#include "keyboard/knobrecords.h"
#include "platform/tolvodevice/basedevice.h"

namespace
{
constexpr int kMacro = 8;
constexpr int kFunction = 9;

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

int hexCode(QString text)
{
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    return text.toInt(nullptr, 16);
}
} // namespace

QString KBRemapManager::codeName(int code, int type) const
{
    return keyCode(code, type).name;
}

bool KBRemapManager::setRollerKeyInfo(int index, int rollerType)
{
    const QVariantList row = m_knobs->rollerKeyAt(index, rollerType);
    // Only the rows of the option lists can be written.
    if (row.size() != 2)
        return false;
    const int type = row.at(0).toString().toInt();
    const int code = hexCode(row.at(1).toString());
    qCDebug(lcKeyboard) << "keycode" << code << "funcType" << type << "rollerType" << rollerType;
    const QVariantMap record = knob::record(index, rollerType, type, code);
    BaseDevice *d = device();
    if (!d || !d->setRollerKeyInfo(record)) {
        qCInfo(lcKeyboard).noquote() << "KBRemapManager::setRollerKeyInfo() refused:" << record;
        toast(QStringLiteral("error"), tr("Failed to set Roller key"));
        return false;
    }
    const auto name = [this](int c, int t) { return codeName(c, t); };
    const knob::Text text = knob::writtenText(index, rollerType, type, code, name);
    if (text.rollerType != 0)
        m_knobs->setRollerText(text.rollerType, text.text);
    return true;
}

void KBRemapManager::onKeyRollerInfoList(QVariantMap retMap)
{
    if (retMap.value(field("code")).toInt() == 0) {
        qCInfo(lcKeyboard) << "KBRemapManager::onKeyRollerInfoList() read failed";
        toast(QStringLiteral("error"), tr("Failed to get Rollerkey information"));
        return;
    }
    const auto name = [this](int c, int t) { return codeName(c, t); };
    for (const QVariant &value : retMap.value(field("DataList")).toList()) {
        const QVariantMap entry = value.toMap();
        if (entry.value(field("KeyType")).toInt() == 5) {
            const QVariantMap info = entry.value(field("KeyInfo")).toMap();
            qCDebug(lcKeyboard) << "skeyType" << info.value(field("SKeyType")) << "ClickCount"
                                << info.value(field("ClickCount"));
        }
        const knob::Text text = knob::readText(entry, name);
        if (text.rollerType != 0)
            m_knobs->setRollerText(text.rollerType, text.text);
    }
}

// --- On-device profiles ----------------------------------------------------------------------------

void KBRemapManager::onConfigInfoList(QVariantMap retMap)
{
    if (retMap != m_kb->configReply())
        m_kb->setConfigReply(retMap);
    const QStringList names = profilenames::fromConfigList(
        retMap.value(field("DataList")).toList(), [this](const QString &name) { return translate(name); });
    m_kb->setProfileNameList(names);
    if (m_knobs->anyKnob()) {
        emit emitGetKeyRollerInfoList();
        m_knobs->loadRollerKeys(QStringLiteral("roller"));
        m_knobs->loadRollerKeys(QStringLiteral("clicked"));
    }
}

void KBRemapManager::retranslateProfileNames()
{
    if (m_kb->configReply().isEmpty())
        return;
    onConfigInfoList(m_kb->configReply());
}

void KBRemapManager::onProfileControlClicked(QQuickItem *item)
{
    if (!item)
        return;
    if (m_edit.currentKey < 0) {
        pickProfileControl(item);
        return;
    }
    const QVariant profileIndex = item->property("profileIndex");
    m_edit.pendingKeyInfos.insert(
        kFunction, QVariantMap{{field("type"), item->property("type").toInt()},
                               {field("code"), item->property("code").toInt()},
                               {field("profileIndex"), profileIndex.isValid() ? profileIndex.toInt() : 0},
                               {field("url"), item->property("url").toString()}});
    m_edit.type = kFunction;
    setKeyInfo();
}

// --- Macros on keys --------------------------------------------------------------------------------

// A macro row binds to the selected key only; without one, setKeyInfo refuses with its prompt.
void KBRemapManager::onMacroControlClicked(QQuickItem *item)
{
    if (!item)
        return;
    m_edit.pendingKeyInfos.insert(kMacro,
                                  QVariantMap{{field("type"), item->property("type").toInt()},
                                              {field("currentIndex"), item->property("macroIndex").toInt()}});
    m_edit.type = kMacro;
    setKeyInfo();
}

void KBRemapManager::onMacroNameChanged(int id, QString name)
{
    for (int cap = 0; cap < keyCount(); ++cap) {
        if (capValue(cap, "state").toString() == QLatin1String("macro") &&
            capValue(cap, "macroID").toInt() == id)
            setCapValue(cap, "tglText", name);
    }
}

void KBRemapManager::onMacroChanged(int index, int id)
{
    // The writes may run nested event loops: the caps may go meanwhile.
    const int remembered = m_edit.currentKey;
    QList<int> carriers;
    for (int cap = 0; cap < keyCount(); ++cap) {
        if (capValue(cap, "state").toString() == QLatin1String("macro") &&
            capValue(cap, "macroID").toInt() == id)
            carriers.append(cap);
    }
    for (int cap : qAsConst(carriers)) {
        if (!isKey(cap))
            continue;
        m_edit.currentKey = cap;
        m_edit.pendingKeyInfos.insert(kMacro,
                                      QVariantMap{{field("type"), kMacro}, {field("currentIndex"), index}});
        m_edit.type = kMacro;
        m_edit.useEditedMacro = true;
        setKeyInfo();
    }
    m_edit.currentKey = isKey(remembered) ? remembered : -1;
}
