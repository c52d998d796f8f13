/*
 * Holds four independent values behind Qt properties so that QML can bind to them. The getters
 * read one private struct, and the setters are the way in for QML and C++ alike. Nothing here
 * couples the two button flags: setting one leaves the other as it was, so a caller that wants a
 * single button marked must also clear its counterpart.
 */
#pragma once
#include <QObject>

// What the MT and TGL editors show: the long-press time of each, and which of MT's two buttons
// (tap or hold) takes the character in hand.
class KBRemapTapHoldState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int mtInterval READ mtInterval WRITE setMtInterval NOTIFY mtIntervalChanged)
    Q_PROPERTY(int tglInterval READ tglInterval WRITE setTglInterval NOTIFY tglIntervalChanged)
    Q_PROPERTY(
        bool clickBtnSelected READ clickBtnSelected WRITE setClickBtnSelected NOTIFY clickBtnSelectedChanged)
    Q_PROPERTY(bool longPressBtnSelected READ longPressBtnSelected WRITE setLongPressBtnSelected NOTIFY
                   longPressBtnSelectedChanged)

public:
    explicit KBRemapTapHoldState(QObject *parent = nullptr) : QObject(parent) {}

    int mtInterval() const { return m_f.mtInterval; }
    void setMtInterval(int value);
    int tglInterval() const { return m_f.tglInterval; }
    void setTglInterval(int value);
    bool clickBtnSelected() const { return m_f.clickSelected; }
    void setClickBtnSelected(bool value);
    bool longPressBtnSelected() const { return m_f.longPressSelected; }
    void setLongPressBtnSelected(bool value);

signals:
    void mtIntervalChanged();
    void tglIntervalChanged();
    void clickBtnSelectedChanged();
    void longPressBtnSelectedChanged();

private:
    struct Fields {
        int mtInterval = 1000;
        int tglInterval = 1000;
        // Both flags start false, so neither button takes the character until one is chosen.
        bool clickSelected = false;
        bool longPressSelected = false;
    };
    Fields m_f;
};
