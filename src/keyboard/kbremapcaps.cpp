/*
 * Turns a key assignment into the list of cap properties that draw it, without touching a cap
 * itself. One path starts from the page's own form just after a write and takes names and pictures
 * from there; the other starts from the keyboard's reply, which holds only codes, and looks them
 * up in the standard key-code table. Both begin by emptying keyInfo and then branch on the key
 * type to choose texts, picture and state. The caller has to set the properties in list order,
 * because a name can occur twice and the later value counts.
 */
#include "keyboard/kbremapcaps.h"

#include <QStringList>

namespace
{
// Keyboard function codes with a picture of their own.
constexpr int kProfileSwitch = 36;
// read() gives these two and the direct switch fixed picture names and does not look them up in
// the table.
constexpr int kNextProfile = 39;
constexpr int kPreviousProfile = 40;
// Consumer codes drawn by name: they have no picture.
constexpr int kShowDesktop = 0x29F;
constexpr int kLaunchpad = 0x2A0;

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

int intOf(const QVariantMap &map, const char *name)
{
    return map.value(key(name)).toInt();
}

QString textOf(const QVariantMap &map, const char *name)
{
    return map.value(key(name)).toString();
}

// The remap profile url of a profile index: "profile1" .. "profile4".
QString profileUrl(int index)
{
    // The device counts profiles from 0 and the picture names from 1, so index 2 gives "profile3".
    return QStringLiteral("profile%1").arg(index + 1);
}

// Lets the switch branches read as a list of settings. It keeps a reference, so the list it fills
// has to outlive it.
class Writer
{
public:
    explicit Writer(KBRemapCaps::Properties &out) : m_out(out) {}
    // Appends without looking for an earlier entry of the same name; an MT cap therefore gets an
    // empty keyInfo first and the real one later.
    void operator()(const char *name, const QVariant &value) { m_out.append({QByteArray(name), value}); }

private:
    KBRemapCaps::Properties &m_out;
};
} // namespace

// The table is built once from the standard layout, and the lookups of this object go to that
// copy.
KBRemapCaps::KBRemapCaps()
    : m_table(KeyBoardDataHandler::getKeyCodeList({{QStringLiteral("country"), QStringLiteral("standard")}}))
{
}

KeyCodeInfo KBRemapCaps::keyCode(int code, int type) const
{
    return KeyBoardDataHandler::findKeyCodeInfo(m_table, code, type, 0);
}

