#pragma once
#include <QAbstractListModel>
#include <QVector>

// One DPI level as the grid shows it. Row 0 of the grid is the "add" cell {0, -1, -1, false}.
struct DpiInfo {
    int id = 0;
    int dpiX = -1;
    int dpiY = -1;
    bool openXY = false;
};

// The DPI levels of the open mouse; MSDpiManager fills and edits it, the page only reads it.
// Roles are the plain numbers 0..3.
class DpiModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { IdRole = 0, DpiXRole, DpiYRole, OpenXYRole };

    explicit DpiModel(QObject *parent = nullptr);
    ~DpiModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    void setList(const QVector<DpiInfo> &rows);
    QVector<DpiInfo> list() const;
    // The new row's id is the row count before it.
    void append(int dpiX, int dpiY, bool openXY);
    // Row 0, the add cell, stays; the ids behind a removed row are not renumbered.
    bool deleteAtIndex(int index);

private:
    QVector<DpiInfo> m_rows;
};
