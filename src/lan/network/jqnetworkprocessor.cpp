/*
 * Calls the slot that a received package names as its action, and sends back what the slot
 * produced. availableSlots() builds a table of handlers from slot names, parameter types and
 * parameter names; onPackageReceived() looks the action up, and runHandler() holds the payload to
 * its budget, fills the arguments, invokes the slot and forms the reply. Both the table and the
 * dispatch threads must be set up before packages arrive, or the lookups fail. The static
 * functions at the end check keys for slots and pick one of several processors by action.
 */
#include "lan/network/jqnetworkprocessor.h"

#include "core/budget.h"
#include "lan/network/jqnetworkfoundation.h"
#include "lan/network/jqnetworkmemory.h"
#include "lan/network/lanlog.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>

#include <algorithm>
#include <memory>
#include <mutex>

namespace
{

// These are slots of QObject itself, skipped even when the allowed list names them: a package with
// the action deleteLater would otherwise destroy the processor.
const QSet<QString> &excludedSlotNames()
{
    static const QSet<QString> names{QStringLiteral("deleteLater"), QStringLiteral("_q_reregisterTimers")};
    return names;
}

// Fresh value holders for one dispatch.
struct Holders {
    // QGenericArgument stores only a pointer, so what the slot reads and fills lives here from the
    // call until the reply is formed.
    QByteArray receivedBytes;
    QVariantMap receivedMap;
    QFileInfo receivedFile;
    QByteArray sendBytes;
    QVariantMap sendMap;
    QFileInfo sendFile;
    QVariantMap receivedAppend;
    QVariantMap sendAppend;
};

} // namespace

JQNetworkProcessor::JQNetworkProcessor(const QStringList &allowedActions, const bool &queueToObjectThread)
    : queueToObjectThread_(queueToObjectThread), allowedActionList_(allowedActions)
{
    // Processors may be constructed on several threads; call_once keeps this to one registration
    // per process.
    static std::once_flag registered;
    std::call_once(registered, [] { qRegisterMetaType<QVariantMap>("QVariantMap"); });
}

JQNetworkProcessor::~JQNetworkProcessor() = default;

QStringList JQNetworkProcessor::allowedActions() const
{
    return allowedActionList_;
}

