/*
 * Turns a limits reply into the values a DPI level may take, and finds the entry nearest or next
 * to a given value. apply stores the plain limits, then has buildValueList make the list, with
 * addValue noting scale marks and the middle on the way. snap works on the stored range and list,
 * while snapToList, stepUp and stepDown use only the list they are given.
 */
#include "mouse/dpilimits.h"

#include "core/setifchanged.h"
#include "mouse/mouselog.h"

namespace
{
// The position value takes in the list, appended to scale when the reply names it as a mark, and
// the middle when it is the reply's middle value.
void addValue(DpiLimits::ValueList &list, int value, const QVariantList &marks, const QVariant &middle,
              bool middleNeedsValue)
{
    const int position = list.values.size();
    list.values.append(value);
    if (marks.contains(value))
        list.scale.append(position);
    const int mid = middle.toInt();
    // With middleNeedsValue, a missing or zero middle never matches, so the default set by the
    // caller stays. Without it, a missing middle reads as 0 and matches a value of 0.
    if ((!middleNeedsValue || mid != 0) && mid == value)
        list.middle = position;
}
} // namespace

ORVANE_PLAIN_SETTER(DpiLimits, int, setMaximumNum, m_maximumNum, maximumNumChanged)

void DpiLimits::apply(const QVariantMap &limits)
{
    // Slots on these first signals still see the old value list; it is replaced further down.
    if (setIfChanged(m_maximumNum, limits.value(QStringLiteral("MaxGear")).toInt()))
        emit maximumNumChanged();
    if (setIfChanged(m_minValue, limits.value(QStringLiteral("MinValue")).toInt()))
        emit minValueChanged();
    if (setIfChanged(m_maxValue, limits.value(QStringLiteral("MaxValue")).toInt()))
        emit maxValueChanged();
    if (setIfChanged(m_type, limits.value(QStringLiteral("Type")).toInt()))
        emit typeChanged();
    if (setIfChanged(m_supDPIXY, limits.value(QStringLiteral("supXY")).toBool()))
        emit supDPIXYChanged();
    // The old list is kept for comparison, and the new one is complete before its first signal, so
    // slots see values, scale and middle that belong together.
    const ValueList old = m_values;
    m_values = buildValueList(limits);
    if (old.middle != m_values.middle)
        emit midIndexChanged();
    if (old.values != m_values.values)
        emit optionalValueListChanged();
    if (old.values.size() != m_values.values.size())
        emit maxIndexChanged();
    if (old.scale != m_values.scale)
        emit scaleIndexListChanged();
}

int DpiLimits::snap(int value) const
{
    // The ends come from the range, not from the list. Inside the range an empty list gives the
    // value back unchanged.
    if (value <= m_minValue)
        return m_minValue;
    if (value >= m_maxValue)
        return m_maxValue;
    return snapToList(m_values.values, value);
}

DpiLimits::ValueList DpiLimits::buildValueList(const QVariantMap &limits)
{
    ValueList list;
    const int type = limits.value(QStringLiteral("Type")).toInt();
    const int minValue = limits.value(QStringLiteral("MinValue")).toInt();
    const int maxValue = limits.value(QStringLiteral("MaxValue")).toInt();
    const int step = limits.value(QStringLiteral("StepValue")).toInt();
    const QVariant middle = limits.value(QStringLiteral("MiddleValue"));
    const QVariantList marks = limits.value(QStringLiteral("ScaleValueList")).toList();
    QVariantList markValues;
    // Converted once, so that addValue compares int with int whatever number type the reply
    // carries.
    for (const QVariant &mark : marks)
        markValues.append(mark.toInt());

    if (type != 0 && type != 1)
        return list;
    // The step is a divisor below, so zero must not get past here; a missing StepValue also reads
    // as 0.
    if (step <= 0) {
        qCInfo(lcMouse) << "MSDpiManager::loadInfo() no usable StepValue in the DPI limits:"
                        << limits.value(QStringLiteral("StepValue"));
        return list;
    }
    if (type == 0) {
        // From 100 to 1000 by 100 this gives 9 steps, so ten values, and the default middle is
        // position 4, the value 500. A matching MiddleValue replaces that default in addValue.
        const int steps = (maxValue - minValue) / step;
        list.middle = steps / 2;
        for (int i = 0; i <= steps; ++i)
            addValue(list, minValue + i * step, markValues, middle, true);
        return list;
    }

    const int secMin = limits.value(QStringLiteral("SecMinValue")).toInt();
    const int secStep = limits.value(QStringLiteral("SecStepValue")).toInt();
    if (secStep <= 0) {
        qCInfo(lcMouse) << "MSDpiManager::loadInfo() no usable SecStepValue in the DPI limits:"
                        << limits.value(QStringLiteral("SecStepValue"));
        return {};
    }
    // Type 1 has two stretches with a step each. With minValue 100, secMin 200, maxValue 400 and
    // steps of 50 and 100 the list is 100, 150, 200, 300, 400.
    const int firstSteps = (secMin - minValue) / step;
    for (int i = 0; i <= firstSteps; ++i)
        addValue(list, minValue + i * step, markValues, middle, false);
    const int secondSteps = (maxValue - secMin) / secStep;
    // Starts at 1 because secMin already closed the first stretch; 0 would list it twice.
    for (int g = 1; g <= secondSteps; ++g)
        addValue(list, secMin + g * secStep, markValues, middle, false);
    return list;
}

int DpiLimits::snapToList(const QVector<int> &list, int value)
{
    if (list.isEmpty())
        return value;
    if (value <= list.first())
        return list.first();
    if (value >= list.last())
        return list.last();
    for (int i = 1; i < list.size(); ++i) {
        // Skipping the smaller entries makes the first one left the upper neighbour, with the
        // entry before it below value. In 100, 200, 300 the value 250 is 50 from both sides and
        // becomes 200, while 260 becomes 300.
        if (list.at(i) < value)
            continue;
        if (list.at(i) == value)
            return value;
        const int below = list.at(i - 1);
        return value - below <= list.at(i) - value ? below : list.at(i);
    }
    return list.last();
}

int DpiLimits::stepUp(const QVector<int> &list, int value)
{
    if (list.isEmpty())
        return value;
    const int at = list.indexOf(value);
    // The last entry stays where it is, and a value that is not in the list, for which indexOf
    // gives -1, also goes to the last entry.
    return at >= 0 && at < list.size() - 1 ? list.at(at + 1) : list.last();
}

int DpiLimits::stepDown(const QVector<int> &list, int value)
{
    if (list.size() < 2)
        return value;
    const int at = list.indexOf(value);
    // The first entry and a value that is not in the list come back unchanged.
    return at > 0 ? list.at(at - 1) : value;
}
