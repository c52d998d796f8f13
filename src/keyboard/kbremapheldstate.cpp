/*
 * Keeps what the page draws of the character in hand and of a macro drag, and signals changes to
 * it. The drag setters store both coordinates of a point before emitting, so a listener never
 * reads a half-moved one.
 */
#include "keyboard/kbremapheldstate.h"

#include "core/setifchanged.h"

ORVANE_PLAIN_SETTER(KBRemapHeldState, bool, setDisplayed, m_f.displayed, displayedChanged)
ORVANE_PLAIN_SETTER(KBRemapHeldState, const QString &, setDisplayText, m_f.text, displayTextChanged)
ORVANE_PLAIN_SETTER(KBRemapHeldState, const QString &, setDisplayImage, m_f.image, displayImageChanged)
ORVANE_PLAIN_SETTER(KBRemapHeldState, int, setX, m_f.x, pointerChanged)
ORVANE_PLAIN_SETTER(KBRemapHeldState, int, setY, m_f.y, pointerChanged)
ORVANE_PLAIN_SETTER(KBRemapHeldState, bool, setDragActive, m_f.dragActive, dragActiveChanged)

void KBRemapHeldState::setDragSource(int x, int y)
{
    // Going from (10, 20) to (10, 25) still counts as a move.
    if (m_f.dragSource[0] == x && m_f.dragSource[1] == y)
        return;
    m_f.dragSource[0] = x;
    m_f.dragSource[1] = y;
    emit dragChanged();
}

void KBRemapHeldState::setDragCopy(int x, int y)
{
    if (m_f.dragCopy[0] == x && m_f.dragCopy[1] == y)
        return;
    m_f.dragCopy[0] = x;
    m_f.dragCopy[1] = y;
    emit dragChanged();
}