// Scans the meta-object on the first call and returns the stored names afterwards; an empty result
// is not remembered, so the scan then runs again. The handlers it stores are what
// onPackageReceived(), maximumPayloadBytes() and payloadPieceJudge() look up, and until it has run
// they know no action.
QSet<QString> JQNetworkProcessor::availableSlots()
{
    if (!availableSlotNames_.isEmpty()) {
        return availableSlotNames_;
    }

    const QStringList listed = allowedActions();
    const QSet<QString> allowed(listed.begin(), listed.end());
    QSet<QString> slotNamesSeen;

    const QMetaObject *metaObject = this->metaObject();
    // Starting at 0 takes in inherited methods, so a slot declared in a base class can serve an
    // action, and the slots of QObject have to be filtered out by name.
    for (int index = 0; index < metaObject->methodCount(); ++index) {
        const QMetaMethod method = metaObject->method(index);
        if (method.methodType() != QMetaMethod::Slot) {
            continue;
        }
        const QString name = QString::fromLatin1(method.name());
        if (excludedSlotNames().contains(name) || !allowed.contains(name)) {
            continue;
        }
        // Noted before the parameters are checked, so the loop at the end reports only actions
        // without any slot of that name, not those whose slot was turned down.
        slotNamesSeen.insert(name);
        // The first accepted slot of a name wins. Overloads end here, and so do the shorter forms
        // that moc lists for a slot with default arguments.
        if (actionHandlers_.contains(name)) {
            qCDebug(lcLan).noquote() << "JQNetworkProcessor::availableSlots: same name slot:" << name;
            continue;
        }

        // One map per parameter position: received payload, reply, received append data, append
        // data of the reply. The keys follow moc's normalized types, which drop a const reference:
        // `const QByteArray &received` becomes "QByteArray:received", while `QByteArray &send`
        // keeps its & and becomes "QByteArray&:send". The parameter name is part of the match, so
        // renaming a slot's parameter can remove its action.
        static const QMap<QString, Kind> allowedKinds[4] = {
            {{QStringLiteral("QByteArray:received"), Kind::ReceivedBytes},
             {QStringLiteral("QVariantMap:received"), Kind::ReceivedMap},
             {QStringLiteral("QFileInfo:received"), Kind::ReceivedFile}},
            {{QStringLiteral("QByteArray&:send"), Kind::SendBytes},
             {QStringLiteral("QVariantMap&:send"), Kind::SendMap},
             {QStringLiteral("QFileInfo&:send"), Kind::SendFile}},
            {{QStringLiteral("QVariantMap:receivedAppend"), Kind::ReceivedAppend}},
            {{QStringLiteral("QVariantMap&:sendAppend"), Kind::SendAppend}},
        };

        ActionHandler handler;
        handler.slotName = method.name();
        const QList<QByteArray> types = method.parameterTypes();
        const QList<QByteArray> names = method.parameterNames();
        bool supported = true;
        // Parameters past the fourth are not looked at.
        for (int position = 0; position < qMin(4, types.size()); ++position) {
            const QString kindText = QString::fromLatin1(types.at(position) + ':' + names.value(position));
            const auto kind = allowedKinds[position].constFind(kindText);
            if (kind != allowedKinds[position].constEnd()) {
                handler.kinds[position] = *kind;
                // The second parameter decides how runHandler() answers; a slot without one sends
                // no reply.
                if (position == 1) {
                    handler.reply = *kind;
                }
                continue;
            }
            // A parameter with a name that does not fit its position rules out the whole slot,
            // while an unnamed one is let through without a kind.
            if (!names.value(position).isEmpty()) {
                qCDebug(lcLan).noquote()
                    << "JQNetworkProcessor::availableSlots: Unknow argument:" << kindText;
                supported = false;
                break;
            }
        }
        if (!supported) {
            continue;
        }

        actionHandlers_.insert(name, handler);
        availableSlotNames_.insert(name);
    }

    for (const QString &name : listed) {
        if (!slotNamesSeen.contains(name)) {
            qCDebug(lcLan).noquote() << "JQNetworkProcessor::availableSlots: no slot for action:" << name;
        }
    }
    return availableSlotNames_;
}

// Creates the entries up front. During dispatch a thread only finds and sets its own entry, so the
// map does not grow while other threads use it; that holds only if this is called before packages
// arrive.
void JQNetworkProcessor::setDispatchThreads(const QSet<QThread *> &threads)
{
    for (QThread *thread : threads) {
        connectByThread_[thread] = nullptr;
    }
}

QSet<QThread *> JQNetworkProcessor::bindToPool(const QSet<JQNetworkProcessor *> &processors,
                                               JQNetworkThreadPool &pool)
{
    QSet<QThread *> threads;
    // The set is filled without a lock and read right after, which relies on the pool running the
    // lambda on one thread at a time and returning when all have finished.
    pool.waitRunOnEachThread([&threads]() { threads.insert(QThread::currentThread()); });
    for (JQNetworkProcessor *processor : processors) {
        processor->setDispatchThreads(threads);
    }
    return threads;
}

// Runs on one of the dispatch threads. The connection is noted under that thread for the length of
// the call, so that a slot can find it through currentThreadConnect(), and cleared on both ways
// out. False means a thread that was not registered or an action without a handler; a message
// refused for its budget still returns true.
bool JQNetworkProcessor::onPackageReceived(const QPointer<JQNetworkConnect> &connect,
                                           const QSharedPointer<JQNetworkPackage> &package)
{
    auto entry = connectByThread_.find(QThread::currentThread());
    if (entry == connectByThread_.end()) {
        qCDebug(lcLan) << "JQNetworkProcessor::onPackageReceived: expectation thread:"
                       << QThread::currentThread();
        return false;
    }
    *entry = connect;

    const QString name = package->targetActionFlag();
    const auto handler = actionHandlers_.constFind(name);
    if (handler == actionHandlers_.constEnd()) {
        qCDebug(lcLan).noquote() << "JQNetworkProcessor::onPackageReceived: expectation targetActionFlag:"
                                 << lanlog::peerName(name);
        *entry = nullptr;
        return false;
    }
    runHandler(*handler, connect, package);
    *entry = nullptr;
    return true;
}

