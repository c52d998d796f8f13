#pragma once
#include <QAbstractListModel>
#include <QString>
#include <QVariantMap>
#include <QVector>

// The three lists of a station screen's pages. SRDisplayManager is their only writer.

struct PicInfo {
    int id = 0;
    QString name;
    QString picPath;
};

// The pictures stored on the station in its order, row 0 the home page, with the row the carousel
// shows. Roles are 0 "id", 1 "name" and 2 "picPath" themselves.
class PicModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
public:
    using QAbstractListModel::QAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;
    Q_INVOKABLE int rowCount(const QModelIndex &parent) const override;
    Q_INVOKABLE int rowCount() const { return rowCount(QModelIndex()); }
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    // {"id", "name", "picPath"}; empty for a row outside the model.
    Q_INVOKABLE QVariantMap get(int index) const;

    int count() const { return m_count; }
    void setCount(int value);
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int value);

    void append(int id, const QString &name, const QString &picPath);
    // Keeps currentIndex, which may point past the end until rows come back.
    void clear();
    // The current row becomes the one before (0 after removing row 0).
    bool removeAt(int row);
    const QVector<PicInfo> &rows() const { return m_rows; }

signals:
    void countChanged();
    void currentIndexChanged();

private:
    QVector<PicInfo> m_rows;
    int m_count = 0;
    int m_currentIndex = 0;
};

struct CustomDisplayTextInfo {
    int itemId = 0;
    QString name;
    bool isShow = false;
    QString picPath;
    int time = -1;
};

// The display list: one row per stored picture with its display flag and time in seconds.
class CustomDisplayTextModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { ItemIdRole = Qt::UserRole + 1, NameRole, IsShowRole, PicPathRole, TimeRole };

    using QAbstractListModel::QAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Only the index's row is used, so an index of the same row of another model serves too.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    void append(int itemId, const QString &name, bool isShow, const QString &picPath, int time);
    void clear();
    void setTimeAt(int row, int time);
    void setPicPathAt(int row, const QString &path);
    void setShowAt(int row, bool show);
    void removeAt(int row);
    const QVector<CustomDisplayTextInfo> &rows() const { return m_rows; }

private:
    QVector<CustomDisplayTextInfo> m_rows;
};

struct ScreenPictureInfo {
    QString picturePath;
    int pictureId = 0;
    QString pictureName;
    bool isUploaded = false;
    bool isShow = false;
};

// The user's local pictures. pictureId counts up from 1 and starts again after clear().
class ScreenPictureModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        PicturePathRole = Qt::UserRole + 1,
        PictureIdRole,
        PictureNameRole,
        IsUploadedRole,
        IsShowRole
    };

    using QAbstractListModel::QAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    void addPicture(const QString &picturePath, const QString &pictureName, bool isUploaded, bool isShow);
    void clear();
    QString picturePathById(int id) const;
    QString pictureNameById(int id) const;
    void removeById(int id);
    void setPicturePathById(int id, const QString &path);
    void setPictureNameById(int id, const QString &name);
    void setUploadedById(int id, bool flag);
    void setUploadedByName(const QString &name, bool flag);
    // The pictureId of the first row with that name, or 0.
    int idByName(const QString &name) const;
    const QVector<ScreenPictureInfo> &rows() const { return m_rows; }

private:
    int rowOf(int id) const;
    void changed(int row, int role);

    QVector<ScreenPictureInfo> m_rows;
    int m_nextId = 1;
};
