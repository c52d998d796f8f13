// A file fetched between two probes: the owner (127.0.0.2) offers a set, the reader (127.0.0.3) asks for
// one file and drains its pair's buffer. Each probe has a home of its own for its received files.
#include "clipboardprobe.h"
#include "testhome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTest>

#include <sys/stat.h>

namespace
{

constexpr qint64 mib = 1024 * 1024;

// Each port has its own folder below the home, so files received through one pair never mix with
// those of another.
QString receivedFolder(const QString &home, int port)
{
    return QStringLiteral("%1/.cache/Tolvo/Orvane/KClipboardTemp/%2").arg(home).arg(port);
}

// lstat looks at a link itself and not at its target. A missing path gives -1, which no expected
// mode equals, and the mask keeps the set-id and sticky bits, so a stray one also fails the
// comparison.
int modeOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

} // namespace

class FileTransferTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void requiredFileIsDrainedWhole();
    void rearmingTakesOnlyTheNewFile();
    void heldPushIsAbortedWhileMessagesFlow();
    void plantedLinkStopsThatFileServer();
    void refusedPeerIsClosedUnanswered();

private:
    // Starts both probes (reader options added) and has the owner offer X and Y to the reader.
    bool startPair(const QStringList &readerOptions = {});
    // Adds the new error output to log and counts in the whole of it, so the result is the total
    // since cleanup last emptied the log.
    qint64 countInLog(lantest::EventProcess &probe, QByteArray *log, const QByteArray &text);

    // The folders and both source files are made once and shared by all tests. Files received by
    // one test are still there in the next, hence the different out- names.
    QString temp_;
    QString ownerHome_;
    QString readerHome_;
    QString x_;
    QString y_;
    // Declared before the probes, so it is destroyed after them and their display outlives them.
    orvane::test::PrivateXServer display_;
    std::unique_ptr<lantest::EventProcess> owner_;
    std::unique_ptr<lantest::EventProcess> reader_;
    QByteArray ownerLog_;
    QByteArray readerLog_;
};

void FileTransferTest::initTestCase()
{
    temp_ = lantest::useTempBesideHome();
    ownerHome_ = temp_ + "/owner";
    readerHome_ = temp_ + "/reader";
    QVERIFY(QDir().mkpath(ownerHome_ + "/files/sub"));
    QVERIFY(QDir().mkpath(readerHome_));
    x_ = ownerHome_ + "/files/x.bin";
    y_ = ownerHome_ + "/files/y.bin";
    // 20 MiB is far more than the 4 MiB mark used in the held push test. Y, at 3 * 1048576 + 17 =
    // 3145745 bytes, stays below that mark and ends off any round block size.
    QVERIFY(lantest::writeRandomFile(x_, 20 * mib, 1));
    QVERIFY(lantest::writeRandomFile(y_, 3 * mib + 17, 2));
    QVERIFY(display_.start({"-screen", "0", "640x480x24"}));
    // Pairing happens once for every home, including the planted one that a later test fills.
    sharingtest::pairComputers({ownerHome_, readerHome_, temp_ + "/planted", "peer"});
}

// Qt Test calls this after each test, also after a failed one. The next test starts probes on the
// same addresses, and stale logs would upset the checks that expect a count of exactly 1.
void FileTransferTest::cleanup()
{
    reader_.reset();
    owner_.reset();
    ownerLog_.clear();
    readerLog_.clear();
}

bool FileTransferTest::startPair(const QStringList &readerOptions)
{
    owner_ = sharingtest::startClipboardProbe(display_.display(),
                                              {"--listen", "127.0.0.2", "--peer", "127.0.0.3"}, ownerHome_);
    reader_ = sharingtest::startClipboardProbe(
        display_.display(), QStringList{"--listen", "127.0.0.3", "--peer", "127.0.0.2"} + readerOptions,
        readerHome_);
    if (!owner_ || !reader_) {
        return false;
    }
    owner_->writeLine("files " + ownerHome_ + "/files/sub " + x_ + " " + y_);
    const QJsonObject set = reader_->waitForEvent("receivedFiles", 30000);
    // Three entries: the empty folder sub, X and Y. If the event doesn't come in time, the missing
    // keys give an empty array and the result is false.
    return set.value("set").toObject().value("list").toArray().size() == 3;
}

