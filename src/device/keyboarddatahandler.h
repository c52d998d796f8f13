#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>
#include <optional>

// One positioned key, in key units from the top left of its layout.
struct KeyItemInfo {
    QString keywords;
    qint32 key = 0;
    double x = 0;
    double y = 0;
    double w = 1;
    double h = 1;
};

// A keyboard profile's picture map and positioned keys.
class KeyboardConfigInfo
{
public:
    virtual ~KeyboardConfigInfo() = default;

    double width = 0;
    double height = 0;
    QVariantMap image;
    QList<KeyItemInfo> infoList;
    QList<qint32> keyList;
};

// One section of the layout tables (a key-choice panel).
class KeyboardLayoutInfo
{
public:
    virtual ~KeyboardLayoutInfo() = default;

    double width = 0;
    double height = 0;
    qint32 funcIndex = 0;
    QVariantMap context;
    QList<KeyItemInfo> infoList;
};

// One entry of the key-code table.
struct KeyCodeInfo {
    QString keywords;
    QString name;
    QString alias;
    qint32 type = 0;
    qint32 stype = 0;
    qint32 code = 0;
    qint32 mCode = 0;
    QString image;
    QString tip;
    QVariantList sysCode;
};

// Readers of the device profiles, the key-code table and the keyboard layout tables. They keep nothing:
// every call reads its document anew.
class KeyBoardDataHandler : public QObject
{
    Q_OBJECT
public:
    static constexpr int KeyMatrixRows = 10;
    static constexpr int KeyMatrixColumns = 100;

    explicit KeyBoardDataHandler(QObject *parent = nullptr);

    // ":/DeviceProfile/Device" (profiles) and ":/DeviceProfile" (key-code and layout tables).
    static QString profileFolder();
    static QString tableFolder();

    static KeyboardConfigInfo getKeyboardConfigInfo(const QString &deviceName);
    static bool getKeyMatrix(const QString &deviceName, qint32 grid[KeyMatrixRows][KeyMatrixColumns],
                             qint32 &rowCount, qint32 &columnCount);

    // The key-code table in file order; a repeated keyword replaces the earlier entry in its place.
    static QVector<KeyCodeInfo> getKeyCodeList(const QHash<QString, QString> &options);
    static QHash<QString, KeyCodeInfo> getKeyCodeMap(const QHash<QString, QString> &options);

    // The first entry, in table order, with these codes; stype is compared only when given. An empty
    // record when none matches.
    static KeyCodeInfo findKeyCodeInfo(const QVector<KeyCodeInfo> &table, int code, int type, int mCode,
                                       std::optional<int> stype = std::nullopt);

    static KeyboardLayoutInfo getKeyboardLayoutInfo(const QString &layoutType, const QString &fileName);
    QVariantList getKeyList(const QString &keyType, const QString &fileName);
};
