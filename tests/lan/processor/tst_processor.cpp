// Action reflection and dispatch of JQNetworkProcessor, with a socketless connection that records
// every reply byte.
#include "testhome.h"

#include "lan/network/jqnetworkprocessor.h"
#include "lantestsupport.h"

#include <QTemporaryDir>

// Checks which slots JQNetworkProcessor turns into actions, how it calls them and what goes back,
// byte for byte. Two processors offer slots of accepted and odd shapes; request() builds a package
// and parses it back from its bytes, onPackageReceived() hands it to a slot, and Wire collects
// what the connection writes, to be compared raw or through readReply(). The thread that
// dispatches has to be named with setDispatchThreads() first, or the package is dropped. Tests
// that dispatch on this processor call availableSlots() beforehand, so that its log line about
// deleteLater comes at a known point.
class ReplyProcessor : public JQNetworkProcessor
{
    Q_OBJECT

public:
    // The list and the slots differ on purpose: deleteLater is listed but gets refused, although
    // QObject has a slot of that name, and notListed is a slot that is missing from the list.
    explicit ReplyProcessor(bool queueToObjectThread = false)
        : JQNetworkProcessor({"echo", "echoMap", "emptyMap", "emptyBytes", "emptyFile", "appended",
                              "unnamedFirst", "fifthParameter", "whereAmI", "fileBack", "silent",
                              "deleteLater"},
                             queueToObjectThread)
    {
    }

    // Read by fileBack() when it runs, so a test sets it before sending the request.
    QString filePath;
    // Both are written by whereAmI() on whichever thread runs it; a test reads them after
    // onPackageReceived() has returned.
    QPointer<JQNetworkConnect> seenConnect;
    QThread *seenThread = nullptr;

public slots:
    void echo(const QByteArray &received, QByteArray &send) { send = received; }
    void echoMap(const QVariantMap &received, QVariantMap &send) { send = received; }
    // Leaves the map untouched, to show what a map slot answers by default: {}.
    void emptyMap(const QVariantMap &received, QVariantMap &send)
    {
        Q_UNUSED(received)
        Q_UNUSED(send)
    }
    void emptyBytes(const QByteArray &received, QByteArray &send)
    {
        Q_UNUSED(received)
        Q_UNUSED(send)
    }
    // A default QFileInfo names no file, and then no reply goes out at all, unlike the empty map
    // and the empty bytes.
    void emptyFile(const QByteArray &received, QFileInfo &send)
    {
        Q_UNUSED(received)
        Q_UNUSED(send)
    }
    // The form with extra data in both directions. The added "seen" shows that the reply carries
    // the map the slot filled and not just the request's own.
    void appended(const QByteArray &received, QByteArray &send, const QVariantMap &receivedAppend,
                  QVariantMap &sendAppend)
    {
        send = received;
        sendAppend = receivedAppend;
        sendAppend["seen"] = true;
    }
    // Accepted as an action, but its invocation fails, so "ran" must not turn up in a reply.
    void unnamedFirst(const QVariantMap &, QVariantMap &send) { send["ran"] = true; }
    void fifthParameter(const QByteArray &received, QByteArray &send, const QVariantMap &receivedAppend,
                        QVariantMap &sendAppend, int extra)
    {
        Q_UNUSED(received)
        Q_UNUSED(receivedAppend)
        Q_UNUSED(sendAppend)
        Q_UNUSED(extra)
        send = "ran";
    }
    void whereAmI(const QByteArray &received, QByteArray &send)
    {
        Q_UNUSED(received)
        seenConnect = currentThreadConnect();
        seenThread = QThread::currentThread();
        send = "here";
    }
    void fileBack(const QByteArray &received, QFileInfo &send)
    {
        Q_UNUSED(received)
        send = QFileInfo(filePath);
    }
    // With no send parameter there is nothing to answer from, so the requester gets no reply.
    void silent(const QByteArray &received) { Q_UNUSED(received) }
    // Has the same shape as echo(); only its absence from the constructor's list keeps it from
    // being an action.
    void notListed(const QByteArray &received, QByteArray &send) { send = received; }
};

