#pragma once
#include "mouse/keymodel.h"

#include <QVariantMap>

// The mouse's buttons with what each now shows: its state ("default", "disable", "mouse",
// "keyboard", "multimedia", "macro"), function text, function icon and bound macro id. A change
// updates only the fields it names, as the device's replies and the assignments describe them.
class MsRemapButtons : public KeyModel
{
    Q_OBJECT
public:
    enum ShownRole { FuncStateRole = AlignLeftRole + 1, FuncNameRole, FuncIconRole, MacroIdRole };

    using KeyModel::KeyModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // New buttons, each showing its own function.
    void setButtons(const QVector<MouseKeyInfo> &rows);
    // Fields of "state", "keyFuncName", "keyFuncIcon" and "macroID".
    void show(int row, const QVariantMap &fields);
    QVariantMap shown(int row) const;
    // Rows whose shown function text is name.
    int countShowing(const QString &name) const;

private:
    QVector<QVariantMap> m_shown;
};
