#pragma once
#include <QJsonDocument>
#include <QSize>
#include <QString>

#include <memory>

struct QJsonParseError;

// What one input from outside may cost: bytes, JSON elements and nesting, list entries and pixels.
// (Time is bounded where the input arrives: transfer and idle time-outs of the HTTP and LAN layers.)
// Every reader of such input checks it against its entry here before it takes memory, disk or
// the window's time for it. Over budget the input is refused at once and nothing of it is kept; the
// refusal gives the user's text and the log line, both naming the input and the limit.
namespace Budget
{

enum class Input {
    PeerMessage,     // a LAN peer's map message; the limits depend on the action (peerMessage())
    FirmwareArchive, // downloads, by kind
    VersionFile,
    ProfileDownload,
    InstallerDownload,
    ServiceReply, // an answer of the maker's web services (log-in, profile list, ...)
    Picture,      // a picture the user picks for the station's screen
    MacroFile,
    ConfigFile,  // the user settings file config.json
    LogFile,     // the daily log
    ReceivedSet, // one clipboard file set received from a peer
    PointerFile, // the pointer speed and wheel lines file system-pointer.json
    AdPicture,   // a picture of a home page advertisement
    // Files the program stored and reads back whole.
    ProfileFile, // a stored profile configs/<device>/<profile>.json
    AppBindings, // the per-application bindings game_app_configs.json
    EffectsFile, // a headset's custom sound effects
    StoredFile,  // any other JSON file read back: installation defaults, version records
};

// -1: no limit of that kind.
struct Limits {
    Input input = Input::PeerMessage;
    qint64 bytes = -1;
    qint64 elements = -1; // JSON values: objects, arrays and scalars
    int nesting = -1;     // JSON depth
    qint64 entries = -1;  // entries of a list (a file set)
    qint64 pixels = -1;
    // Items of any one JSON array, counted while the text is scanned: a longer list is refused at its
    // first item past the limit, before anything is built (a peer's file set).
    qint64 listItems = -1;
};

const Limits &of(Input input);
// The limits of a peer's map message for the named action (the file set action allows the most).
Limits peerMessage(const QString &action);

enum class Measure { Bytes, Elements, Nesting, Entries, Pixels };

// The outcome of a check: within budget, or which limit the input passed and by how much.
class Check
{
public:
    Check() = default;
    static Check over(Input input, Measure measure, qint64 found, qint64 limit);
    // Not over budget, but refused for another reason (not JSON, unreadable); the text is for the log.
    static Check failed(Input input, const QString &why);

    // Not over budget, but the file could not be read at all (an I/O error, a FIFO in its place):
    // nothing of its content was seen.
    static Check unreadable(Input input, const QString &why);

    bool ok() const { return !m_over && m_why.isEmpty(); }
    bool overBudget() const { return m_over; }
    bool isUnreadable() const { return m_unreadable; }
    Measure measure() const { return m_measure; }
    qint64 limit() const { return m_limit; }
    // Translated, for a toast: "The macro file is larger than its limit of 1 MiB."
    QString userText() const;
    // For the log, in English: "macro file over budget: 5452595 bytes, limit 1048576 bytes".
    QString logText() const;
    // Why a check that was not over budget failed, without the input's name: "cannot be read: ...".
    QString reason() const { return m_why; }

private:
    Input m_input = Input::PeerMessage;
    Measure m_measure = Measure::Bytes;
    qint64 m_found = 0;
    qint64 m_limit = 0;
    bool m_over = false;
    bool m_unreadable = false;
    QString m_why;
};

// The input's name, translated for the user and in English for the log.
QString inputName(Input input);
const char *inputLogName(Input input);

// found (-1: more than the limit, the rest not looked at) against the byte limit.
Check checkBytes(const Limits &limits, qint64 found);
Check checkPixels(const Limits &limits, const QSize &size);
Check checkEntries(const Limits &limits, qint64 found);
// Size, element count and nesting of JSON text, counted without building anything.
Check checkJson(const QByteArray &data, const Limits &limits);

// The same scan over text that arrives in parts (a peer's message in pieces): each part is counted on
// from where the last one ended, and the text is over budget as soon as what came so far is, before
// the rest has come. A scan that failed stays failed.
class JsonScan
{
public:
    explicit JsonScan(const Limits &limits);
    ~JsonScan();
    JsonScan(const JsonScan &) = delete;
    JsonScan &operator=(const JsonScan &) = delete;

    // The check of everything fed so far, this part included.
    Check feed(const char *data, qint64 size);
    Check check() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The JSON text parsed once checkJson passed; a null document and *check telling why otherwise (over
// budget, or no valid JSON with *error set). Parsed on the calling thread: large text from the
// network is handed to a pool thread first (runOffThread).
QJsonDocument parseJson(const QByteArray &data, const Limits &limits, Check *check,
                        QJsonParseError *error = nullptr);

// A stored file read whole against its budget, on the calling thread (the limits keep that short):
// its size is checked before a byte is read, its values and nesting before it is parsed. A missing
// file is a null document with an ok *check; an unreadable one (logged here when it is no regular
// file) gives Check::unreadable; one over budget or holding no valid JSON (*error set) a null
// document and *check saying why. Resource files (":/...") are the program's own and read unchecked.
QJsonDocument readJsonFile(const QString &path, const Limits &limits, Check *check,
                           QJsonParseError *error = nullptr);

// Moves a stored file that failed its check aside as "<file>.corrupt-<time>", so it costs nothing
// more and is never overwritten, and logs that with the reason at a level the daily log keeps. The
// new name, or empty when it could not be moved.
QString setAside(const QString &path, const Check &check, const char *reader);
// The same for a file refused for a reason of its reader's own.
QString setAside(const QString &path, const QString &why, const char *reader);

// Disk room promised to writes still to come, counted per volume for the whole process, so that
// transfers running together cannot each count the same free space.
class DiskReservation
{
public:
    // Reserves bytes on the volume of folder (or of its nearest existing parent) when its free space,
    // less what is reserved there already, keeps keepFree bytes free afterwards; otherwise null with
    // *why saying what is free and reserved.
    static std::shared_ptr<DiskReservation> take(const QString &folder, qint64 bytes, qint64 keepFree,
                                                 QString *why);
    // What is reserved on the volume of folder now.
    static qint64 reservedOn(const QString &folder);

    ~DiskReservation();
    DiskReservation(const DiskReservation &) = delete;
    DiskReservation &operator=(const DiskReservation &) = delete;

    // Part of it has been written and now shows as used: no longer held here.
    void consume(qint64 bytes);
    qint64 bytes() const;

private:
    DiskReservation(quint64 volume, qint64 bytes) : m_volume(volume), m_bytes(bytes) {}
    const quint64 m_volume;
    qint64 m_bytes;
};

} // namespace Budget
