#pragma once
#include <QObject>
#include <QString>

// What the device list asks of the profile panel manager (configure_Manager): the current slot's
// name and the login and factory-reset notices. The account layer implements it; the app layer
// makes it through the factory the device list is handed.
class ProfilePanel : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QString curConfigName() const = 0;

public slots:
    virtual void onLogStateChanged(int permission, bool in) = 0;
    virtual void slotResDefaultSet() = 0;
};