qint64 FileTransferTest::countInLog(lantest::EventProcess &probe, QByteArray *log, const QByteArray &text)
{
    probe.events(); // let the event loop read the pipes
    *log += probe.standardError();
    return log->count(text);
}

void FileTransferTest::requiredFileIsDrainedWhole()
{
    QVERIFY(startPair());
    reader_->writeLine("require 0 " + x_);
    // The length asked for is X's full size, so the hash of the drained bytes can be compared with
    // that of the file.
    reader_->writeLine("drain 0 " + temp_ + "/out-x " + QString::number(20 * mib));
    const QJsonObject drained = reader_->waitForEvent("drained", 120000);
    QCOMPARE(drained.value("sha256").toString(), lantest::sha256OfFile(x_));
    const QString copy = receivedFolder(readerHome_, 34333) + "/x.bin";
    // The copy on disk is separate from the drained buffer and may be finished later, so its hash
    // is polled.
    QTRY_COMPARE_WITH_TIMEOUT(lantest::sha256OfFile(copy), lantest::sha256OfFile(x_), 30000);
    for (const char *level : {"/.cache/Tolvo", "/.cache/Tolvo/Orvane", "/.cache/Tolvo/Orvane/KClipboardTemp",
                              "/.cache/Tolvo/Orvane/KClipboardTemp/34333"}) {
        // Every level must be closed to other users, not just the last one.
        QCOMPARE(modeOf(readerHome_ + level), 0700);
    }
}

void FileTransferTest::rearmingTakesOnlyTheNewFile()
{
    QVERIFY(startPair());
    const QString folder = receivedFolder(readerHome_, 34333);
    // A subfolder and, on the next line, an empty x.bin are put in place beforehand: arming a
    // request must remove old files but leave folders alone.
    QVERIFY(QDir().mkpath(folder + "/kept"));
    QVERIFY(QFile(folder + "/x.bin").open(QIODevice::WriteOnly));
    reader_->writeLine("require 0 " + x_);
    // Arms the same pair again before anything was drained, so Y replaces X and the drain below
    // must yield Y's bytes alone.
    reader_->writeLine("require 0 " + y_);
    reader_->writeLine("drain 0 " + temp_ + "/out-y " + QString::number(QFileInfo(y_).size()));
    const QJsonObject drained = reader_->waitForEvent("drained", 120000);
    QCOMPARE(drained.value("sha256").toString(), lantest::sha256OfFile(y_));
    // X's push was turned away: the owner's sender is free again and X is not beside Y.
    QTRY_VERIFY_WITH_TIMEOUT(countInLog(*owner_, &ownerLog_, "[Error] sendFileData fail") >= 1, 30000);
    QTRY_VERIFY(QFileInfo::exists(folder + "/y.bin"));
    QVERIFY(!QFileInfo::exists(folder + "/x.bin"));
    QVERIFY(QFileInfo(folder + "/kept").isDir());
}

