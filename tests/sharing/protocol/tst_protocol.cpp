// The clipboard actions between the probe (127.0.0.2) and the Python peer: what each payload does to the
// probe's clipboard and what it answers, and which file requests start a push.
#include "clipboardprobe.h"
#include "lan/probe/procstatus.h"
#include "testhome.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

#include <zlib.h>

using sharingtest::clip;

namespace
{

// Replies are compared as whole strings, so the key order and the lack of spaces count here as
// much as the values do.
const QString succeed = QStringLiteral(R"({"message":"","succeed":true})");

// The message goes in unescaped, so it must hold no quote or backslash, or the result is not the
// JSON text a reply would carry.
QString failure(const QString &message)
{
    return QStringLiteral(R"({"message":"%1","succeed":false})").arg(message);
}

// A PNG chunk is length, type, data and checksum. The length counts the data alone, while the
// checksum covers the type and the data, so the two are taken from different arrays.
QByteArray pngChunk(const char *type, const QByteArray &data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    const QByteArray body = QByteArray(type) + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(
        quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))), crc.data());
    return chunk + body + crc;
}

// A valid PNG start that announces width x height RGBA pixels and holds almost none of them.
QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    // The header's 13 bytes are width, height, then five single bytes: 8 bits a channel, colour
    // type 6 for RGBA, and three zeros for the standard compression and filter and no interlacing.
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(width, ihdr.data());
    qToBigEndian<quint32>(height, ihdr.data() + 4);
    ihdr[8] = 8;
    ihdr[9] = 6;
    // qCompress puts a four-byte length of its own before the zlib stream. A PNG decoder expects
    // the bare stream, so those four bytes are cut off.
    QByteArray idat = qCompress(QByteArray(64, '\0')).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) + pngChunk("IDAT", idat) +
           pngChunk("IEND", {});
}

// Random colours hardly compress, so the PNG of a 1024 x 768 image stays above 2 MiB and has to
// travel in several pieces. The fixed seed gives the same picture on each run.
QImage noiseImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    QRandomGenerator random(43);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Full alpha keeps the colours exact if the image passes through a premultiplied
            // format, which would round those of translucent pixels.
            line[x] = random.generate() | 0xff000000u;
        }
    }
    return image;
}

// Returns the path, or an empty string when the file can't be opened or takes fewer bytes than
// given. The file is closed on return, so another process can read it by then.
QString writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    // WriteOnly truncates, so a path used again for a shorter payload keeps nothing of the longer
    // one before it.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        return QString();
    }
    return path;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they lean on it: the probe and both
// peers live through all of them, and the refusal and busy tests use the files that
// offeredFileIsPushedToTheAskerOnly creates and offers.
class ProtocolTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void textAndImages_data();
    void textAndImages();
    void hugeImageHeaderIsRefusedUndecoded();
    void fileSets_data();
    void fileSets();
    void offeredFileIsPushedToTheAskerOnly();
    void requireFileRefusals_data();
    void requireFileRefusals();
    void sixthPushIsBusy();
    void overBudgetIsAnsweredThenEnded_data();
    void overBudgetIsAnsweredThenEnded();

private:
    QString temp_;
    orvane::test::PrivateXServer x_;
    std::unique_ptr<lantest::EventProcess> probe_;
    std::unique_ptr<lantest::EventProcess> peerMessages_;
    std::unique_ptr<lantest::EventProcess> peerFiles_;
    // Both paths are empty until offeredFileIsPushedToTheAskerOnly sets them, so a later test run
    // by itself has no offered file to ask for.
    QString bigFile_;
    QString folder_;
};

void ProtocolTest::initTestCase()
{
    temp_ = lantest::useTempBesideHome();
    sharingtest::pairComputers({"probe", "peer"});
    // The X server has to be up first, because the probe is started on the display it reports.
    QVERIFY(x_.start({"-screen", "0", "640x480x24"}));
    probe_ = sharingtest::startClipboardProbe(x_.display(), {"--listen", "127.0.0.2", "--peer", "127.0.0.3"});
    QVERIFY(probe_);
    // The helper fills this in, but nothing reads it: the listen addresses already name fixed
    // ports, which the messages below repeat.
    quint16 port = 0;
    peerMessages_ = lantest::startPeerServer(
        QStringList{"--listen", "127.0.0.3:33333", "--show-payload"} + sharingtest::peerTls(), &port);
    QVERIFY(peerMessages_);
    peerFiles_ =
        lantest::startPeerServer(QStringList{"--listen", "127.0.0.3:34333"} + sharingtest::peerTls(), &port);
    QVERIFY(peerFiles_);
}

