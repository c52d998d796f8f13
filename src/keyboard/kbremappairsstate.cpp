/*
 * Keeps the RS and SOCD pair switches with their options, and passes changes to the keyboard
 * through the two hooks. A switch setter goes through switchPair, which writes or restores the
 * keys first and then stores the outcome. An option setter stores its value, signals it and
 * re-writes the pairs that are on. Values read from the keyboard come in through followRead, which
 * uses the same option setters, so switchAllOff belongs before a read: while the switches are off,
 * those setters write nothing back.
 */
#include "keyboard/kbremappairsstate.h"

#include "core/setifchanged.h"
#include "keyboard/keyboardlog.h"
#include "keyboard/keypairs.h"

namespace
{
constexpr int kRs = 13;
constexpr int kSocd = 14;

// A missing or non-numeric entry gives 0, so an absent flag reads as off.
int intOf(const QVariantMap &map, const char *name)
{
    return map.value(QString::fromLatin1(name)).toInt();
}

// A switch another one turned off tells QML so.
void announceSwitch(KBRemapPairsState &pairs, bool rs, bool firstPair)
{
    if (rs)
        firstPair ? emit pairs.rsBtn1OnChanged() : emit pairs.rsBtn2OnChanged();
    else
        firstPair ? emit pairs.socdBtn1OnChanged() : emit pairs.socdBtn2OnChanged();
}
} // namespace

KBRemapPairsState::KBRemapPairsState(Hooks hooks, QObject *parent)
    : QObject(parent), m_hooks(std::move(hooks))
{
}

int KBRemapPairsState::heightToLevel(double height) const
{
    return keypairs::heightToLevel(height, m_f.travel);
}

int KBRemapPairsState::levelToHeight(int level) const
{
    return keypairs::levelToHeight(level, m_f.travel);
}

QString KBRemapPairsState::levelText(int height) const
{
    // With a travel of 350, height 49 gives 49 * 255 / 350 = 35.7, so level 36 and the text
    // "36(≈0.49mm)".
    return QStringLiteral("%1(≈%2mm)").arg(heightToLevel(height)).arg(height / 100.0, 0, 'f', 2);
}

void KBRemapPairsState::setLimits(int travel, int maxHeight, int minHeight)
{
    // Levels divide by the travel.
    if (travel <= 0)
        return;
    // The old values are kept for comparison because the three limits share one signal, sent once
    // if at least one of them moved.
    const Fields before = m_f;
    m_f.travel = travel;
    m_f.maxHeight = maxHeight;
    m_f.minHeight = minHeight;
    if (before.travel != m_f.travel || before.maxHeight != m_f.maxHeight || before.minHeight != m_f.minHeight)
        emit limitsChanged();
}

void KBRemapPairsState::resetSocd()
{
    // Quietly, as the page load that calls this redraws the panel from the read that follows.
    m_f.socdOn[0] = m_f.socdOn[1] = false;
    m_f.priority[0] = m_f.priority[1] = 0;
    // The SOCD switches must already be off here: a changed mode re-writes the pairs that are on,
    // and a reset must not write to the keyboard.
    setSocdMode(1);
    m_f.socdHeight = 49;
    // Calculated rather than fixed at 36, since the level of height 49 depends on the current
    // travel.
    m_f.socdLevel = heightToLevel(49);
    m_f.socdQuickTrigger = false;
    m_f.simultaneous = false;
}

void KBRemapPairsState::switchAllOff()
{
    // The fields are set directly because the switch setters would write the keys back to their
    // own codes on the keyboard.
    m_f.rsOn[0] = m_f.rsOn[1] = m_f.socdOn[0] = m_f.socdOn[1] = false;
    emit rsBtn1OnChanged();
    emit rsBtn2OnChanged();
    emit socdBtn1OnChanged();
    emit socdBtn2OnChanged();
}

void KBRemapPairsState::followRead(int type, const QString &alias, const QVariantMap &info)
{
    const int height = intOf(info, "TriggerValue");
    if (type == kRs) {
        // Options go in before the switch is turned on. For a pair still off, the setters then
        // only store what was read instead of writing it back.
        setRsQuickTriggerBtnOn(intOf(info, "RapidTrigger") != 0);
        setRsActuationHeight(height);
        setRsLevel(heightToLevel(height));
        // W stands for the first pair and A for the second; another key updates the options but
        // leaves the switches alone.
        if (alias == QLatin1String("W")) {
            m_f.rsOn[0] = true;
            m_f.rsOn[1] = false;
        } else if (alias == QLatin1String("A")) {
            m_f.rsOn[1] = true;
            m_f.rsOn[0] = false;
        } else {
            return;
        }
        emit rsBtn1OnChanged();
        emit rsBtn2OnChanged();
    } else if (type == kSocd) {
        setSocdMode(intOf(info, "ModeType"));
        setSocdQuickTriggerBtnOn(intOf(info, "RapidTrigger") != 0);
        setSimultaneousTriggerBtnOn(intOf(info, "BottomTogetherTrigger") != 0);
        setSocdActuationHeight(height);
        setSocdLevel(heightToLevel(height));
        // The keyboard's flag is turned round: non-zero becomes priority 0, while zero or a
        // missing entry becomes 1.
        const int priority = intOf(info, "PriorityTrigger") != 0 ? 0 : 1;
        if (alias == QLatin1String("W")) {
            setPriorityTrigger1(priority);
            m_f.socdOn[0] = true;
            emit socdBtn1OnChanged();
        } else if (alias == QLatin1String("A")) {
            setPriorityTrigger2(priority);
            m_f.socdOn[1] = true;
            emit socdBtn2OnChanged();
        }
    }
}

