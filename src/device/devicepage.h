#pragma once
// Complete, so that QML sees the colour model as a model.
#include "device/productcolormodel.h"

#include <QObject>
#include <QPointer>
#include <QString>

class ConfigEngine;

// What every device family's settings page shows of its device: its name, connection, chip and chip id,
// and the product colour chosen for the device picture (stored per device name). GUI thread only.
class DevicePage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(QString connectType READ connectType WRITE setConnectType NOTIFY connectTypeChanged)
    Q_PROPERTY(int chipType READ chipType WRITE setChipType NOTIFY chipTypeChanged)
    Q_PROPERTY(bool isWired READ isWired WRITE setIsWired NOTIFY isWiredChanged)
    Q_PROPERTY(QString curChipID READ curChipID WRITE setCurChipID NOTIFY curChipIDChanged)
    Q_PROPERTY(bool noVisibleJX READ noVisibleJX WRITE setNoVisibleJX NOTIFY noVisibleJXChanged)
    Q_PROPERTY(int prodColorType READ prodColorType WRITE setProdColorType NOTIFY prodColorTypeChanged)
    Q_PROPERTY(ProductColorModel *productColorModel READ productColorModel NOTIFY productColorModelChanged)
public:
    // settings: the user settings store (the product colour); may be null.
    DevicePage(ConfigEngine *settings, QObject *parent);
    ~DevicePage() override;

    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString &value);
    QString connectType() const { return m_connectType; }
    void setConnectType(const QString &value);
    int chipType() const { return m_chipType; }
    void setChipType(int value);
    bool isWired() const { return m_isWired; }
    void setIsWired(bool value);
    QString curChipID() const { return m_curChipID; }
    void setCurChipID(const QString &value);
    // The page hides what only some models have (the family decides which).
    bool noVisibleJX() const { return m_noVisibleJX; }
    void setNoVisibleJX(bool value);
    int prodColorType() const { return m_prodColorType; }
    Q_INVOKABLE void setProdColorType(int value);
    ProductColorModel *productColorModel() const { return m_productColorModel; }

    // The colours the device's profile offers.
    void loadProductColorTypeConfig();
    // The stored colour of this device; nothing changes without a settings store.
    void loadProdColorType();
    Q_INVOKABLE void writeProdColorType(int newColorType);

signals:
    void deviceNameChanged();
    void connectTypeChanged();
    void chipTypeChanged();
    void isWiredChanged();
    void curChipIDChanged();
    void noVisibleJXChanged();
    void prodColorTypeChanged();
    void productColorModelChanged();

protected:
    ConfigEngine *settings() const;

private:
    QPointer<ConfigEngine> m_settings;
    // Owned through the QObject tree only: a second owner would delete it twice.
    ProductColorModel *m_productColorModel;
    QString m_deviceName;
    QString m_connectType;
    int m_chipType = 0;
    bool m_isWired = false;
    QString m_curChipID;
    bool m_noVisibleJX = false;
    int m_prodColorType = 0;
};