// Slots that the reflection refuses, each with its log line.
class RefusedProcessor : public JQNetworkProcessor
{
    Q_OBJECT

public:
    // "missing" has no slot at all, and "ok" is the one name here that passes without a log line.
    RefusedProcessor() : JQNetworkProcessor({"mapNamedData", "overloaded", "missing", "ok"}) {}

public slots:
    // Refused for the parameter's name: the reflection wants "received" where this says "data".
    // Names of slot parameters therefore count, and renaming one can lose an action.
    void mapNamedData(const QVariantMap &data, QVariantMap &send) { send = data; }
    // Must stay declared before the map overload, since the first one keeps the name.
    void overloaded(const QByteArray &received, QByteArray &send) { send = received; }
    void overloaded(const QVariantMap &received, QVariantMap &send) { send = received; }
    void ok(const QByteArray &received, QByteArray &send) { send = received; }
};

namespace
{

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Goes through bytes and back, so the processor gets a package parsed from a buffer, as one from a
// socket would be. Only the first package is used, so the payload has to be small enough to fit in
// one.
QSharedPointer<JQNetworkPackage> request(const QString &action, const QByteArray &payload,
                                         const QVariantMap &appendData = {}, qint32 randomFlag = 1)
{
    QByteArray bytes =
        JQNetworkPackage::createPackagesFromPayloadData(action, payload, appendData, randomFlag, -1, false)
            .first()
            ->toByteArray();
    return JQNetworkPackage::takePackageFromBuffer(bytes);
}

QSharedPointer<JQNetworkPackage> readReply(const QByteArray &bytes)
{
    // Works on a copy, so the caller's recorded bytes stay whole. Bytes that do not yet make a
    // full package give a null pointer.
    QByteArray buffer = bytes;
    if (JQNetworkPackage::bytesMissingForPackage(buffer) != 0) {
        return {};
    }
    return JQNetworkPackage::takePackageFromBuffer(buffer);
}

struct Wire {
    QByteArray written;
    QSharedPointer<JQNetworkConnect> connect;

    Wire()
    {
        auto settings = QSharedPointer<JQNetworkConnectSettings>::create();
        // A range far away from the flags the requests use, 1 and 77, so a reply that carries one
        // of those must have taken it from its request.
        settings->randomFlagMinimum = 1000000000;
        settings->randomFlagMaximum = 1999999999;
        settings->packageSendingCallback = [](const QPointer<JQNetworkConnect> &, const qint32 &,
                                              const qint64 &, const qint64 &, const qint64 &) {};
        // The callback holds this object's address, so a Wire must not be copied or moved while
        // its connection can still write.
        connect = JQNetworkConnect::createSocketlessConnect(
            settings, [this](const QByteArray &bytes) { written += bytes; });
    }
};

} // namespace

class ProcessorTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyListedSlotsBecomeActions();
    void refusedSlotsAreLogged();
    // QtTest calls the _data() function first and then runs replies() once for each row.
    void replies_data();
    void replies();
    void emptyFileHolderSendsNothing();
    void slotsWithoutSendNeverAnswer();
    void currentThreadConnectDuringAndOutsideDispatch();
    void undeclaredThreadDropsThePackage();
    void slotRunsOnItsObjectsThreadWhenQueued();
    void checkFunctions_data();
    void checkFunctions();
};

void ProcessorTest::onlyListedSlotsBecomeActions()
{
    ReplyProcessor processor;
    // An expected message that never comes fails the test, so these calls check the log as well as
    // keep it quiet.
    QTest::ignoreMessage(QtDebugMsg, "JQNetworkProcessor::availableSlots: no slot for action: deleteLater");
    const QSet<QString> actions = processor.availableSlots();
    // Eleven of the twelve listed names. unnamedFirst and fifthParameter are in the set too: their
    // signatures fail only once they are invoked.
    QCOMPARE(actions, (QSet<QString>{"echo", "echoMap", "emptyMap", "emptyBytes", "emptyFile", "appended",
                                     "unnamedFirst", "fifthParameter", "whereAmI", "fileBack", "silent"}));
    QVERIFY(!actions.contains("notListed"));
    // Built once: a second call logs nothing and gives the same set.
    QCOMPARE(processor.availableSlots(), actions);
}