// Only actions whose slot takes a map have a limit here. An unknown action, or one that takes
// bytes or a file, gives -1, which means no limit.
qint64 JQNetworkProcessor::maximumPayloadBytes(const QString &action) const
{
    const auto handler = actionHandlers_.constFind(action);
    if (handler == actionHandlers_.constEnd() || std::find(handler->kinds.cbegin(), handler->kinds.cend(),
                                                           Kind::ReceivedMap) == handler->kinds.cend()) {
        return -1;
    }
    return Budget::peerMessage(action).bytes;
}

// Gives a judge for a payload that arrives in pieces: it is fed the pieces in order and returns
// true once the budget is passed. For actions without a received map it is empty, so the caller
// has to test it before calling.
JQNetworkConnectSettings::PieceJudge JQNetworkProcessor::payloadPieceJudge(const QString &action) const
{
    const auto handler = actionHandlers_.constFind(action);
    if (handler == actionHandlers_.constEnd() || std::find(handler->kinds.cbegin(), handler->kinds.cend(),
                                                           Kind::ReceivedMap) == handler->kinds.cend()) {
        return {};
    }
    // Shared ownership lets copies of the judge feed the same scan, so a budget spans all pieces.
    // Each payload needs a judge of its own, as only a new call here starts a new scan.
    auto scan = std::make_shared<Budget::JsonScan>(Budget::peerMessage(action));
    return
        [scan](const QByteArray &piece) { return scan->feed(piece.constData(), piece.size()).overBudget(); };
}

// Looks up the calling thread, so it answers only on a dispatch thread. A slot queued to the
// object's thread runs elsewhere and does not get the connection of its package this way.
QPointer<JQNetworkConnect> JQNetworkProcessor::currentThreadConnect()
{
    const auto entry = connectByThread_.constFind(QThread::currentThread());
    if (entry == connectByThread_.constEnd()) {
        qCDebug(lcLan) << "JQNetworkProcessor::currentThreadConnect: expectation thread:"
                       << QThread::currentThread();
        return nullptr;
    }
    return *entry;
}

