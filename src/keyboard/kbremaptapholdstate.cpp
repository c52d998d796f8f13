/*
 * Defines the four property setters of the MT and TGL editors' state; each macro line ties a field
 * of m_f to the signal that announces its change.
 */
#include "keyboard/kbremaptapholdstate.h"

#include "core/setifchanged.h"

ORVANE_PLAIN_SETTER(KBRemapTapHoldState, int, setMtInterval, m_f.mtInterval, mtIntervalChanged)
ORVANE_PLAIN_SETTER(KBRemapTapHoldState, int, setTglInterval, m_f.tglInterval, tglIntervalChanged)
ORVANE_PLAIN_SETTER(KBRemapTapHoldState, bool, setClickBtnSelected, m_f.clickSelected,
                    clickBtnSelectedChanged)
ORVANE_PLAIN_SETTER(KBRemapTapHoldState, bool, setLongPressBtnSelected, m_f.longPressSelected,
                    longPressBtnSelectedChanged)