void ProcessorTest::refusedSlotsAreLogged()
{
    RefusedProcessor processor;
    QTest::ignoreMessage(QtDebugMsg, "JQNetworkProcessor::availableSlots: Unknow argument: QVariantMap:data");
    QTest::ignoreMessage(QtDebugMsg, "JQNetworkProcessor::availableSlots: same name slot: overloaded");
    QTest::ignoreMessage(QtDebugMsg, "JQNetworkProcessor::availableSlots: no slot for action: missing");
    // A doubled name is logged but stays an action; the wrongly named parameter and the missing
    // slot drop out.
    QCOMPARE(processor.availableSlots(), (QSet<QString>{"overloaded", "ok"}));

    // The first overload in declaration order keeps the name: it takes bytes.
    Wire wire;
    processor.setDispatchThreads({QThread::currentThread()});
    // The map overload would have turned this payload into {}, so getting the same text back
    // proves that the bytes overload ran.
    QVERIFY(processor.onPackageReceived(wire.connect.data(), request("overloaded", "not json")));
    QCOMPARE(readReply(wire.written)->payloadData(), QByteArray("not json"));
}

void ProcessorTest::replies_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QVariantMap>("appendData");
    // The complete reply, header included, so a change to the package format shows up in every
    // row.
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("emptyMap answers {}")
        << "emptyMap" << QByteArray() << QVariantMap()
        << hex("7D 01 01 00 00 00 01 FF FF FF FF FF FF FF FF 01 02 00 00 00 02 00 00 00 7B 7D");
    // The request's "x" must not come back: the slot left its holder empty.
    QTest::newRow("emptyBytes answers the header alone")
        << "emptyBytes" << QByteArray("x") << QVariantMap()
        << hex("7D 01 01 00 00 00 01 FF FF FF FF FF FF FF FF 01 FF FF FF FF FF FF FF FF");
    QTest::newRow("a payload that is no JSON object reaches a map slot as {}")
        << "echoMap" << QByteArray("[1,2]") << QVariantMap()
        << hex("7D 01 01 00 00 00 01 FF FF FF FF FF FF FF FF 01 02 00 00 00 02 00 00 00 7B 7D");
    // The keys come back sorted and the spaces are gone, which leaves 15 bytes, the 0F in the
    // header.
    QTest::newRow("a map goes back as compact JSON")
        << "echoMap" << QByteArray(R"({"b": 2, "a": "x"})") << QVariantMap()
        << hex("7D 01 01 00 00 00 01 FF FF FF FF FF FF FF FF 01 0F 00 00 00 0F 00 00 00") +
               R"({"a":"x","b":2})";

    const QByteArray appendedMeta = R"({"appendData":{"k":1,"seen":true},"targetActionFlag":""})";
    // Ties the text to the two 38 sizes in the row below: 0x38 is 56, the length of this JSON.
    // When the metadata changes, all three have to follow.
    QCOMPARE(appendedMeta.size(), 0x38);
    QTest::newRow("extra data in and out")
        << "appended" << QByteArray("p") << QVariantMap{{"k", 1}}
        << hex("7D 01 01 00 00 00 01 38 00 00 00 38 00 00 00 01 01 00 00 00 01 00 00 00") + appendedMeta +
               "p";
    // An unnamed first parameter, or a fifth one, makes every invocation fail: the reply comes from the
    // empty send holder.
    QTest::newRow("unnamed first parameter")
        << "unnamedFirst" << QByteArray("{}") << QVariantMap()
        << hex("7D 01 01 00 00 00 01 FF FF FF FF FF FF FF FF 01 02 00 00 00 02 00 00 00 7B 7D");
    QTest::newRow("fifth parameter")
        << "fifthParameter" << QByteArray("x") << QVariantMap()
        << hex("7D 01 01 00 00 00 01 FF FF FF FF FF FF FF FF 01 FF FF FF FF FF FF FF "
               "FF");
}

void ProcessorTest::replies()
{
    QFETCH(QString, action);
    QFETCH(QByteArray, payload);
    QFETCH(QVariantMap, appendData);
    QFETCH(QByteArray, expected);

    ReplyProcessor processor;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("no slot for action: deleteLater"));
    processor.availableSlots();
    processor.setDispatchThreads({QThread::currentThread()});
    // These two invocations fail and log it, yet the reply still goes out and the dispatch still
    // returns true.
    if (action == "unnamedFirst" || action == "fifthParameter") {
        QTest::ignoreMessage(
            QtDebugMsg, qPrintable("JQNetworkProcessor::availableSlots: invokeMethod slot error: " + action));
    }
    Wire wire;
    QVERIFY(processor.onPackageReceived(wire.connect.data(), request(action, payload, appendData)));
    // Compared as spaced hex, so that a failure prints readable bytes.
    QCOMPARE(wire.written.toHex(' '), expected.toHex(' '));
}

