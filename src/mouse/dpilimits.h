#pragma once
#include <QObject>
#include <QVariantMap>
#include <QVector>

// What the open mouse allows for a DPI level: the range, the values a level may take (the slider's
// positions, its scale marks and centre), whether X and Y may differ and how many levels it keeps.
// Filled from the device's limits reply; the page only reads it.
class DpiLimits : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int type READ type NOTIFY typeChanged FINAL)
    Q_PROPERTY(int minValue READ minValue NOTIFY minValueChanged FINAL)
    Q_PROPERTY(int maxValue READ maxValue NOTIFY maxValueChanged FINAL)
    Q_PROPERTY(QVector<int> optionalValueList READ optionalValueList NOTIFY optionalValueListChanged FINAL)
    Q_PROPERTY(int maxIndex READ maxIndex NOTIFY maxIndexChanged FINAL)
    Q_PROPERTY(int midIndex READ midIndex NOTIFY midIndexChanged FINAL)
    Q_PROPERTY(QVector<int> scaleIndexList READ scaleIndexList NOTIFY scaleIndexListChanged FINAL)
    Q_PROPERTY(bool supDPIXY READ supDPIXY NOTIFY supDPIXYChanged FINAL)
    Q_PROPERTY(int maximumNum READ maximumNum WRITE setMaximumNum NOTIFY maximumNumChanged FINAL)

public:
    using QObject::QObject;

    int type() const { return m_type; }
    int minValue() const { return m_minValue; }
    int maxValue() const { return m_maxValue; }
    QVector<int> optionalValueList() const { return m_values.values; }
    int maxIndex() const { return m_values.values.size(); }
    int midIndex() const { return m_values.middle; }
    QVector<int> scaleIndexList() const { return m_values.scale; }
    bool supDPIXY() const { return m_supDPIXY; }
    int maximumNum() const { return m_maximumNum; }
    void setMaximumNum(int value);

    // Takes every field of a limits reply's "DataMap".
    void apply(const QVariantMap &limits);
    // The value a typed one becomes: the range's end outside it, else the nearest list entry.
    int snap(int value) const;

    // The value list a limits reply gives: every value a level may take, the positions of the
    // scale marks and the position drawn at the slider's centre. Empty when the reply cannot give
    // one (a step that is missing or not positive, an unknown "Type").
    struct ValueList {
        QVector<int> values;
        QVector<int> scale;
        int middle = 0;
    };
    static ValueList buildValueList(const QVariantMap &limits);
    // The entry of the ascending list nearest to value, the lower one on a tie.
    static int snapToList(const QVector<int> &list, int value);
    static int stepUp(const QVector<int> &list, int value);
    static int stepDown(const QVector<int> &list, int value);

signals:
    void typeChanged();
    void minValueChanged();
    void maxValueChanged();
    void optionalValueListChanged();
    void maxIndexChanged();
    void midIndexChanged();
    void scaleIndexListChanged();
    void supDPIXYChanged();
    void maximumNumChanged();

private:
    int m_type = 0;
    int m_minValue = 0;
    int m_maxValue = 0;
    ValueList m_values;
    bool m_supDPIXY = false;
    int m_maximumNum = 0;
};
