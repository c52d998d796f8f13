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

public:
    // Starts with the heights 1.0 to 2.0 in tenths.
    explicit LiftOffHeights(QObject *parent = nullptr);

    int silentHeight() const { return m_index; }
    void setSilentHeight(int index);
    QVariantList silentHeightList() const { return m_heights; }
    void setSilentHeightList(const QVariantList &list);
    // The index of height in the list, -1 when it offers none such.
    int indexOf(double height) const;

signals:
    void silentHeightChanged();
    void silentHeightListChanged();

private:
    int m_index = -1;
    QVariantList m_heights;
};