// The checks run from cheap to costly: announced size, then the cut-short mark, then the parse.
// Each refusal returns before the slot is invoked, so a slot never sees a map that is past its
// budget.
void JQNetworkProcessor::runHandler(const ActionHandler &handler, const QPointer<JQNetworkConnect> &connect,
                                    const QSharedPointer<JQNetworkPackage> &package)
{
    QSharedPointer<Holders> holders(new Holders);
    const QString action = QString::fromLatin1(handler.slotName);
    // On what it announced: a payload past the budget was not kept (JQNetworkPackage::isPayloadWithheld).
    const qint64 limit = maximumPayloadBytes(action);
    // A withheld payload leaves payloadData() empty, so its size alone would pass: with a limit of
    // 1000 and 5000 announced, the maximum is 5000 and the message is refused. A total of exactly
    // the limit is accepted.
    const qint64 announced = qMax<qint64>(package->payloadDataTotalSize(), package->payloadData().size());
    if (limit >= 0 && announced > limit) {
        refuseOverBudget(
            handler, connect, package,
            Budget::Check::over(Budget::Input::PeerMessage, Budget::Measure::Bytes, announced, limit));
        return;
    }
    // Refused in pieces: what came is what its judge refused, counted the same way again.
    if (package->isCutShort()) {
        refuseOverBudget(handler, connect, package,
                         Budget::checkJson(package->payloadData(), Budget::peerMessage(action)));
        return;
    }
    // A map is checked against its action's budget before anything is built from it; here, on a
    // processor thread, also the parse of a large one stays off the window's thread.
    if (std::find(handler.kinds.cbegin(), handler.kinds.cend(), Kind::ReceivedMap) != handler.kinds.cend()) {
        Budget::Check check;
        const QJsonDocument document =
            Budget::parseJson(package->payloadData(), Budget::peerMessage(action), &check);
        if (check.overBudget()) {
            refuseOverBudget(handler, connect, package, check);
            return;
        }
        // A document that passes the budget but holds no JSON object becomes an empty map. The
        // slot is called all the same and has to check its keys.
        holders->receivedMap = document.object().toVariantMap();
    }
    // Entries are filled by position, and one left without a type name ends the argument list for
    // invokeMethod().
    std::array<QGenericArgument, 4> arguments;
    for (int position = 0; position < 4; ++position) {
        switch (handler.kinds[position]) {
        case Kind::None:
            break;
        case Kind::ReceivedBytes:
            holders->receivedBytes = package->payloadData();
            // Qt normalizes this type name, so it matches a slot that takes the value by const
            // reference or by copy.
            arguments[position] = QGenericArgument("const QByteArray &", &holders->receivedBytes);
            break;
        case Kind::ReceivedMap:
            arguments[position] = QGenericArgument("const QVariantMap &", &holders->receivedMap);
            break;
        case Kind::ReceivedFile:
            holders->receivedFile = QFileInfo(package->localFilePath());
            arguments[position] = QGenericArgument("const QFileInfo &", &holders->receivedFile);
            break;
        case Kind::SendBytes:
            arguments[position] = QGenericArgument("QByteArray &", &holders->sendBytes);
            break;
        case Kind::SendMap:
            arguments[position] = QGenericArgument("QVariantMap &", &holders->sendMap);
            break;
        case Kind::SendFile:
            arguments[position] = QGenericArgument("QFileInfo &", &holders->sendFile);
            break;
        case Kind::ReceivedAppend:
            // Metadata without "appendData" gives an empty map, not an error.
            holders->receivedAppend = package->metaDataMap().value(QStringLiteral("appendData")).toMap();
            arguments[position] = QGenericArgument("const QVariantMap &", &holders->receivedAppend);
            break;
        case Kind::SendAppend:
            arguments[position] = QGenericArgument("QVariantMap &", &holders->sendAppend);
            break;
        }
    }

    // Queued to the object's thread, the call still has to finish before the reply is formed.
    const Qt::ConnectionType type = (queueToObjectThread_ && thread() != QThread::currentThread())
                                        ? Qt::BlockingQueuedConnection
                                        : Qt::DirectConnection;
    // A blocking queued call to the thread it is made from would deadlock, which is why `type` is
    // direct there. Waiting for the slot also keeps the pointers into `holders` valid and its send
    // values ready for the reply.
    if (!QMetaObject::invokeMethod(this, handler.slotName.constData(), type, arguments[0], arguments[1],
                                   arguments[2], arguments[3])) {
        qCDebug(lcLan).noquote() << "JQNetworkProcessor::availableSlots: invokeMethod slot error:"
                                 << QString::fromLatin1(handler.slotName);
    }
    // A large message's map and bytes are many blocks of the heaps: given back once they are dropped.
    constexpr qint64 largeMessageBytes = 1024 * 1024;
    if (announced > largeMessageBytes) {
        jqnetwork::releaseFreedMemorySoon();
    }

    if (handler.reply == Kind::None) {
        return;
    }
    // The pointer turns null when the connection object is destroyed, which can happen while the
    // slot runs.
    if (!connect) {
        qCDebug(lcLan) << "JQNetworkProcessor::availableSlots: connect is null";
        return;
    }
    const qint32 randomFlag = package->randomFlag();
    if (randomFlag == 0) {
        qCDebug(lcLan)
            << "JQNetworkProcessor::availableSlots: when the randomFlag is 0, the reply is not allowed";
        return;
    }
    // Append data goes out only if the slot has the fourth parameter; otherwise the map is empty.
    const QVariantMap appendData = handler.kinds[3] == Kind::SendAppend ? holders->sendAppend : QVariantMap();

    qint32 result = 0;
    switch (handler.reply) {
    case Kind::SendBytes:
        result = connect->replyPayloadData(randomFlag, holders->sendBytes, appendData);
        break;
    case Kind::SendMap:
        // A map travels as compact JSON, the form in which received maps are parsed above.
        result = connect->replyPayloadData(
            randomFlag,
            QJsonDocument(QJsonObject::fromVariantMap(holders->sendMap)).toJson(QJsonDocument::Compact),
            appendData);
        break;
    case Kind::SendFile:
        // A slot that left its file unset, or named a directory, sends no reply at all.
        if (!holders->sendFile.isFile()) {
            qCDebug(lcLan).noquote() << "JQNetworkProcessor::availableSlots: current fileinfo is not file:"
                                     << holders->sendFile.filePath();
            return;
        }
        result = connect->replyFile(randomFlag, holders->sendFile, appendData);
        break;
    default:
        return;
    }
    // The reply functions return 0 when nothing could be sent.
    if (result == 0) {
        qCDebug(lcLan) << "JQNetworkProcessor::availableSlots: replyPayloadData error";
    }
}

