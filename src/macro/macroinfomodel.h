#pragma once
#include <QAbstractListModel>
#include <QString>
#include <QVector>

// One macro stored on the device, as the macro list shows it.
struct MacroInfo {
    int id = -1;
    QString name;
    bool selected = false; // the export check mark
};

// The macros stored on the open device, in the device's order.
class MacroInfoModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // Role numbers start at 0 on purpose: the display role answers the id.
    enum Roles { IdRole = 0, NameRole = 1, SelectedRole = 2 };

    explicit MacroInfoModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void setItemSelected(int index, bool selected);
    Q_INVOKABLE void deselect();

    const QVector<MacroInfo> &macroInfos() const { return m_rows; }
    MacroInfo macroInfoAt(int row) const;
    bool isValidRow(int row) const { return row >= 0 && row < m_rows.size(); }
    // The row of the macro with id; -1 when the list holds none.
    int rowOfId(int id) const;
    void resetMacroInfos(const QVector<MacroInfo> &rows);
    void appendMacroInfo(int id, const QString &name);
    bool removeMacroInfoAt(int row);
    bool setMacroName(int row, const QString &name);
    // The lowest id below maxCount that no row has; -1 when all are taken.
    int firstFreeId(int maxCount) const;
    // "Macro<n>" with the smallest n from 1 that no row bears.
    QString nextDefaultName() const;

private:
    QVector<MacroInfo> m_rows;
};