// The texts come from pending, which already holds the names and pictures the user saw, so no
// table lookup is needed. The record only supplies the KeyInfo that MT, TGL, DKS, RS and SOCD caps
// need.
KBRemapCaps::Properties KBRemapCaps::written(int type, const Cap &cap, const QVariantMap &record,
                                             const QVariantMap &pending, int macroId,
                                             const QString &macroName, const LevelText &levelText) const
{
    Properties out;
    Writer set(out);
    set("keyInfo", QVariantMap());
    // Shared by the types that are drawn as a picture, with the key's own alias kept as the small
    // text.
    const auto showFunction = [&] {
        set("tglText", cap.alias);
        set("url", textOf(pending, "url"));
        set("state", QStringLiteral("multimedia"));
    };
    switch (type) {
    case Plain:
        set("tglText", cap.alias);
        // Writing a key's own code back counts as no remap: a plain cap with code 4 goes to
        // "default" when 4 is written and to "remap" when 5 is. A cap whose own type is not Plain
        // shows "remap" even if the numbers agree.
        if (cap.keyCode == intOf(pending, "code") && cap.type == Plain) {
            set("centerText", cap.name);
            set("state", QStringLiteral("default"));
        } else {
            set("centerText", textOf(pending, "name"));
            set("state", QStringLiteral("remap"));
        }
        break;
    case Multimedia:
    case System:
    case MouseButton:
        showFunction();
        break;
    case Function:
        // Functions without a picture are drawn by name, like a remapped plain key.
        if (!textOf(pending, "url").isEmpty()) {
            showFunction();
        } else {
            set("centerText", textOf(pending, "name"));
            set("tglText", cap.alias);
            set("state", QStringLiteral("remap"));
        }
        break;
    // Tap and hold each have a text and a picture of their own, and the key's own alias moves to
    // the centre.
    case ModTap: {
        const QVariantMap click = pending.value(key("click")).toMap();
        const QVariantMap longPress = pending.value(key("longPress")).toMap();
        set("clickText", textOf(click, "name"));
        set("clickUrl", textOf(click, "url"));
        set("longPressText", textOf(longPress, "name"));
        set("longPressUrl", textOf(longPress, "url"));
        set("centerText", cap.alias);
        set("keyInfo", record.value(key("KeyInfo")));
        set("bottomText", QStringLiteral("MT"));
        set("state", QStringLiteral("MT"));
        break;
    }
    // The assigned character takes the tgl fields here, and the centre keeps the key's own alias.
    case Toggle: {
        const QVariantMap click = pending.value(key("click")).toMap();
        set("tglText", textOf(click, "name"));
        set("tglUrl", textOf(click, "url"));
        set("centerText", cap.alias);
        set("keyInfo", record.value(key("KeyInfo")));
        set("bottomText", QStringLiteral("TGL"));
        set("state", QStringLiteral("TGL"));
        break;
    }
    case Dks: {
        QStringList names;
        // Slots are numbered 1 to 4 and may have gaps: with slots 1 and 3 holding A and C the text
        // is "A/C".
        for (int n = 1; n <= 4; ++n) {
            const QString slot = QString::number(n);
            if (pending.contains(slot))
                names.append(textOf(pending.value(slot).toMap(), "name"));
        }
        set("tglText", names.join(QLatin1Char('/')));
        set("centerText", cap.alias);
        set("keyInfo", record.value(key("KeyInfo")));
        set("bottomText", QStringLiteral("DKS"));
        set("state", QStringLiteral("DKS"));
        break;
    }
    // The id is stored as text here, while read() passes the device's value on; readers convert it
    // with toInt(), so both forms work.
    case Macro:
        set("macroID", QString::number(macroId));
        set("tglText", macroName);
        set("centerText", QStringLiteral("Macro"));
        set("state", QStringLiteral("macro"));
        break;
    // Both types draw the same cap and differ only in the label, which is also the state. The
    // travel text is built from the TriggerValue in the record.
    case Rs:
    case Socd: {
        const QString kind = type == Rs ? QStringLiteral("RS") : QStringLiteral("SOCD");
        set("centerText", cap.name);
        set("bottomText", kind);
        set("state", kind);
        set("tglTextRsocd", levelText(intOf(record.value(key("KeyInfo")).toMap(), "TriggerValue")));
        break;
    }
    // For an unlisted type the result is just the emptied keyInfo, so the cap otherwise stays as
    // it was.
    default:
        break;
    }
    return out;
}

