/*
 * Keeps a copy of the current row and signals just the values that differ.
 */
#include "mouse/dpiaxes.h"

void DpiAxes::show(const DpiInfo &row)
{
    const DpiInfo old = m_row;
    m_row = row;
    if (old.dpiX != row.dpiX)
        emit curValueChanged();
    if (old.dpiY != row.dpiY)
        emit curYValueChanged();
    if (old.openXY != row.openXY)
        emit curDpiXYOpenChanged();
}
