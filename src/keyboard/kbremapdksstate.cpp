/*
 * Keeps the DKS editor's four points and reports changes through one signal per property. The
 * QML-style numbered setters end in shared methods that take the point as an index, check its
 * range, store the value and pick the matching signal. Values that are already set cause no
 * signal, so a view may write back what it has just been told.
 */
#include "keyboard/kbremapdksstate.h"

#include "core/setifchanged.h"

ORVANE_PLAIN_SETTER(KBRemapDksState, int, setCount, m_f.count, countChanged)

void KBRemapDksState::setActivated(int position, bool on)
{
    // The range check comes first, so the arrays are not indexed with a bad point.
    if (position < 1 || position > 4 || !setIfChanged(m_f.activated[position], on))
        return;
    emitActivated(position);
    // The names go after the flag has changed, so a listener sees the point switched off first.
    if (!on)
        setNames(position, {});
}

QVariantList KBRemapDksState::names() const
{
    QVariantList list;
    // Starts at 0 so that list indexes equal point numbers; entry 0 is four empty strings.
    for (int position = 0; position <= 4; ++position)
        list.append(namesOf(position));
    return list;
}

QStringList KBRemapDksState::namesOf(int position) const
{
    QStringList places;
    for (int i = 0; i < 4; ++i)
        places.append(position >= 1 && position <= 4 ? m_f.names[position][i] : QString());
    return places;
}

void KBRemapDksState::setNames(int position, const QStringList &value)
{
    if (position < 1 || position > 4)
        return;
    bool changed = false;
    // The setter stands left of the || on purpose: the other way round, the first change would
    // stop the remaining places from being stored.
    for (int i = 0; i < 4; ++i)
        changed = setIfChanged(m_f.names[position][i], value.value(i)) || changed;
    if (changed)
        emit namesChanged();
}

int KBRemapDksState::releasePositionOf(int position) const
{
    return position >= 1 && position <= 4 ? m_f.release[position] : position;
}

void KBRemapDksState::setReleasePosition(int position, int value, bool notify)
{
    if (position < 1 || position > 4 || !setIfChanged(m_f.release[position], value))
        return;
    if (notify)
        emitReleasePosition(position);
}

void KBRemapDksState::emitActivated(int position)
{
    // The default stands for point 4, since setActivated() lets only 1 to 4 through.
    switch (position) {
    case 1:
        emit roundBtn1ActivatedChanged();
        break;
    case 2:
        emit roundBtn2ActivatedChanged();
        break;
    case 3:
        emit roundBtn3ActivatedChanged();
        break;
    default:
        emit roundBtn4ActivatedChanged();
        break;
    }
}

void KBRemapDksState::emitReleasePosition(int position)
{
    switch (position) {
    case 1:
        emit releasePosition1Changed();
        break;
    case 2:
        emit releasePosition2Changed();
        break;
    case 3:
        emit releasePosition3Changed();
        break;
    default:
        emit releasePosition4Changed();
        break;
    }
}