// The keyboard sends codes without names, so labels and pictures come from the key-code table
// here. Unlike written(), it also records the type in funcType.
KBRemapCaps::Properties KBRemapCaps::read(int type, const Cap &cap, const QVariantMap &info,
                                          const LevelText &levelText) const
{
    Properties out;
    Writer set(out);
    set("keyInfo", QVariantMap());
    set("funcType", type);
    // The small text comes from the table entry of the key's own code and type and not from the
    // cap's alias.
    const auto showPicture = [&](const QString &url) {
        set("tglText", ownKeyCode(cap).alias);
        set("url", url);
        set("state", QStringLiteral("multimedia"));
    };
    switch (type) {
    case Plain: {
        const QVariantList codes = info.value(key("KeyCodeList")).toList();
        // With a non-zero SKeyType the cap's texts and state are left alone; only keyInfo and
        // funcType are set.
        if (intOf(info, "SKeyType") != 0)
            break;
        if (codes.isEmpty()) {
            // The key carries its factory function: a cap drawn for another layer shows its own
            // label again.
            if (cap.state != QLatin1String("default")) {
                set("centerText", cap.rightBottomText);
                set("state", QStringLiteral("default"));
            }
            break;
        }
        // One code is all that a plain cap can show, so a longer list leaves the texts and state
        // untouched.
        if (codes.size() != 1)
            break;
        const int code = codes.first().toInt();
        // The same test for the key's own code as after a write: code 4 on a key whose own code is
        // 4 shows the default label, and code 5 shows the table alias of 5 as a remap.
        if (code == cap.keyCode) {
            set("centerText", cap.name);
            set("state", QStringLiteral("default"));
        } else {
            set("centerText", keyCode(code, Plain).alias);
            set("tglText", ownKeyCode(cap).alias);
            set("state", QStringLiteral("remap"));
        }
        break;
    }
    case Multimedia: {
        const int code = intOf(info, "KeyCode");
        // These two are looked up like the other multimedia codes, but their name is used where
        // the others use the image.
        if (code == kShowDesktop || code == kLaunchpad) {
            set("tglText", ownKeyCode(cap).alias);
            set("centerText", keyCode(code, Multimedia).name);
            set("state", QStringLiteral("remap"));
        } else {
            showPicture(keyCode(code, Multimedia).image);
        }
        break;
    }
    case System:
        showPicture(keyCode(intOf(info, "KeyCode"), System).image);
        break;
    case MouseButton:
        // Only the first button of the list is shown. An empty list gives code 0 for the lookup
        // instead of an access past its end.
        showPicture(keyCode(info.value(key("MouseKeyList")).toList().value(0).toInt(), MouseButton).image);
        break;
    // The reply has the macro's id but not its name; KBRemapBindings::onMacroInfoList() fills in
    // tglText for caps in the state "macro".
    case Macro:
        set("macroID", info.value(key("MacroID")));
        set("centerText", QStringLiteral("Macro"));
        set("state", QStringLiteral("macro"));
        break;
    case Function: {
        const int code = intOf(info, "KeyCode");
        // The profile codes are settled before the table lookup. For the direct switch, an index
        // outside 0 to 3 sets no url.
        if (code == kNextProfile || code == kPreviousProfile || code == kProfileSwitch) {
            if (code == kNextProfile)
                set("url", QStringLiteral("nextProfile"));
            else if (code == kPreviousProfile)
                set("url", QStringLiteral("previousProfile"));
            else if (const int index = intOf(info, "Index"); index >= 0 && index <= 3)
                set("url", profileUrl(index));
            set("tglText", ownKeyCode(cap).alias);
            set("state", QStringLiteral("multimedia"));
            break;
        }
        const KeyCodeInfo function = keyCode(code, Function);
        // As in written(), a function with no image is shown by its name in the state "remap", one
        // with an image as "multimedia".
        if (function.image.isEmpty()) {
            set("centerText", function.name);
            set("state", QStringLiteral("remap"));
        } else {
            set("url", function.image);
            set("state", QStringLiteral("multimedia"));
        }
        set("tglText", ownKeyCode(cap).alias);
        break;
    }
    // Both codes are looked up as plain keys, and the whole info is kept as keyInfo.
    case ModTap: {
        const KeyCodeInfo click = keyCode(intOf(info.value(key("SingleClick")).toMap(), "KeyCode"), Plain);
        const KeyCodeInfo press = keyCode(intOf(info.value(key("LongPress")).toMap(), "KeyCode"), Plain);
        set("clickText", click.alias);
        set("clickUrl", click.image);
        set("longPressText", press.alias);
        set("longPressUrl", press.image);
        set("keyInfo", info);
        set("centerText", cap.alias);
        set("bottomText", QStringLiteral("MT"));
        set("state", QStringLiteral("MT"));
        break;
    }
    case Toggle: {
        const KeyCodeInfo click = keyCode(intOf(info.value(key("SingleClick")).toMap(), "KeyCode"), Plain);
        set("tglText", click.alias);
        set("tglUrl", click.image);
        set("keyInfo", info);
        set("centerText", cap.alias);
        set("bottomText", QStringLiteral("TGL"));
        set("state", QStringLiteral("TGL"));
        break;
    }
    case Dks: {
        QStringList names;
        for (const QVariant &slot : info.value(key("KeyList")).toList()) {
            const int code = intOf(slot.toMap(), "KeyCode");
            // Code 0 marks an unused place in the list and adds nothing to the text: codes 4, 0,
            // 5, 0 give two names with one slash.
            if (code != 0)
                names.append(keyCode(code, Plain).alias);
        }
        set("tglText", names.join(QLatin1Char('/')));
        set("keyInfo", info);
        set("centerText", cap.alias);
        set("bottomText", QStringLiteral("DKS"));
        set("state", QStringLiteral("DKS"));
        break;
    }
    case Rs:
    case Socd: {
        const QString kind = type == Rs ? QStringLiteral("RS") : QStringLiteral("SOCD");
        set("centerText", cap.alias);
        set("bottomText", kind);
        set("state", kind);
        set("tglTextRsocd", levelText(intOf(info, "TriggerValue")));
        break;
    }
    // A type that is not handled above clears the centre text and puts the cap back in the default
    // state.
    default:
        set("centerText", QString());
        set("state", QStringLiteral("default"));
        break;
    }
    return out;
}
