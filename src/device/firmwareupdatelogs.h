#pragma once

#include <QObject>
#include <QString>

class FirmwareEngine;

// The firmware and receiver update logs of a settings page (manager.updateLogs in QML): opening
// one fetches its version history, which reaches the page's pop-up as cleared, pieces appended and
// opened. GUI thread only.
class FirmwareUpdateLogs : public QObject
{
    Q_OBJECT
public:
    FirmwareUpdateLogs(FirmwareEngine *engine, QObject *parent);

    Q_INVOKABLE void openFirmwareUpdateLogPopup();
    Q_INVOKABLE void openDongleUpdateLogPopup();

signals:
    void firmwareUpdateLogCleared();
    void firmwareUpdateLogPopupOpened();
    void firmwareUpdateLogAppended(QString str);
    void dongleUpdateLogCleared();
    void dongleUpdateLogPopupOpened();
    void dongleUpdateLogAppended(QString str);

private:
    FirmwareEngine *m_engine;
};