// Takes the place of the slot call for a message past its budget. The order counts: the refusal is
// handed to the connection first, and only then is the connection told to close.
void JQNetworkProcessor::refuseOverBudget(const ActionHandler &handler,
                                          const QPointer<JQNetworkConnect> &connect,
                                          const QSharedPointer<JQNetworkPackage> &package,
                                          const Budget::Check &check)
{
    // Only the log line depends on this test; the refusal below goes ahead either way.
    if (lanlog::allowPeerLine("messageOverBudget")) {
        qCInfo(lcLan).noquote() << "JQNetworkProcessor: action" << QString::fromLatin1(handler.slotName)
                                << "refused," << check.logText() << "from"
                                << (connect ? connect->peerAddress().toString() : QStringLiteral("?"));
    }
    // What the refused message took goes back to the system once it is dropped.
    jqnetwork::releaseFreedMemorySoon();
    if (!connect)
        return;
    // Nothing of the message is kept; a sender waiting for a map learns why. A peer that sends past a
    // budget is not an honest one of ours: its connection ends once the refusal has gone out.
    if (handler.reply == Kind::SendMap && package->randomFlag() != 0) {
        // The same two keys that the check functions below write, so a sender reads a refusal like
        // any other failed reply. Senders waiting for bytes or a file get no message, since this
        // map would not be what they expect; for them the connection just closes.
        const QVariantMap send{{QStringLiteral("succeed"), false},
                               {QStringLiteral("message"), check.logText()}};
        connect->replyPayloadData(
            package->randomFlag(),
            QJsonDocument(QJsonObject::fromVariantMap(send)).toJson(QJsonDocument::Compact), QVariantMap());
    }
    connect->closeWhenSent();
}

// Stops at the first missing key and writes the failure into `send`; on success `send` stays
// untouched. A key that is there with a null value passes.
bool JQNetworkProcessor::checkKeysExist(const QStringList &keys, const QVariantMap &received,
                                        QVariantMap &send)
{
    for (const QString &key : keys) {
        if (!received.contains(key)) {
            send[QStringLiteral("succeed")] = false;
            send[QStringLiteral("message")] = QStringLiteral("error: %1 not contains").arg(key);
            return false;
        }
    }
    return true;
}

// A value that does not convert to a number counts as 0, so "abc" is refused, and so is 0.4, which
// rounds to 0. Negative numbers pass. A missing key gets the same message as a zero.
bool JQNetworkProcessor::checkKeysNonZero(const QStringList &keys, const QVariantMap &received,
                                          QVariantMap &send)
{
    for (const QString &key : keys) {
        if (!received.contains(key) || received.value(key).toLongLong() == 0) {
            send[QStringLiteral("succeed")] = false;
            send[QStringLiteral("message")] = QStringLiteral("error: %1 is 0").arg(key);
            return false;
        }
    }
    return true;
}

