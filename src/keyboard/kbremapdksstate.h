#pragma once
#include <QObject>
#include <QStringList>
#include <QVariantList>

// What the DKS editor shows of the key being composed: which of the four travel points carry a
// character and their names, where each point's release slider ends, and how many characters the
// key has (at most four). The manager's DKS steps keep it; the panel also sets a point it redraws on
// its own.
class KBRemapDksState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool roundBtn1Activated READ roundBtn1Activated WRITE setRoundBtn1Activated NOTIFY
                   roundBtn1ActivatedChanged)
    Q_PROPERTY(bool roundBtn2Activated READ roundBtn2Activated WRITE setRoundBtn2Activated NOTIFY
                   roundBtn2ActivatedChanged)
    Q_PROPERTY(bool roundBtn3Activated READ roundBtn3Activated WRITE setRoundBtn3Activated NOTIFY
                   roundBtn3ActivatedChanged)
    Q_PROPERTY(bool roundBtn4Activated READ roundBtn4Activated WRITE setRoundBtn4Activated NOTIFY
                   roundBtn4ActivatedChanged)
    Q_PROPERTY(
        int releasePosition1 READ releasePosition1 WRITE setReleasePosition1 NOTIFY releasePosition1Changed)
    Q_PROPERTY(
        int releasePosition2 READ releasePosition2 WRITE setReleasePosition2 NOTIFY releasePosition2Changed)
    Q_PROPERTY(
        int releasePosition3 READ releasePosition3 WRITE setReleasePosition3 NOTIFY releasePosition3Changed)
    Q_PROPERTY(
        int releasePosition4 READ releasePosition4 WRITE setReleasePosition4 NOTIFY releasePosition4Changed)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    // Indexed by point 1..4 (0 unused): the four name places of each point's button, free ones empty.
    Q_PROPERTY(QVariantList names READ names NOTIFY namesChanged)

public:
    explicit KBRemapDksState(QObject *parent = nullptr) : QObject(parent) {}

    bool roundBtn1Activated() const { return m_f.activated[1]; }
    void setRoundBtn1Activated(bool value) { setActivated(1, value); }
    bool roundBtn2Activated() const { return m_f.activated[2]; }
    void setRoundBtn2Activated(bool value) { setActivated(2, value); }
    bool roundBtn3Activated() const { return m_f.activated[3]; }
    void setRoundBtn3Activated(bool value) { setActivated(3, value); }
    bool roundBtn4Activated() const { return m_f.activated[4]; }
    void setRoundBtn4Activated(bool value) { setActivated(4, value); }
    int releasePosition1() const { return m_f.release[1]; }
    void setReleasePosition1(int value) { setReleasePosition(1, value); }
    int releasePosition2() const { return m_f.release[2]; }
    void setReleasePosition2(int value) { setReleasePosition(2, value); }
    int releasePosition3() const { return m_f.release[3]; }
    void setReleasePosition3(int value) { setReleasePosition(3, value); }
    int releasePosition4() const { return m_f.release[4]; }
    void setReleasePosition4(int value) { setReleasePosition(4, value); }
    int count() const { return m_f.count; }
    void setCount(int value);

    QVariantList names() const;
    // Point 1..4's four name places; value is cut or filled to four.
    QStringList namesOf(int position) const;
    void setNames(int position, const QStringList &value);

    // Point 1..4 carries a character; one that stops carrying any loses its names.
    void setActivated(int position, bool on);
    // Where point 1..4's release ends; the point itself for another.
    int releasePositionOf(int position) const;
    // notify false: the panel has drawn the slider there already.
    void setReleasePosition(int position, int value, bool notify = true);

signals:
    void roundBtn1ActivatedChanged();
    void roundBtn2ActivatedChanged();
    void roundBtn3ActivatedChanged();
    void roundBtn4ActivatedChanged();
    void releasePosition1Changed();
    void releasePosition2Changed();
    void releasePosition3Changed();
    void releasePosition4Changed();
    void countChanged();
    void namesChanged();

private:
    void emitActivated(int position);
    void emitReleasePosition(int position);

    // Indexed by point 1..4.
    struct Fields {
        bool activated[5] = {false, false, false, false, false};
        int release[5] = {0, 1, 2, 3, 4};
        int count = 0;
        QString names[5][4];
    };
    Fields m_f;
};
