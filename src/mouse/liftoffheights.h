#pragma once
#include <QObject>
#include <QVariantList>

// The lift-off heights the mouse offers (in mm, ascending) and the index of the one it uses;
// -1 until the device tells.
class LiftOffHeights : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int silentHeight READ silentHeight NOTIFY silentHeightChanged)
    Q_PROPERTY(QVariantList silentHeightList READ silentHeightList NOTIFY silentHeightListChanged)
    // The device has told its height index once, in the list or not: before, nothing is known.
    Q_PROPERTY(bool reported READ reported NOTIFY reportedChanged)

public:
    // Starts with the heights 1.0 to 2.0 in tenths.
    explicit LiftOffHeights(QObject *parent = nullptr);

    int silentHeight() const { return m_index; }
    void setSilentHeight(int index);
    QVariantList silentHeightList() const { return m_heights; }
    void setSilentHeightList(const QVariantList &list);
    bool reported() const { return m_reported; }
    void setReported(bool reported);
    // The index of height in the list, -1 when it offers none such.
    int indexOf(double height) const;

signals:
    void silentHeightChanged();
    void silentHeightListChanged();
    void reportedChanged();

private:
    int m_index = -1;
    QVariantList m_heights;
    bool m_reported = false;
};
