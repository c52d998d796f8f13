#pragma once
#include "device/keyboarddatahandler.h"

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

#include <functional>

// What a key cap of the remap page shows for a key assignment, as the cap properties to set in
// order: once for an assignment just written, once for one read back from the keyboard. It knows
// the standard key-code table and nothing of the page. GUI thread only.
class KBRemapCaps
{
public:
    // Key types of the assignment record.
    enum KeyType {
        Plain = 1,
        Multimedia = 2,
        System = 3,
        MouseButton = 4,
        Macro = 8,
        Function = 9,
        ModTap = 10,
        Toggle = 11,
        Dks = 12,
        Rs = 13,
        Socd = 14,
    };

    // The cap as it stands: its own key and what it shows now.
    struct Cap {
        QString name;
        QString alias;
        QString rightBottomText;
        QString state;
        int keyCode = 0;
        int type = 0;
    };
    using Properties = QVector<QPair<QByteArray, QVariant>>;
    // "level(≈x.xxmm)" of a travel, the text RS and SOCD caps show.
    using LevelText = std::function<QString(int height)>;

    KBRemapCaps();

    KeyCodeInfo keyCode(int code, int type) const;

    // After a write of record (the device form) made from pending (the page's form) of type;
    // macroId and macroName name the macro of a macro write.
    Properties written(int type, const Cap &cap, const QVariantMap &record, const QVariantMap &pending,
                       int macroId, const QString &macroName, const LevelText &levelText) const;
    // After a read of info (the device's KeyInfo) of type.
    Properties read(int type, const Cap &cap, const QVariantMap &info, const LevelText &levelText) const;

private:
    KeyCodeInfo ownKeyCode(const Cap &cap) const { return keyCode(cap.keyCode, cap.type); }

    QVector<KeyCodeInfo> m_table;
};
