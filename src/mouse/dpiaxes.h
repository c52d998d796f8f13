#pragma once
#include "mouse/dpimodel.h"

#include <QObject>

// The current DPI level's values as the value boxes and sliders show them: X, Y and whether the
// two axes are set separately. A copy of the level's row, refreshed whenever that row changes.
class DpiAxes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int curValue READ curValue NOTIFY curValueChanged FINAL)
    Q_PROPERTY(int curYValue READ curYValue NOTIFY curYValueChanged FINAL)
    Q_PROPERTY(bool curDpiXYOpen READ curDpiXYOpen NOTIFY curDpiXYOpenChanged FINAL)

public:
    using QObject::QObject;

    int curValue() const { return m_row.dpiX; }
    int curYValue() const { return m_row.dpiY; }
    bool curDpiXYOpen() const { return m_row.openXY; }
    void show(const DpiInfo &row);

signals:
    void curValueChanged();
    void curYValueChanged();
    void curDpiXYOpenChanged();

private:
    DpiInfo m_row{0, 0, 0, false};
};