// A pair is RS or SOCD, never both: switching one on takes the other off, switching off writes the
// keys back to their own codes unless the other function still holds them.
bool KBRemapPairsState::switchPair(bool on, bool rs, bool firstPair)
{
    const int pair = firstPair ? 0 : 1;
    // For RS and the second pair, own is rsOn[1] and other is socdOn[1]; as references, both
    // change the stored switches.
    bool &own = rs ? m_f.rsOn[pair] : m_f.socdOn[pair];
    bool &other = rs ? m_f.socdOn[pair] : m_f.rsOn[pair];
    if (own == on)
        return false;
    bool stored = on;
    if (on) {
        // The other function gives up the pair only once this write succeeded. A refused write or
        // an unset hook leaves both switches as they were.
        stored = m_hooks.writePair && m_hooks.writePair(rs, firstPair);
        if (stored && other) {
            other = false;
            announceSwitch(*this, !rs, firstPair);
        }
    } else if (!other) {
        // The switch stays on while either key still carries the pair.
        const QStringList letters = keypairs::letters(firstPair);
        // The second key is not tried if the first one fails.
        const bool restored =
            m_hooks.restoreKey && m_hooks.restoreKey(letters.at(0)) && m_hooks.restoreKey(letters.at(1));
        if (!restored) {
            qCInfo(lcKeyboard) << "KBRemapManager: keys" << letters << "not restored, pair stays on";
            stored = true;
        }
    }
    own = stored;
    // True even when the keyboard refused, so the setter still signals and a QML switch that has
    // already flipped can return to the stored value.
    return true;
}

void KBRemapPairsState::setRsBtn1On(bool value)
{
    if (switchPair(value, true, true))
        emit rsBtn1OnChanged();
}

void KBRemapPairsState::setRsBtn2On(bool value)
{
    if (switchPair(value, true, false))
        emit rsBtn2OnChanged();
}

void KBRemapPairsState::setSocdBtn1On(bool value)
{
    if (switchPair(value, false, true))
        emit socdBtn1OnChanged();
}

void KBRemapPairsState::setSocdBtn2On(bool value)
{
    if (switchPair(value, false, false))
        emit socdBtn2OnChanged();
}

void KBRemapPairsState::rewrite(bool rs)
{
    // Pairs that are off are skipped; their options stay stored and are there for the write that
    // switches them on.
    if (!m_hooks.writePair)
        return;
    const bool *on = rs ? m_f.rsOn : m_f.socdOn;
    if (on[0])
        m_hooks.writePair(rs, true);
    if (on[1])
        m_hooks.writePair(rs, false);
}

void KBRemapPairsState::setRsQuickTriggerBtnOn(bool value)
{
    // The value has to be stored before the re-write, as writePair is told only the function and
    // the pair and uses the current options. The other option setters keep the same order.
    if (!setIfChanged(m_f.rsQuickTrigger, value))
        return;
    emit rsQuickTriggerBtnOnChanged();
    rewrite(true);
}

void KBRemapPairsState::setRsActuationHeight(int value)
{
    if (!setIfChanged(m_f.rsHeight, value))
        return;
    emit rsActuationHeightChanged();
    rewrite(true);
}

void KBRemapPairsState::setSocdQuickTriggerBtnOn(bool value)
{
    if (!setIfChanged(m_f.socdQuickTrigger, value))
        return;
    emit socdQuickTriggerBtnOnChanged();
    rewrite(false);
}

void KBRemapPairsState::setSocdActuationHeight(int value)
{
    if (!setIfChanged(m_f.socdHeight, value))
        return;
    emit socdActuationHeightChanged();
    rewrite(false);
}

void KBRemapPairsState::setSocdMode(int value)
{
    if (!setIfChanged(m_f.socdMode, value))
        return;
    emit socdModeChanged();
    rewrite(false);
}

void KBRemapPairsState::setSimultaneousTriggerBtnOn(bool value)
{
    if (!setIfChanged(m_f.simultaneous, value))
        return;
    emit simultaneousTriggerBtnOnChanged();
    rewrite(false);
}

// A priority belongs to one pair: only that pair is re-written.
void KBRemapPairsState::setPriorityTrigger1(int value)
{
    if (!setIfChanged(m_f.priority[0], value))
        return;
    emit priorityTrigger1Changed();
    if (m_f.socdOn[0] && m_hooks.writePair)
        m_hooks.writePair(false, true);
}

void KBRemapPairsState::setPriorityTrigger2(int value)
{
    if (!setIfChanged(m_f.priority[1], value))
        return;
    emit priorityTrigger2Changed();
    if (m_f.socdOn[1] && m_hooks.writePair)
        m_hooks.writePair(false, false);
}

ORVANE_PLAIN_SETTER(KBRemapPairsState, int, setRsLevel, m_f.rsLevel, rsLevelChanged)
ORVANE_PLAIN_SETTER(KBRemapPairsState, int, setSocdLevel, m_f.socdLevel, socdLevelChanged)