void ProtocolTest::cleanupTestCase()
{
    // The probe goes first, while its display and both peers are still there. x_ is a member and
    // outlives this call.
    probe_.reset();
    peerMessages_.reset();
    peerFiles_.reset();
}

void ProtocolTest::textAndImages_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("reply");
    // What the probe's clipboard then holds: "text:..." or "png" for the payload's own pixels; empty:
    // not read (the reply says whether it was taken).
    QTest::addColumn<QString>("clipboard");

    QImage image = noiseImage(1024, 768);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");

    // The rows build on one another: a refused row expects the clipboard the last accepted row
    // left, so "empty text" still finds "héllo". Reordering the rows or running one alone changes
    // what they find.
    QTest::newRow("text") << "SetClipboardToText" << QByteArray(R"({"text":"héllo"})") << succeed
                          << "text:héllo";
    QTest::newRow("empty text") << "SetClipboardToText" << QByteArray(R"({"text":""})")
                                << failure("text.isEmpty") << "text:héllo";
    QTest::newRow("missing text") << "SetClipboardToText" << QByteArray(R"({"txt":"x"})")
                                  << failure("text.isEmpty") << "text:héllo";
    // Its 1 MiB pieces cut it between a backslash and the quote it escapes: the piece that ends on the
    // backslash must leave the text still in its string, or the commas after the quote count as values.
    constexpr int MiB = 1024 * 1024;
    QByteArray commas = R"({"text":")";
    // The opening {"text":" is 9 bytes, so 1048576 - 1 - 9 = 1048566 commas follow it. The
    // backslash is then the last byte of the first piece and the quote the first byte of the
    // second.
    const int before = MiB - 1 - commas.size();
    commas += QByteArray(before, ',') + R"(\")" + QByteArray(64, ',') + R"("})";
    QTest::newRow("text of commas with a quote escaped across two pieces")
        << "SetClipboardToText" << commas << succeed << QString();
    QTest::newRow("3 MiB PNG") << "SetClipboardToImage" << png << succeed << "png";
    QTest::newRow("no image bytes") << "SetClipboardToImage" << QByteArray() << failure("received.isEmpty")
                                    << "png";
    QByteArray noise(100, '\0');
    // The range is counted in 32-bit words: 100 / 4 = 25 words fill the array exactly.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    QTest::newRow("random bytes") << "SetClipboardToImage" << noise << failure("image.isNull") << "png";
    QTest::newRow("device array") << "SetDeviceArray" << QByteArray("01-02") << "{}"
                                  << "png";
}

void ProtocolTest::textAndImages()
{
    QFETCH(QString, action);
    QFETCH(QByteArray, payload);
    QFETCH(QString, reply);
    QFETCH(QString, clipboard);

    // Static, because the function runs anew for each row: it carries the last accepted PNG over
    // to the refused rows, which must find that image still on the clipboard.
    static QByteArray lastPng;
    const QString file = writeFile(temp_ + "/payload", payload);
    QVERIFY(!file.isEmpty());
    QCOMPARE(clip(action, "127.0.0.3", {"--file", file}), reply);
    if (clipboard.isEmpty())
        return;
    if (clipboard.startsWith("text:")) {
        // Retried, as the new text may reach the clipboard a little after the reply. mid(5) drops
        // the "text:" mark.
        QTRY_COMPARE(QString::fromUtf8(sharingtest::xclipOut(x_.display(), "UTF8_STRING")), clipboard.mid(5));
        return;
    }
    if (reply == succeed && action == QLatin1String("SetClipboardToImage")) {
        lastPng = payload;
    }
    // Pixels are compared, not PNG bytes, since the same image can be encoded in more than one
    // way. Both sides get one format because decoding may choose another.
    const QImage expected = QImage::fromData(lastPng).convertToFormat(QImage::Format_ARGB32);
    QImage actual;
    // Until the image can be read, decoding gives a null image of size 0 x 0, so waiting for the
    // size also waits for the image itself.
    QTRY_VERIFY((actual = QImage::fromData(sharingtest::xclipOut(x_.display(), "image/png"))).size() ==
                expected.size());
    QCOMPARE(actual.convertToFormat(QImage::Format_ARGB32), expected);
}

