#pragma once
// A key cap as its row of the keyboard's caps, read as the pane's caps show it, for the page tests.
#include "keyboard/keycapmodel.h"

#include <QString>
#include <QVariant>

struct CapRef {
    const KeyCapModel *caps = nullptr;
    int row = -1;

    explicit operator bool() const { return caps && row >= 0 && row < caps->rowCount(); }
    QVariant property(const char *name) const { return caps->value(row, QString::fromLatin1(name)); }
    // The cap's place in the keys' area at the current scale.
    double x() const { return caps->place(row).x(); }
    double y() const { return caps->place(row).y(); }
    double width() const { return caps->place(row).width(); }
    double height() const { return caps->place(row).height(); }

    // The cap of the key named by its keywords; none when the keyboard has no such key.
    static CapRef named(const KeyCapModel *caps, const QString &keywords)
    {
        for (int row = 0; row < caps->rowCount(); ++row) {
            if (caps->value(row, QStringLiteral("keywords")).toString() == keywords)
                return {caps, row};
        }
        return {caps, -1};
    }
};