void FileTransferTest::heldPushIsAbortedWhileMessagesFlow()
{
    // The mark is 4 MiB and a push may be held for 2 s. The drain below stops after 1 MiB of X's
    // 20, so the buffer fills past the mark and the push has to wait.
    QVERIFY(startPair({"--high-water", "4194304", "--hold-ms", "2000"}));
    reader_->writeLine("require 0 " + x_);
    reader_->writeLine("drain 0 " + temp_ + "/out-held " + QString::number(20 * mib) +
                       " --stop-after 1048576");
    QVERIFY(!reader_->waitForEvent("drainStopped", 60000).isEmpty());

    // The reader's messages still reach the owner while its push waits.
    for (int i = 0; i < 8; ++i) {
        reader_->writeLine(QStringLiteral("text held %1").arg(i));
    }
    // Each text goes out on its own request, so they may land in any order; none may be missing.
    QStringList expected, received;
    for (int i = 0; i < 8; ++i) {
        expected << QStringLiteral("held %1").arg(i);
        received << owner_->waitForEvent("receivedText", 10000).value("text").toString();
    }
    // Sorting text matches the counting order only while the numbers have one digit; "held 10"
    // would land before "held 2". A text that never came leaves an empty string and fails the
    // comparison.
    received.sort();
    QCOMPARE(received, expected);

    QTRY_VERIFY_WITH_TIMEOUT(countInLog(*reader_, &readerLog_, "transfer aborted, buffer full") == 1, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(countInLog(*owner_, &ownerLog_, "[Error] sendFileData fail"), 1, 15000);
    // Asked only after both sides have logged the abort, since the buffer must be empty by then.
    reader_->writeLine("status");
    const QJsonObject status = reader_->waitForEvent("status", 5000);
    const double peak = status.value("maxBuffered").toArray().at(0).toDouble();
    // The buffer must have passed the mark, or nothing was held, but by no more than 1 MiB.
    QVERIFY2(peak > 4 * mib && peak <= 5 * mib, qPrintable(QString::number(peak)));
    QCOMPARE(status.value("buffered").toArray().at(0).toDouble(), 0.0);

    // The owner serves the next request.
    reader_->writeLine("require 0 " + y_);
    reader_->writeLine("drain 0 " + temp_ + "/out-next " + QString::number(QFileInfo(y_).size()));
    QCOMPARE(reader_->waitForEvent("drained", 60000).value("sha256").toString(), lantest::sha256OfFile(y_));
    // Still the one failure from X: sending Y added none.
    QCOMPARE(countInLog(*owner_, &ownerLog_, "[Error] sendFileData fail"), 1);
}

void FileTransferTest::plantedLinkStopsThatFileServer()
{
    const QString home = temp_ + "/planted";
    const QString elsewhere = temp_ + "/elsewhere";
    QVERIFY(QDir().mkpath(home + "/.cache/Tolvo/Orvane/KClipboardTemp"));
    QVERIFY(QDir().mkpath(elsewhere));
    // The link takes the place of the folder for port 34334 and must be there before the probe
    // starts, as the folders are checked when the servers begin.
    QVERIFY(QFile::link(elsewhere, receivedFolder(home, 34334)));
    QJsonObject begin;
    reader_ = sharingtest::startClipboardProbe(display_.display(), {"--listen", "127.0.0.3"}, home, &begin);
    QVERIFY(reader_);
    // Only the second server refuses to start; its neighbours are not affected.
    QCOMPARE(begin.value("fileServers").toArray(), (QJsonArray{true, false, true}));
    QTRY_COMPARE(countInLog(*reader_, &readerLog_, "[FileServer] MyServer: begin fail"), 1);
    // Nothing may have been written through the link.
    QVERIFY(QDir(elsewhere).isEmpty());
}

void FileTransferTest::refusedPeerIsClosedUnanswered()
{
    owner_ = sharingtest::startClipboardProbe(display_.display(),
                                              {"--listen", "127.0.0.2", "--allow", "127.0.0.9"}, ownerHome_);
    QVERIFY(owner_);
    // A paired computer, but from an address the filter refuses.
    auto peer = lantest::startPeer(QStringList{"clip", "SetClipboardToText", "--connect", "127.0.0.2:33333",
                                               "--bind", "127.0.0.3", "--text", "x", "--timeout", "10"} +
                                   sharingtest::peerTls());
    QVERIFY(peer->waitForFinished(30000));
    // No reply alone could also mean a slow owner, so the closed event is required too, and the
    // owner must not have reported the text.
    QVERIFY(peer->eventsNamed("reply").isEmpty());
    QVERIFY(!peer->eventsNamed("closed").isEmpty());
    QVERIFY(owner_->eventsNamed("receivedText").isEmpty());
}

ORVANE_TEST_MAIN(FileTransferTest)
#include "tst_filetransfer.moc"
