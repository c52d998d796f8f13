/*
 * Defines the five setters of the macro editing bounds through one shared macro, each tied to its
 * field and signal.
 */
#include "macro/macrolimits.h"

#include "core/setifchanged.h"

ORVANE_PLAIN_SETTER(MacroLimits, int, setMinX, m_minX, minXChanged)
ORVANE_PLAIN_SETTER(MacroLimits, int, setMaxX, m_maxX, maxXChanged)
ORVANE_PLAIN_SETTER(MacroLimits, int, setMinY, m_minY, minYChanged)
ORVANE_PLAIN_SETTER(MacroLimits, int, setMaxY, m_maxY, maxYChanged)
ORVANE_PLAIN_SETTER(MacroLimits, int, setMaxDelay, m_maxDelay, maxDelayChanged)