void ProtocolTest::hugeImageHeaderIsRefusedUndecoded()
{
    // The peak never falls, so it shows even a decoding buffer that was freed before the reply.
    // Zero or less would make the difference below meaningless.
    const qint64 before = probe::peakRssKiB(probe_->processId());
    QVERIFY(before > 0);
    const QString file = writeFile(temp_ + "/huge.png", pngHeaderOnly(20000, 20000));
    QCOMPARE(clip("SetClipboardToImage", "127.0.0.3", {"--file", file}), failure("image.tooLarge"));
    QVERIFY(QImage::fromData(sharingtest::xclipOut(x_.display(), "image/png")).width() != 20000);
    const qint64 after = probe::peakRssKiB(probe_->processId());
    // Decoded, 20000 x 20000 pixels of 4 bytes would take 1,562,500 KiB, far beyond the 65,536 KiB
    // allowed here, which leaves room for ordinary growth.
    QVERIFY2(after - before < 64 * 1024, qPrintable(QStringLiteral("%1 KiB more").arg(after - before)));
}

void ProtocolTest::fileSets_data()
{
    // from is the address the message is sent from and ip the one it states. kept lists the names
    // that must be handed on, in order; when it is empty, no set may be handed on at all.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("kept");

    const QStringList good{"good.txt"};
    QTest::newRow("sender's own address") << "127.0.0.3"
                                          << "127.0.0.3" << good << succeed << good;
    QTest::newRow("a third host's address") << "127.0.0.3"
                                            << "127.0.0.9" << good << failure("ip mismatch") << QStringList();
    // A bad name costs the sender that entry, not the set: the reply is still a success and
    // good.txt still arrives.
    QTest::newRow("climbing name") << "127.0.0.3"
                                   << "127.0.0.3" << QStringList{"../evil", "good.txt"} << succeed << good;
    QTest::newRow("unsafe names") << "127.0.0.3"
                                  << "127.0.0.3"
                                  << QStringList{"..", ".", "", "a/b", "a\\b", QString(300, 'n'), "ok"}
                                  << succeed << QStringList{"ok"};
}

void ProtocolTest::fileSets()
{
    QFETCH(QString, from);
    QFETCH(QString, ip);
    QFETCH(QStringList, names);
    QFETCH(QString, reply);
    QFETCH(QStringList, kept);

    QJsonArray list;
    for (const QString &name : names) {
        list.append(QJsonObject{{"fileName", name}, {"relativePath", ""}, {"nFileSizeLow", "3"}});
    }
    // Added to every row and listed in no kept column: its name is harmless, so this entry tests
    // that a climbing relativePath is dropped too.
    list.append(QJsonObject{{"fileName", "x"}, {"relativePath", "/../up"}});
    const QJsonObject message{
        {"ip", ip}, {"port", 34333}, {"filePath", QJsonObject{{"basePath", "/home/peer"}, {"list", list}}}};
    const int before = probe_->eventsNamed("receivedFiles").size();
    QCOMPARE(clip("SetClipboardToFiles", from, {"--json", sharingtest::compact(message)}), reply);
    if (kept.isEmpty()) {
        // The server hands on what it receives in order: a device array sent next is reported after
        // any set it handed on.
        const QString array = writeFile(temp_ + "/marker", "03-04");
        QCOMPARE(clip("SetDeviceArray", from, {"--file", array}), QStringLiteral("{}"));
        QVERIFY(!probe_
                     ->waitForEvent("receivedDeviceArray", 10000,
                                    [](const QJsonObject &e) {
                                        // The event gives the bytes in hex, so "03-04" is looked
                                        // for as 30332d3034. It differs from the "01-02" that
                                        // textAndImages sends, so that earlier report can't end
                                        // this wait.
                                        return e.value("hex").toString() ==
                                               QString::fromLatin1(QByteArray("03-04").toHex());
                                    })
                     .isEmpty());
        QCOMPARE(probe_->eventsNamed("receivedFiles").size(), before);
        return;
    }
    const QJsonObject received = probe_->waitForEvent("receivedFiles", 10000);
    QCOMPARE(received.value("ip").toString(), ip);
    QStringList names2;
    for (const QJsonValue &entry : received.value("set").toObject().value("list").toArray()) {
        names2 << entry.toObject().value("fileName").toString();
    }
    QCOMPARE(names2, kept);
}

