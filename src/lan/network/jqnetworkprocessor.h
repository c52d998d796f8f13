#pragma once

#include "lan/network/jqnetworkconnect.h"

#include <QFileInfo>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QStringList>
#include <QThread>
#include <QVariantMap>

#include <array>
#include <functional>

class JQNetworkThreadPool;
namespace Budget
{
class Check;
}

// Base of everything that answers packages by action name. A subclass lists the actions it offers;
// each listed name must be a slot of the subclass, whose parameters say what it receives and sends:
//   position 1: const QByteArray &received | const QVariantMap &received | const QFileInfo &received
//   position 2: QByteArray &send | QVariantMap &send | QFileInfo &send   (the reply)
//   position 3: const QVariantMap &receivedAppend
//   position 4: QVariantMap &sendAppend
// Only listed names become actions: any host that reaches the port can call them.
class JQNetworkProcessor : public QObject
{
    Q_OBJECT

public:
    explicit JQNetworkProcessor(const QStringList &allowedActions, const bool &queueToObjectThread = false);
    ~JQNetworkProcessor() override;

    // The action names, built on the first call that finds any.
    QSet<QString> availableSlots();

    void setDispatchThreads(const QSet<QThread *> &threads);
    // The threads of pool, each processor set to dispatch on them.
    static QSet<QThread *> bindToPool(const QSet<JQNetworkProcessor *> &processors,
                                      JQNetworkThreadPool &pool);

    // Runs the action the package names, on the calling thread; true when an action ran.
    bool onPackageReceived(const QPointer<JQNetworkConnect> &connect,
                           const QSharedPointer<JQNetworkPackage> &package);

    // The connection whose package the calling slot is handling; null outside a dispatch.
    QPointer<JQNetworkConnect> currentThreadConnect();

    // The most a request to action may hold, in bytes; -1: no budget of the action's own. By default a
    // map's budget (Budget::peerMessage) and none for bytes or files. A server's connections withhold a
    // payload past it (JQNetworkConnectSettings::maximumPayloadBytesForAction), and the action refuses
    // it on what it announced. From any thread, once the actions are known.
    virtual qint64 maximumPayloadBytes(const QString &action) const;
    // The judge of a request to action that comes in pieces (JQNetworkConnectSettings::payloadPieceJudge):
    // by default a map's text counted on as each piece comes, against its budget's list items, values
    // and nesting (Budget::JsonScan), so a list is refused at the piece holding its first item past
    // the limit; none for bytes or files. From any thread, once the actions are known.
    virtual JQNetworkConnectSettings::PieceJudge payloadPieceJudge(const QString &action) const;

    // The processor of each action, the first registered.
    using ActionProcessors = QMap<QString, QPointer<JQNetworkProcessor>>;
    // Adds the actions the processor offers, keeping any name already taken; the server and the
    // client register processors this way. owner prefixes the log lines.
    static void addActions(const QPointer<JQNetworkProcessor> &processor, ActionProcessors &processors,
                           const char *owner);
    // The entry of the action the package names; null (and one log line) when it names none.
    static const QPointer<JQNetworkProcessor> *
    actionProcessor(const ActionProcessors &processors, const JQNetworkPackage &package, const char *owner);
    // Hands the package to processor, unless it is gone already.
    static void dispatch(const QPointer<JQNetworkProcessor> &processor,
                         const QPointer<JQNetworkConnect> &connect,
                         const QSharedPointer<JQNetworkPackage> &package, const char *owner);

    static bool checkKeysExist(const QStringList &keys, const QVariantMap &received, QVariantMap &send);
    static bool checkKeysNonZero(const QStringList &keys, const QVariantMap &received, QVariantMap &send);
    static bool checkKeysNotEmpty(const QStringList &keys, const QVariantMap &received, QVariantMap &send);
    static bool checkKeyValue(const QString &key, const QVariantList &values, const QVariantMap &received,
                              QVariantMap &send);

protected:
    // The names this processor offers as actions; by default the list given to the constructor.
    virtual QStringList allowedActions() const;

private:
    enum class Kind {
        None,
        ReceivedBytes,
        ReceivedMap,
        ReceivedFile,
        SendBytes,
        SendMap,
        SendFile,
        ReceivedAppend,
        SendAppend,
    };

    struct ActionHandler {
        QByteArray slotName;
        std::array<Kind, 4> kinds{{Kind::None, Kind::None, Kind::None, Kind::None}};
        Kind reply = Kind::None;
    };

    void runHandler(const ActionHandler &handler, const QPointer<JQNetworkConnect> &connect,
                    const QSharedPointer<JQNetworkPackage> &package);
    static void refuseOverBudget(const ActionHandler &handler, const QPointer<JQNetworkConnect> &connect,
                                 const QSharedPointer<JQNetworkPackage> &package, const Budget::Check &check);

    const bool queueToObjectThread_;
    const QStringList allowedActionList_;
    QSet<QString> availableSlotNames_;
    QMap<QThread *, QPointer<JQNetworkConnect>> connectByThread_;
    QMap<QString, ActionHandler> actionHandlers_;
};