void ProcessorTest::emptyFileHolderSendsNothing()
{
    ReplyProcessor processor;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("no slot for action: deleteLater"));
    processor.availableSlots();
    processor.setDispatchThreads({QThread::currentThread()});
    Wire wire;
    // The message ends after the colon because an empty QFileInfo has no path to print.
    QTest::ignoreMessage(QtDebugMsg, "JQNetworkProcessor::availableSlots: current fileinfo is not file: ");
    // The result tells that the package was dispatched to a slot, not that a reply was sent: here
    // it is true and nothing is written.
    QVERIFY(processor.onPackageReceived(wire.connect.data(), request("emptyFile", "x")));
    QVERIFY(wire.written.isEmpty());

    // A named regular file goes back as a file reply with the request's randomFlag.
    QTemporaryDir dir;
    processor.filePath = dir.filePath("back.txt");
    QFile file(processor.filePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("content");
    // Closing flushes the content to the file before the reply reads it.
    file.close();
    QVERIFY(processor.onPackageReceived(wire.connect.data(), request("fileBack", "x", {}, 77)));
    // The earlier request wrote nothing, so the recorded bytes begin with this reply.
    const auto reply = readReply(wire.written);
    QVERIFY(reply);
    QCOMPARE(int(reply->packageFlag()), int(JQNetworkPackage::FileTransport));
    QCOMPARE(reply->randomFlag(), 77);
    QCOMPARE(reply->fileName(), QString("back.txt"));
    QCOMPARE(reply->payloadData(), QByteArray("content"));
}

void ProcessorTest::slotsWithoutSendNeverAnswer()
{
    ReplyProcessor processor;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("no slot for action: deleteLater"));
    processor.availableSlots();
    processor.setDispatchThreads({QThread::currentThread()});
    Wire wire;
    QVERIFY(processor.onPackageReceived(wire.connect.data(), request("silent", "x")));
    QVERIFY(wire.written.isEmpty());

    QTest::ignoreMessage(QtDebugMsg,
                         "JQNetworkProcessor::onPackageReceived: expectation targetActionFlag: notListed");
    // Here the result is false, since no action has that name. A real slot left off the list and a
    // listed name that was refused are turned away alike.
    QVERIFY(!processor.onPackageReceived(wire.connect.data(), request("notListed", "x")));
    QTest::ignoreMessage(QtDebugMsg,
                         "JQNetworkProcessor::onPackageReceived: expectation targetActionFlag: deleteLater");
    QVERIFY(!processor.onPackageReceived(wire.connect.data(), request("deleteLater", "x")));
    QVERIFY(wire.written.isEmpty());
}

void ProcessorTest::currentThreadConnectDuringAndOutsideDispatch()
{
    ReplyProcessor processor;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("no slot for action: deleteLater"));
    processor.availableSlots();
    processor.setDispatchThreads({QThread::currentThread()});
    Wire wire;
    QVERIFY(processor.onPackageReceived(wire.connect.data(), request("whereAmI", "")));
    QCOMPARE(processor.seenConnect.data(), wire.connect.data());
    // The connection is known only while a slot is being dispatched. This thread is a declared
    // one, so the null result comes without the log line that an undeclared thread causes.
    QVERIFY(processor.currentThreadConnect().isNull());
}

void ProcessorTest::undeclaredThreadDropsThePackage()
{
    ReplyProcessor processor;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("no slot for action: deleteLater"));
    processor.availableSlots();
    // No call to setDispatchThreads() comes before this, which is the point of the test: even a
    // known action is then dropped and logged, and nothing is sent.
    Wire wire;
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression("^JQNetworkProcessor::onPackageReceived: expectation thread:"));
    QVERIFY(!processor.onPackageReceived(wire.connect.data(), request("echo", "x")));
    QTest::ignoreMessage(
        QtDebugMsg, QRegularExpression("^JQNetworkProcessor::currentThreadConnect: expectation thread:"));
    QVERIFY(processor.currentThreadConnect().isNull());
    QVERIFY(wire.written.isEmpty());
}

