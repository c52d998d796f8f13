/*
 * Holds the bounds for editing a macro event as properties with change signals, so that QML
 * bindings can read, set and follow them. The object only stores the numbers: keeping an event
 * within them is up to the code that reads them.
 */
#pragma once
#include <QObject>

// The bounds an edited macro event keeps to (kb_macro_manager.macroModel.limits): the pointer
// move's coordinates and the longest delay, in milliseconds.
class MacroLimits : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int minX READ minX WRITE setMinX NOTIFY minXChanged)
    Q_PROPERTY(int maxX READ maxX WRITE setMaxX NOTIFY maxXChanged)
    Q_PROPERTY(int minY READ minY WRITE setMinY NOTIFY minYChanged)
    Q_PROPERTY(int maxY READ maxY WRITE setMaxY NOTIFY maxYChanged)
    Q_PROPERTY(int maxDelay READ maxDelay WRITE setMaxDelay NOTIFY maxDelayChanged)

public:
    explicit MacroLimits(QObject *parent = nullptr) : QObject(parent) {}

    int minX() const { return m_minX; }
    void setMinX(int value);
    int maxX() const { return m_maxX; }
    void setMaxX(int value);
    int minY() const { return m_minY; }
    void setMinY(int value);
    int maxY() const { return m_maxY; }
    void setMaxY(int value);
    int maxDelay() const { return m_maxDelay; }
    void setMaxDelay(int value);

signals:
    void minXChanged();
    void maxXChanged();
    void minYChanged();
    void maxYChanged();
    void maxDelayChanged();

private:
    // Until a setter is called, a move may go from -999 to 999 on both axes.
    int m_minX = -999;
    int m_maxX = 999;
    int m_minY = -999;
    int m_maxY = 999;
    // 30000 ms lets one delay last up to 30 seconds.
    int m_maxDelay = 30000;
};
