/*
 * Carries four texts from C++ to QML as properties, each with its own change signal. The setters
 * write the members and the QML side reads them through the getters, so the same pop-up window can
 * show new texts without being made again. The texts are independent of each other and start
 * empty.
 */
#pragma once
#include <QObject>
#include <QString>

// The texts of the switch pop-up (Controls/ChangeConfigureTip.qml): the device that switched and
// the pop-up's three lines. SwitchPopup fills them before it shows the pop-up.
class SwitchTipTexts : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(QString popupTextOne READ popupTextOne WRITE setPopupTextOne NOTIFY popupTextOneChanged)
    Q_PROPERTY(QString popupTextTwo READ popupTextTwo WRITE setPopupTextTwo NOTIFY popupTextTwoChanged)
    Q_PROPERTY(
        QString popupTextThree READ popupTextThree WRITE setPopupTextThree NOTIFY popupTextThreeChanged)

public:
    using QObject::QObject;

    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString &name);
    QString popupTextOne() const { return m_popupTextOne; }
    void setPopupTextOne(const QString &text);
    QString popupTextTwo() const { return m_popupTextTwo; }
    void setPopupTextTwo(const QString &text);
    QString popupTextThree() const { return m_popupTextThree; }
    void setPopupTextThree(const QString &text);

signals:
    // QML bindings read a property again only on its signal; a member changed without it would
    // leave the old text on screen.
    void deviceNameChanged();
    void popupTextOneChanged();
    void popupTextTwoChanged();
    void popupTextThreeChanged();

private:
    QString m_deviceName;
    QString m_popupTextOne;
    QString m_popupTextTwo;
    QString m_popupTextThree;
};
