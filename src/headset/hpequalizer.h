/*
 * Presents an equaliser through Qt properties, one for the switch and one per band, with the bands
 * backed by a single array. Band property writes go through setBand() and change this object
 * alone; the invokable setters also pass the value to the device. A page therefore calls load() to
 * fetch the switch, and setEqValue() for a band change the headset must receive.
 */
#pragma once
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <array>

class BaseDevice;

// The equaliser of an open headset (hp_audio_manager.equalizer): its switch and its ten band gains.
// Writes go straight to the device; a property follows what was asked.
class HpEqualizer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int eqState READ eqState WRITE setEqState NOTIFY eqStateChanged)
    Q_PROPERTY(int eqVal0 READ eqVal0 WRITE setEqVal0 NOTIFY eqVal0Changed)
    Q_PROPERTY(int eqVal1 READ eqVal1 WRITE setEqVal1 NOTIFY eqVal1Changed)
    Q_PROPERTY(int eqVal2 READ eqVal2 WRITE setEqVal2 NOTIFY eqVal2Changed)
    Q_PROPERTY(int eqVal3 READ eqVal3 WRITE setEqVal3 NOTIFY eqVal3Changed)
    Q_PROPERTY(int eqVal4 READ eqVal4 WRITE setEqVal4 NOTIFY eqVal4Changed)
    Q_PROPERTY(int eqVal5 READ eqVal5 WRITE setEqVal5 NOTIFY eqVal5Changed)
    Q_PROPERTY(int eqVal6 READ eqVal6 WRITE setEqVal6 NOTIFY eqVal6Changed)
    Q_PROPERTY(int eqVal7 READ eqVal7 WRITE setEqVal7 NOTIFY eqVal7Changed)
    Q_PROPERTY(int eqVal8 READ eqVal8 WRITE setEqVal8 NOTIFY eqVal8Changed)
    Q_PROPERTY(int eqVal9 READ eqVal9 WRITE setEqVal9 NOTIFY eqVal9Changed)
public:
    // Sizes the array and bounds setBand(). A larger count also needs a new case there, or band 10
    // would fall into the default branch and signal eqVal9Changed.
    static constexpr int bandCount = 10;
    using Gains = std::array<int, bandCount>;

    explicit HpEqualizer(BaseDevice *device, QObject *parent = nullptr);

    int eqState() const { return m_eqState; }
    void setEqState(int value);
    int eqVal0() const { return m_eq[0]; }
    void setEqVal0(int value) { setBand(0, value); }
    int eqVal1() const { return m_eq[1]; }
    void setEqVal1(int value) { setBand(1, value); }
    int eqVal2() const { return m_eq[2]; }
    void setEqVal2(int value) { setBand(2, value); }
    int eqVal3() const { return m_eq[3]; }
    void setEqVal3(int value) { setBand(3, value); }
    int eqVal4() const { return m_eq[4]; }
    void setEqVal4(int value) { setBand(4, value); }
    int eqVal5() const { return m_eq[5]; }
    void setEqVal5(int value) { setBand(5, value); }
    int eqVal6() const { return m_eq[6]; }
    void setEqVal6(int value) { setBand(6, value); }
    int eqVal7() const { return m_eq[7]; }
    void setEqVal7(int value) { setBand(7, value); }
    int eqVal8() const { return m_eq[8]; }
    void setEqVal8(int value) { setBand(8, value); }
    int eqVal9() const { return m_eq[9]; }
    void setEqVal9(int value) { setBand(9, value); }
    // Returns a reference to the live array, so a holder sees later band changes and must not use
    // it after this object is gone.
    const Gains &gains() const { return m_eq; }

    Q_INVOKABLE void setEQStateValue(int value);
    Q_INVOKABLE void setEqValue(int index, int value);
    // Asks the device on each call and gives an empty list without one; the eqVal properties stay
    // as they were.
    Q_INVOKABLE QVariantList getEqValues();

    // The page opens: the switch as the headset reads it.
    void load();

signals:
    void eqStateChanged();
    void eqVal0Changed();
    void eqVal1Changed();
    void eqVal2Changed();
    void eqVal3Changed();
    void eqVal4Changed();
    void eqVal5Changed();
    void eqVal6Changed();
    void eqVal7Changed();
    void eqVal8Changed();
    void eqVal9Changed();

private:
    void setBand(int index, int value);

    // Becomes null by itself when the device object is destroyed, which is why each use tests it
    // first.
    QPointer<BaseDevice> m_device;
    int m_eqState = 0;
    // Starts with the bands at 0, so a first setBand(3, 0) counts as unchanged and emits nothing.
    Gains m_eq{};
};