void ProcessorTest::slotRunsOnItsObjectsThreadWhenQueued()
{
    // The slot runs on the thread that owns the processor; the reply is formed after it returned.
    QThread owner;
    owner.start();
    // On the heap and without a parent, because it moves to another thread and has to be deleted
    // there.
    auto *processor = new ReplyProcessor(true);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("no slot for action: deleteLater"));
    processor->availableSlots();
    processor->setDispatchThreads({QThread::currentThread()});
    // Comes after the set-up calls, which run while the processor still belongs to this thread; an
    // object can only be moved away by the thread it lives on.
    processor->moveToThread(&owner);
    Wire wire;
    // The owner's thread is no dispatch thread: the slot cannot learn its connection there.
    QTest::ignoreMessage(
        QtDebugMsg, QRegularExpression("^JQNetworkProcessor::currentThreadConnect: expectation thread:"));
    QVERIFY(processor->onPackageReceived(wire.connect.data(), request("whereAmI", "")));
    // Can be read without waiting: onPackageReceived() returns only after the slot has run on the
    // other thread and the reply has been written.
    QCOMPARE(processor->seenThread, &owner);
    const auto reply = readReply(wire.written);
    QVERIFY(reply);
    QCOMPARE(reply->payloadData(), QByteArray("here"));
    // Deletes the processor on the thread that owns it and blocks until that is done. It needs
    // that thread's event loop, so it must come before quit().
    QMetaObject::invokeMethod(
        processor, [processor]() { delete processor; }, Qt::BlockingQueuedConnection);
    owner.quit();
    // A wait with a limit, so a thread that does not stop fails the test instead of hanging it.
    QTRY_VERIFY_WITH_TIMEOUT(owner.isFinished(), 10000);
    owner.wait();
}

void ProcessorTest::checkFunctions_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QVariantMap>("received");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QString>("message");

    // Also holds a zero, an empty and a null value under keys that no check asks for; they must
    // not disturb the result.
    const QVariantMap full{{"a", 1},    {"b", "text"}, {"mode", 3},
                           {"zero", 0}, {"empty", ""}, {"null", QVariant()}};
    QTest::newRow("exist") << "exist" << full << true << "";
    QTest::newRow("exist, missing") << "exist" << QVariantMap{{"a", 1}} << false << "error: b not contains";
    // The text "5" counts as non-zero, so values need not be stored as numbers.
    QTest::newRow("non-zero") << "nonZero" << QVariantMap{{"a", 1}, {"b", "5"}} << true << "";
    QTest::newRow("non-zero, zero") << "nonZero" << QVariantMap{{"a", 0}, {"b", 1}} << false
                                    << "error: a is 0";
    QTest::newRow("not empty") << "notEmpty" << full << true << "";
    QTest::newRow("not empty, empty")
        << "notEmpty" << QVariantMap{{"a", "x"}, {"b", ""}} << false << "error: b is empty";
    QTest::newRow("value matches") << "value" << QVariantMap{{"mode", 2}} << true << "";
    // The message lists the allowed values joined by a slash: {1, 2} becomes 1/2.
    QTest::newRow("value mode 3 against 1 and 2")
        << "value" << full << false << "error: mode not match, expected: 1/2";
    // A key that is absent and a key with a null value fail with different messages.
    QTest::newRow("value missing") << "value" << QVariantMap() << false << "error: mode not contains";
    QTest::newRow("value null") << "value" << QVariantMap{{"mode", QVariant()}} << false
                                << "error: mode is null";
}

void ProcessorTest::checkFunctions()
{
    QFETCH(QString, function);
    QFETCH(QVariantMap, received);
    QFETCH(bool, passes);
    QFETCH(QString, message);

    QVariantMap send;
    bool result = false;
    if (function == "exist") {
        result = JQNetworkProcessor::checkKeysExist({"a", "b"}, received, send);
    } else if (function == "nonZero") {
        result = JQNetworkProcessor::checkKeysNonZero({"a", "b"}, received, send);
    } else if (function == "notEmpty") {
        result = JQNetworkProcessor::checkKeysNotEmpty({"a", "b"}, received, send);
    } else {
        // Takes the rows named "value"; a misspelt function name in a row would land here as well.
        result = JQNetworkProcessor::checkKeyValue("mode", {1, 2}, received, send);
    }
    QCOMPARE(result, passes);
    if (passes) {
        QVERIFY(send.isEmpty()); // success never writes "succeed"
    } else {
        // Compares the whole map, so a failed check must write exactly these two entries.
        QCOMPARE(send, (QVariantMap{{"succeed", false}, {"message", message}}));
    }
}

ORVANE_TEST_MAIN(ProcessorTest)
#include "tst_processor.moc"
