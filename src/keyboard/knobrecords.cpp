/*
 * Builds the record for a knob assignment and derives the text to show for it, either from the
 * option just written or from an entry read back. record() and writtenText() take the same index,
 * roller type, type and code, and share the kScrolls table, so the step stored and the text shown
 * agree. readText() starts from the stored fields instead and maps steps to texts in its own
 * branches, so a change to kScrolls has to be repeated there.
 */
#include "keyboard/knobrecords.h"

#include <QVariantList>

namespace knob
{
namespace
{
// Key types a knob action can carry.
enum { Multimedia = 2, System = 3, MouseButton = 4, MultiClick = 5, Function = 9, Shortcut = 15 };
// Matched against the code of a Shortcut row to choose the wheel step and the text.
constexpr int kZoomIn = 0x57;
constexpr int kZoomOut = 0x2D;
// Wheel steps of the roller fields: one notch either way.
constexpr int kStepOne = 3;
// As a signed byte 253 is -3, the opposite of kStepOne.
constexpr int kStepOther = 253;

QString field(const char *name)
{
    return QString::fromLatin1(name);
}

// The four scroll rows of the rotation list, by index: which roller field and which step.
struct Scroll {
    // The option row's index as record() and writtenText() receive it, not a position in this
    // array.
    int index;
    const char *field;
    int step;
    const char *text;
};
// The two axes run opposite ways: up is kStepOne, but left is kStepOther.
const Scroll kScrolls[] = {{2, "VerticalRoller", kStepOne, "Scroll Up"},
                           {3, "VerticalRoller", kStepOther, "Scroll Down"},
                           {4, "HorizontalRoller", kStepOther, "Scroll Left"},
                           {5, "HorizontalRoller", kStepOne, "Scroll Right"}};

bool rotatesOrScrolls(int rollerType)
{
    return rollerType >= 1 && rollerType <= 4;
}
} // namespace

int actionOfKeyName(const QString &keyName)
{
    // The order matters, because position plus one is the action number: "ClickRoller" at 4 gives
    // 5, which is kPress.
    static const char *const names[] = {"LeftRoller", "RightRoller", "ForwardRoller", "BackRoller",
                                        "ClickRoller"};
    for (int i = 0; i < 5; ++i) {
        if (keyName == QLatin1String(names[i]))
            return i + 1;
    }
    return 0;
}

QVariantMap record(int index, int rollerType, int type, int code)
{
    // These three fields go into the record for every type; a type without a case below gets no
    // KeyInfo.
    QVariantMap out{{field("KeyType"), type}, {field("KeyCode"), code}, {field("RollerType"), rollerType}};
    switch (type) {
    case Multimedia:
    case System:
    case Function:
        out.insert(field("KeyInfo"), QVariantMap{{field("KeyCode"), code}});
        break;
    case MouseButton: {
        QVariantMap info{{field("MouseKeyList"), QVariantList{code}},
                         {field("X"), 0},
                         {field("Y"), 0},
                         {field("VerticalRoller"), 0},
                         {field("HorizontalRoller"), 0}};
        // The scroll rows belong to the rotation list, so a press keeps both steps at 0 even when
        // its row index is 2 to 5. For a rotation, index 4 sets HorizontalRoller to 253 and leaves
        // VerticalRoller at 0.
        if (rollerType != kPress) {
            for (const Scroll &s : kScrolls) {
                if (s.index == index)
                    info.insert(field(s.field), s.step);
            }
        }
        out.insert(field("KeyInfo"), info);
        break;
    }
    case MultiClick:
        out.insert(field("KeyInfo"), QVariantMap{{field("SKeyType"), 1},
                                                 {field("ClickCount"), 2},
                                                 {field("PressTime"), 32},
                                                 {field("RelaseTime"), 32},
                                                 {field("MouseKeyList"), QVariantList{code}}});
        break;
    case Shortcut: {
        QVariantMap info{{field("X"), 0}, {field("Y"), 0}, {field("mouse_key"), 0}};
        // The step goes under verRoller here, not VerticalRoller as for a mouse button; other
        // codes add no step at all.
        if (code == kZoomIn)
            info.insert(field("verRoller"), kStepOne);
        else if (code == kZoomOut)
            info.insert(field("verRoller"), kStepOther);
        out.insert(field("KeyInfo"), info);
        break;
    }
    default:
        break;
    }
    return out;
}

// Combinations that have no text leave the switch and return rollerType 0, which tells the caller
// to change nothing. name is called without a check, so it must hold a function.
Text writtenText(int index, int rollerType, int type, int code, const CodeName &name)
{
    const bool turn = rotatesOrScrolls(rollerType);
    const bool press = rollerType == kPress;
    switch (type) {
    case Multimedia:
    case Function:
        if (turn || press)
            return {rollerType, name(code, type)};
        break;
    case System:
        if (press)
            return {rollerType, name(code, type)};
        break;
    case MouseButton:
        if (press)
            return {rollerType, name(code, type)};
        if (turn) {
            for (const Scroll &s : kScrolls) {
                if (s.index == index)
                    return {rollerType, QString::fromLatin1(s.text)};
            }
            // The action is still named, so its text is cleared, unlike the empty result at the
            // end, which leaves it alone.
            return {rollerType, QString()};
        }
        break;
    case MultiClick:
        if (press)
            return {rollerType, QStringLiteral("Double Click")};
        break;
    case Shortcut:
        if (turn && code == kZoomIn)
            return {rollerType, QStringLiteral("Zoom In")};
        if (turn && code == kZoomOut)
            return {rollerType, QStringLiteral("Zoom out")};
        break;
    default:
        break;
    }
    return {};
}

Text readText(const QVariantMap &entry, const CodeName &name)
{
    const int action = actionOfKeyName(entry.value(field("KeyName")).toString());
    // An entry without a true keyRollerType, or with an unknown key name, changes no text.
    if (!entry.value(field("keyRollerType")).toBool() || action == 0)
        return {};
    const int type = entry.value(field("KeyType")).toInt();
    const QVariantMap info = entry.value(field("KeyInfo")).toMap();
    // The code is taken from inside KeyInfo, not from the entry itself; a missing one reads as 0.
    const int code = info.value(field("KeyCode")).toInt();
    const bool press = action == kPress;
    switch (type) {
    case Multimedia:
        return {action, name(code, Multimedia)};
    case System:
        return press ? Text{action, name(code, System)} : Text{};
    case MouseButton: {
        // A mouse button keeps its code in a list; an empty list reads as 0.
        const int button = info.value(field("MouseKeyList")).toList().value(0).toInt();
        if (press)
            return {action, name(button, MouseButton)};
        const int vertical = info.value(field("VerticalRoller")).toInt();
        const int horizontal = info.value(field("HorizontalRoller")).toInt();
        // The vertical step is tested first, so it decides the text when both axes carry one.
        if (vertical == kStepOne)
            return {action, QStringLiteral("Scroll Up")};
        if (vertical == kStepOther)
            return {action, QStringLiteral("Scroll Down")};
        if (horizontal == kStepOne)
            return {action, QStringLiteral("Scroll Right")};
        if (horizontal == kStepOther)
            return {action, QStringLiteral("Scroll Left")};
        // A rotation without a known step falls back to the button's name.
        return {action, name(button, MouseButton)};
    }
    case MultiClick:
        if (press && info.value(field("SKeyType")).toInt() == 1)
            return {action, QStringLiteral("Double Click")};
        return {};
    case Function:
        return press ? Text{} : Text{action, name(code, Function)};
    case Shortcut: {
        if (press)
            return {};
        // A read-back step is looked up under sKeyCode. 3 gives "Zoom In", 253 gives "Zoom out",
        // and another value clears the action's text.
        const int step = info.value(field("sKeyCode")).toInt();
        return {action, step == kStepOne     ? QStringLiteral("Zoom In")
                        : step == kStepOther ? QStringLiteral("Zoom out")
                                             : QString()};
    }
    default:
        return {};
    }
}
} // namespace knob