// Judges the string form: the number 0 passes as "0", while null or a nested map has no text and
// is refused.
bool JQNetworkProcessor::checkKeysNotEmpty(const QStringList &keys, const QVariantMap &received,
                                           QVariantMap &send)
{
    for (const QString &key : keys) {
        if (!received.contains(key) || received.value(key).toString().isEmpty()) {
            send[QStringLiteral("succeed")] = false;
            send[QStringLiteral("message")] = QStringLiteral("error: %1 is empty").arg(key);
            return false;
        }
    }
    return true;
}

// Three steps: the key exists, its value is not null, and it equals one of `values`. With 1 and 2
// allowed, a "mode" of 3 yields "error: mode not match, expected: 1/2". An empty list of values
// refuses everything.
bool JQNetworkProcessor::checkKeyValue(const QString &key, const QVariantList &values,
                                       const QVariantMap &received, QVariantMap &send)
{
    if (!checkKeysExist({key}, received, send)) {
        return false;
    }
    const QVariant value = received.value(key);
    if (value.isNull()) {
        send[QStringLiteral("succeed")] = false;
        send[QStringLiteral("message")] = QStringLiteral("error: %1 is null").arg(key);
        return false;
    }
    QStringList expected;
    for (const QVariant &candidate : values) {
        if (value == candidate) {
            return true;
        }
        expected << candidate.toString();
    }
    send[QStringLiteral("succeed")] = false;
    send[QStringLiteral("message")] =
        QStringLiteral("error: %1 not match, expected: ").arg(key) + expected.join(QLatin1Char('/'));
    return false;
}

// Enters the processor under each of its actions; a name already taken stays with the processor
// that had it first. The call to availableSlots() also builds the processor's own handler table,
// without which dispatch would find nothing. The processor must not be null.
void JQNetworkProcessor::addActions(const QPointer<JQNetworkProcessor> &processor,
                                    ActionProcessors &processors, const char *owner)
{
    int stored = 0;
    const QSet<QString> names = processor->availableSlots();
    for (const QString &name : names) {
        if (processors.contains(name)) {
            qCDebug(lcLan).noquote() << owner << "double register:" << name;
            continue;
        }
        processors.insert(name, processor);
        ++stored;
    }
    // This is also reached when all its names were already taken, not just when it has no usable
    // slots.
    if (stored == 0)
        qCDebug(lcLan).noquote() << owner << "no available slots in processor:"
                                 << processor->metaObject()->className();
}

// The result points into `processors`, so it holds only while that map is unchanged. Null means
// that the package has no action or none that is registered. The QPointer behind it can still be
// null if its processor has been destroyed, which dispatch() tests.
const QPointer<JQNetworkProcessor> *JQNetworkProcessor::actionProcessor(const ActionProcessors &processors,
                                                                        const JQNetworkPackage &package,
                                                                        const char *owner)
{
    const QString name = package.targetActionFlag();
    if (name.isEmpty()) {
        qCDebug(lcLan).noquote() << owner << "processor is enable, but package targetActionFlag is empty";
        return nullptr;
    }
    const auto processor = processors.constFind(name);
    if (processor == processors.constEnd()) {
        qCDebug(lcLan).noquote() << owner << "processor is enable, but package targetActionFlag not match:"
                                 << lanlog::peerName(name);
        return nullptr;
    }
    return &*processor;
}

void JQNetworkProcessor::dispatch(const QPointer<JQNetworkProcessor> &processor,
                                  const QPointer<JQNetworkConnect> &connect,
                                  const QSharedPointer<JQNetworkPackage> &package, const char *owner)
{
    if (!processor) {
        qCDebug(lcLan).noquote() << owner << "processor is null";
        return;
    }
    // The result can be dropped, because onPackageReceived() logs why it returned false.
    processor->onPackageReceived(connect, package);
}