void ProtocolTest::offeredFileIsPushedToTheAskerOnly()
{
    folder_ = temp_ + "/offered";
    QVERIFY(QDir().mkpath(folder_ + "/inner"));
    bigFile_ = temp_ + "/big.bin";
    QVERIFY(lantest::writeRandomFile(bigFile_, 100LL * 1024 * 1024, 43));
    probe_->writeLine("files " + folder_ + " " + bigFile_);
    QVERIFY(!probe_->waitForEvent("sentFiles", 10000).isEmpty());

    // The condition passes over other messages this peer may have received, until the offered set
    // comes.
    const QJsonObject received = peerMessages_->waitForEvent("received", 30000, [](const QJsonObject &e) {
        return e.value("action").toString() == QLatin1String("SetClipboardToFiles");
    });
    const QString payload = received.value("payload").toString();
    const QJsonObject message = QJsonDocument::fromJson(payload.toUtf8()).object();
    // Parsing and writing the payload again must give the same text, which fixes its spacing and
    // key order as well as its values. QJsonObject keeps keys sorted, hence filePath first.
    QCOMPARE(payload, sharingtest::compact(message));
    QVERIFY(payload.startsWith(R"({"filePath":{)"));
    QCOMPARE(message.value("ip").toString(), QStringLiteral("127.0.0.2"));
    QCOMPARE(message.value("port").toInt(), 34333);

    const QString hash = lantest::sha256OfFile(bigFile_);
    // The request's ip and port say where the file is to be pushed: here to peerFiles_, at the
    // address that asks.
    QCOMPARE(clip("requireFile", "127.0.0.3",
                  {"--json",
                   sharingtest::compact({{"filePath", bigFile_}, {"ip", "127.0.0.3"}, {"port", 34333}})}),
             succeed);
    const QJsonObject pushed = peerFiles_->waitForEvent("received", 120000);
    QCOMPARE(pushed.value("kind").toString(), QStringLiteral("file"));
    QCOMPARE(pushed.value("sha256").toString(), hash);
    QCOMPARE(pushed.value("name").toString(), QStringLiteral("big.bin"));
    QByteArray log;
    // The line may come in parts, so each try appends what it reads and searches everything
    // gathered so far.
    QTRY_VERIFY_WITH_TIMEOUT((log += probe_->standardError()).contains("[Info] sendFileData"), 30000);
}

void ProtocolTest::requireFileRefusals_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("ip");

    QTest::newRow("a file never offered") << "127.0.0.3"
                                          << "/etc/passwd"
                                          << "127.0.0.3";
    QTest::newRow("the offered folder") << "127.0.0.3"
                                        << "FOLDER"
                                        << "127.0.0.3";
    // The sender was offered this file, but it names another host as the target, so from and ip
    // disagree.
    QTest::newRow("pushed to a third host") << "127.0.0.3"
                                            << "BIG"
                                            << "127.0.0.4";
    // Here from and ip agree, so a mismatch between them can't explain the refusal: this host is
    // not the one the file was offered to.
    QTest::newRow("asked by another host") << "127.0.0.4"
                                           << "BIG"
                                           << "127.0.0.4";
    // The path leads to the very file that was offered, temp_/big.bin, but is spelled differently,
    // and it must still be refused.
    QTest::newRow("climbing to the offered file") << "127.0.0.3"
                                                  << "FOLDER/../big.bin"
                                                  << "127.0.0.3";
}

void ProtocolTest::requireFileRefusals()
{
    QFETCH(QString, from);
    QFETCH(QString, path);
    QFETCH(QString, ip);
    // Without the earlier offer BIG would become an empty path, and the refusal would prove
    // nothing about offered files.
    QVERIFY(!bigFile_.isEmpty());
    path.replace("FOLDER", folder_).replace("BIG", bigFile_);

    // Counted first, so that pushes from earlier tests don't matter: the number must simply not
    // grow.
    const int pushes = probe_->eventsNamed("push").size();
    QCOMPARE(clip("requireFile", from,
                  {"--json", sharingtest::compact({{"filePath", path}, {"ip", ip}, {"port", 34333}})}),
             failure("not found file"));
    // A push is reported on the server's thread before its reply goes out.
    QCOMPARE(probe_->eventsNamed("push").size(), pushes);
}

void ProtocolTest::sixthPushIsBusy()
{
    quint16 port = 0;
    // A server of its own, on another port, can be ended to break the stalled pushes while
    // peerFiles_ stays up for the push at the end.
    auto stalling = lantest::startPeerServer(
        QStringList{"--listen", "127.0.0.3:34335", "--stall-files"} + sharingtest::peerTls(), &port);
    QVERIFY(stalling);
    const QString request =
        sharingtest::compact({{"filePath", bigFile_}, {"ip", "127.0.0.3"}, {"port", 34335}});
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(clip("requireFile", "127.0.0.3", {"--json", request}), succeed);
        // Waiting for the start makes sure this push occupies a sender before the next request.
        // After five rounds all are taken and the sixth request is told "busy".
        QVERIFY(!stalling->waitForEvent("fileStarted", 30000).isEmpty());
    }
    QCOMPARE(clip("requireFile", "127.0.0.3", {"--json", request}), failure("busy"));
    // The stalled pushes end with their connections: every sender is free again.
    stalling.reset();
    // The senders become free some time after the connections drop, so the request is repeated
    // while the answer is still "busy". It may be sent again after a success, and peerFiles_ takes
    // those pushes too.
    QTRY_VERIFY_WITH_TIMEOUT(
        clip("requireFile", "127.0.0.3",
             {"--json", sharingtest::compact(
                            {{"filePath", bigFile_}, {"ip", "127.0.0.3"}, {"port", 34333}})}) == succeed,
        30000);
}

