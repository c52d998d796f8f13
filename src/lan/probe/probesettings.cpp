/*
 * Turns command-line options into connect settings by way of one table, which holds each option's
 * name, its help text and the function that stores its number. addConnectSettingsOptions declares
 * the options and has to run before the parser parses; applyConnectSettingsOptions reads them
 * afterwards. Both walk the same table, so a new setting needs only a new row there. Options that
 * were not given leave their fields as the caller set them.
 */
#include "probesettings.h"

namespace probe
{

namespace
{

// One row of the table. The strings are literals and so live as long as the program. Each value
// arrives as qint64, and apply converts it to the type of its field.
struct SettingOption {
    const char *name;
    const char *help;
    std::function<void(JQNetworkConnectSettings &, qint64)> apply;
};

const QList<SettingOption> &settingOptions()
{
    // Built at the first call and shared by later ones. The functions capture nothing and write
    // only to the settings object passed to them, so one list serves any number of settings
    // objects. Names stand without the leading dashes, as QCommandLineOption expects them.
    static const QList<SettingOption> options{
        {"piece-size", "bytes per piece (-1: send payloads whole)",
         [](JQNetworkConnectSettings &s, qint64 v) { s.pieceSize = v; }},
        {"piece-window", "file-piece requests answered (and kept) outstanding at once",
         [](JQNetworkConnectSettings &s, qint64 v) { s.pieceWindow = int(v); }},
        {"compression-min", "compress data of at least this many bytes (-1: any)",
         [](JQNetworkConnectSettings &s, qint64 v) { s.compressionMinimumBytes = v; }},
        {"compression-threshold", "compress when the connect took at least this many ms (-1: never)",
         [](JQNetworkConnectSettings &s, qint64 v) { s.compressionConnectElapsedThreshold = int(v); }},
        {"connect-timeout", "connect time-out in ms (-1: none)",
         [](JQNetworkConnectSettings &s, qint64 v) { s.connectTimeoutMs = int(v); }},
        {"reply-check", "-1 disables the reply-wait check",
         [](JQNetworkConnectSettings &s, qint64 v) { s.replyCheckEnableMs = int(v); }},
        {"reply-wait", "ms a request waits for its reply",
         [](JQNetworkConnectSettings &s, qint64 v) { s.replyWaitTimeMs = int(v); }},
        {"file-write-wait", "ms to wait for each received piece to be written",
         [](JQNetworkConnectSettings &s, qint64 v) { s.fileWriteWaitMs = int(v); }},
        {"random-min", "lowest randomFlag handed out",
         [](JQNetworkConnectSettings &s, qint64 v) { s.randomFlagMinimum = int(v); }},
        {"random-max", "highest randomFlag of the own range",
         [](JQNetworkConnectSettings &s, qint64 v) { s.randomFlagMaximum = int(v); }},
        {"max-metadata", "cap on announced metadata bytes",
         [](JQNetworkConnectSettings &s, qint64 v) { s.maximumMetaDataBytes = v; }},
        {"max-payload", "cap on announced payload bytes",
         [](JQNetworkConnectSettings &s, qint64 v) { s.maximumPayloadBytes = v; }},
        {"max-file", "cap on announced file size",
         [](JQNetworkConnectSettings &s, qint64 v) { s.maximumFileBytes = v; }},
        {"max-pending", "cap on transfers being received at once",
         [](JQNetworkConnectSettings &s, qint64 v) { s.maximumPendingTransfers = int(v); }},
        {"max-piece", "cap on what one compressed piece may inflate to",
         [](JQNetworkConnectSettings &s, qint64 v) { s.maximumPieceBytes = v; }},
        {"max-pending-bytes", "budget of announced bytes being received on one connection",
         [](JQNetworkConnectSettings &s, qint64 v) { s.maximumPendingBytesPerConnection = v; }},
        {"max-process-pending-bytes", "budget of announced bytes being received by the process",
         [](JQNetworkConnectSettings &s, qint64 v) { s.maximumPendingBytesPerProcess = v; }},
        {"free-space-margin", "bytes a received file must leave free",
         [](JQNetworkConnectSettings &s, qint64 v) { s.receiveFreeSpaceMarginBytes = v; }},
        {"partial-timeout", "ms a connection may hold an unfinished package without a byte (-1: never)",
         [](JQNetworkConnectSettings &s, qint64 v) { s.partialPackageTimeoutMs = int(v); }},
        {"silent-timeout", "ms an accepted connection may stay without sending a byte (-1: never)",
         [](JQNetworkConnectSettings &s, qint64 v) { s.silentConnectionTimeoutMs = int(v); }},
        {"max-unsent-reading", "unsent bytes past which requests are not read",
         [](JQNetworkConnectSettings &s, qint64 v) { s.maximumUnsentBytesForReading = v; }},
        {"max-unsent", "unsent bytes past which the connection is closed",
         [](JQNetworkConnectSettings &s, qint64 v) { s.maximumUnsentBytes = v; }},
    };
    return options;
}

} // namespace

void addConnectSettingsOptions(QCommandLineParser &parser)
{
    for (const SettingOption &option : settingOptions()) {
        // The value name "n" is what makes the option take a value; without it the parser would
        // treat the option as a bare switch.
        parser.addOption(QCommandLineOption(QString::fromLatin1(option.name),
                                            QString::fromLatin1(option.help), QStringLiteral("n")));
    }
}

bool applyConnectSettingsOptions(const QCommandLineParser &parser, JQNetworkConnectSettings &settings,
                                 QString *error)
{
    // Options are applied in table order, not in the order typed. When one is given twice, value()
    // returns the last.
    for (const SettingOption &option : settingOptions()) {
        const QString name = QString::fromLatin1(option.name);
        // Skipping keeps the caller's own value: an absent option must not count as 0.
        if (!parser.isSet(name)) {
            continue;
        }
        bool ok = false;
        // The whole text must be a decimal number: "-1" passes, while "64k", "0x40" and an empty
        // value fail.
        const qint64 value = parser.value(name).toLongLong(&ok);
        if (!ok) {
            *error = QStringLiteral("--%1 needs a number").arg(name);
            // Rows before this one have already been applied. With "--piece-size 100 --max-file x"
            // pieceSize is 100 when false is returned, so a caller should give up the settings,
            // not go on with them.
            return false;
        }
        option.apply(settings, value);
    }
    return true;
}

} // namespace probe
