#pragma once
#include <QAbstractListModel>
#include <QString>
#include <QVector>

// One binding: which profile a device uses while the application is in front.
struct SubConfigInfo {
    QString deviceName;
    int deviceType = 0;
    int configID = 0;
    QString configName;
};

// The bindings of one application, one row per device.
class SubConfigModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { DeviceNameRole = 0, DeviceTypeRole = 1, ConfigIDRole = 2, ConfigNameRole = 3 };

    explicit SubConfigModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    void addConfig(const QString &deviceName, int deviceType, int configID, const QString &configName);
    // Updates every row of that device name and type, or appends one when none matched.
    void setConfig(const QString &deviceName, int deviceType, int configID, const QString &configName);
    void removeAtIndex(int index);
    const QVector<SubConfigInfo> &bindings() const { return m_rows; }

private:
    QVector<SubConfigInfo> m_rows;
};

struct AppConfigInfo {
    QString appName;
    QString appIcon; // Base64 PNG
    QString appPath;
    QString windowTitle;
    SubConfigModel *config = nullptr; // owned by the row
};

// The applications with bindings, one row each; each row owns its binding list.
class AppModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { AppNameRole = 0, AppIconRole = 1, AppPathRole = 2, WindowTitleRole = 3, ConfigRole = 4 };

    explicit AppModel(QObject *parent = nullptr);
    ~AppModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    // Takes ownership of config.
    void addApp(const QString &appName, const QString &appIcon, const QString &appPath,
                const QString &windowTitle, SubConfigModel *config);
    // Null, with a warning, for a row outside the list.
    Q_INVOKABLE SubConfigModel *getConfig(int row) const;
    void clear();
    void removeAtIndex(int index);
    const QVector<AppConfigInfo> &apps() const { return m_rows; }

private:
    QVector<AppConfigInfo> m_rows;
};

Q_DECLARE_METATYPE(SubConfigModel *)