void ProtocolTest::overBudgetIsAnsweredThenEnded_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("message");
    // The next pieces the receiver asks for before it refuses (pieces of 1 MiB).
    QTest::addColumn<int>("asked");

    constexpr int MiB = 1024 * 1024;
    // As a peer sends a set: every number as decimal text, every entry the same length, so the
    // entries stay within the message's bytes and only their count refuses them.
    const auto set = [](int entries, int nameLength) {
        // An entry with its comma is 97 bytes plus the name's length. With 7 that is 104, so
        // 10,001 entries take 1,040,104 bytes and fit in one piece; with 160 it is 257, and they
        // take 2,570,257 bytes, which ends in the third.
        QByteArray text = R"({"filePath":{"basePath":"/home/peer","list":[)";
        for (int i = 0; i < entries; ++i) {
            text += (i > 0 ? "," : "") + QByteArray(R"({"fileName":")") +
                    QByteArray::number(100000 + i).leftJustified(nameLength, 'I') +
                    R"(.jpg","isDir":false,"nFileSizeHigh":"0","nFileSizeLow":"1048576","relativePath":""})";
        }
        return text + R"(]},"ip":"127.0.0.3","port":34333})";
    };
    const QString tooMany = "peer message over budget: more than 10000 entries, limit 10000 entries";
    // About 100 bytes an entry: its first piece holds more than 10,000 of the 65,536.
    QTest::newRow("a 65,536-entry file set") << "SetClipboardToFiles" << set(65536, 7) << tooMany << 0;
    // About 260 bytes an entry: the 10,001st comes in the third of four pieces, the fourth is not asked for.
    QTest::newRow("a file set past 10,000 entries in its third piece")
        << "SetClipboardToFiles" << set(16000, 160) << tooMany << 2;
    // The wrapping adds 9 bytes before and 2 after: 9 + (16 MiB - 10) + 2 is one byte past the
    // limit. The refusal must give the full size without asking for a second piece.
    QTest::newRow("text past 16 MiB")
        << "SetClipboardToText"
        << R"({"text":")" + QByteArray(16 * MiB - 10, 'a') + R"("})"
        << "peer message over budget: 16777217 bytes, limit 16777216 bytes" << 0;
    QTest::newRow("an image past 64 MiB")
        << "SetClipboardToImage" << QByteArray(64 * MiB + 1, 'p')
        << "peer message over budget: 67108865 bytes, limit 67108864 bytes" << 0;
    QTest::newRow("a device array past 1 KiB")
        << "SetDeviceArray" << QByteArray(1025, '1')
        << "peer message over budget: 1025 bytes, limit 1024 bytes" << 0;
    // Again one byte too many: 13 bytes before the path and 2 after it, so 13 + (1048576 - 14) + 2
    // = 1048577.
    QTest::newRow("a file request past 1 MiB")
        << "requireFile"
        << R"({"filePath":")" + QByteArray(MiB - 14, 'x') + R"("})"
        << "peer message over budget: 1048577 bytes, limit 1048576 bytes" << 0;
}

// A message past its budget is answered with the reason, at the piece that shows it, and then its
// connection ends; the server goes on answering others.
void ProtocolTest::overBudgetIsAnsweredThenEnded()
{
    QFETCH(QString, action);
    QFETCH(QByteArray, payload);
    QFETCH(QString, message);
    QFETCH(int, asked);

    const QString file = writeFile(temp_ + "/overBudget", payload);
    QVERIFY(!file.isEmpty());
    // The payload can be over 64 MiB and is on disk by now, so this copy is let go before the
    // transfer.
    payload.clear();
    const sharingtest::ClipEnd end = sharingtest::clipUntilClosed(action, "127.0.0.3", {"--file", file});
    QFile::remove(file);
    QCOMPARE(end.reply, failure(message));
    QCOMPARE(end.piecesAsked, asked);
    QVERIFY(end.endedAfterReply);
    // An ordinary message straight afterwards shows that the refusal ended that one connection and
    // not the server.
    QCOMPARE(clip("SetClipboardToText", "127.0.0.3", {"--text", "after"}), succeed);
}

ORVANE_TEST_MAIN(ProtocolTest)
#include "tst_protocol.moc"
