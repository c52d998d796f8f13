#include "core/budget.h"

#include "core/applog.h"
#include "platform/os/atomicfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QJsonParseError>
#include <QLocale>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <sys/statvfs.h>

namespace Budget
{

namespace
{
constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1024 * KiB;
constexpr qint64 GiB = 1024 * MiB;

// Peer messages. A file set holds at most the entries a received set may have (Input::ReceivedSet),
// each an object of a dozen members; its text is counted while it is scanned, so a longer list costs
// no more than the first entries past the limit.
constexpr qint64 fileSetEntries = 10000;
constexpr qint64 elementsPerFileSetEntry = 16;
// 10,000 entries of paths a kilobyte and a half long; the scan refuses a longer list before its end.
constexpr qint64 fileSetBytes = 16 * 1024 * 1024;

Limits make(Input input, qint64 bytes, qint64 elements = -1, int nesting = -1, qint64 entries = -1,
            qint64 pixels = -1)
{
    Limits limits;
    limits.input = input;
    limits.bytes = bytes;
    limits.elements = elements;
    limits.nesting = nesting;
    limits.entries = entries;
    limits.pixels = pixels;
    return limits;
}

// The table. What an honest input needs, with room to spare: a macro holds at most a device buffer
// of about a thousand events, a profile or the settings some thousand values, the station shows
// 960 x 540 pixels. A stored file is parsed on the window's thread: its limits keep that within a
// few milliseconds.
const Limits &entry(Input input)
{
    static const Limits table[] = {
        make(Input::PeerMessage, 1 * MiB, 4096, 16),
        make(Input::FirmwareArchive, 128 * MiB),
        make(Input::VersionFile, 1 * MiB, 65536, 32),
        make(Input::ProfileDownload, 8 * MiB, 500000, 32),
        make(Input::InstallerDownload, 1 * GiB),
        make(Input::ServiceReply, 8 * MiB, 500000, 32),
        make(Input::Picture, 64 * MiB, -1, -1, -1, 100 * 1000 * 1000),
        make(Input::MacroFile, 1 * MiB, 65536, 8, 8192),
        make(Input::ConfigFile, 4 * MiB, 100000, 32),
        make(Input::LogFile, 8 * MiB),
        make(Input::ReceivedSet, 4 * GiB, -1, -1, fileSetEntries),
        make(Input::PointerFile, 64 * KiB),
        make(Input::AdPicture, 4 * MiB, -1, -1, -1, 16 * 1000 * 1000),
        make(Input::ProfileFile, 2 * MiB, 100000, 32),
        make(Input::AppBindings, 2 * MiB, 100000, 16),
        make(Input::EffectsFile, 1 * MiB, 65536, 16),
        make(Input::StoredFile, 4 * MiB, 100000, 32),
    };
    for (const Limits &limits : table) {
        if (limits.input == input)
            return limits;
    }
    Q_UNREACHABLE();
    return table[0];
}

QString formattedBytes(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, bytes % MiB == 0 || bytes % KiB == 0 ? 0 : 1,
                                       QLocale::DataSizeIecFormat);
}

const char *measureUnit(Measure measure)
{
    switch (measure) {
    case Measure::Bytes:
        return "bytes";
    case Measure::Elements:
        return "elements";
    case Measure::Nesting:
        return "levels";
    case Measure::Entries:
        return "entries";
    case Measure::Pixels:
        return "pixels";
    }
    return "";
}
} // namespace

const Limits &of(Input input)
{
    return entry(input);
}

Limits peerMessage(const QString &action)
{
    Limits limits = entry(Input::PeerMessage);
    if (action == QLatin1String("SetClipboardToFiles")) {
        limits.bytes = fileSetBytes;
        limits.entries = fileSetEntries;
        limits.listItems = fileSetEntries;
        limits.elements = fileSetEntries * elementsPerFileSetEntry + 64;
        limits.nesting = 8;
    } else if (action == QLatin1String("SetClipboardToText")) {
        limits.bytes = 16 * MiB;
        limits.elements = 64;
        limits.nesting = 8;
    }
    return limits;
}

QString inputName(Input input)
{
    switch (input) {
    case Input::PeerMessage:
        return QCoreApplication::translate("Budget", "message from the other computer");
    case Input::FirmwareArchive:
        return QCoreApplication::translate("Budget", "firmware download");
    case Input::VersionFile:
        return QCoreApplication::translate("Budget", "version file");
    case Input::ProfileDownload:
        return QCoreApplication::translate("Budget", "downloaded profile");
    case Input::InstallerDownload:
        return QCoreApplication::translate("Budget", "installer download");
    case Input::ServiceReply:
        return QCoreApplication::translate("Budget", "server answer");
    case Input::Picture:
        return QCoreApplication::translate("Budget", "picture");
    case Input::MacroFile:
        return QCoreApplication::translate("Budget", "macro file");
    case Input::ConfigFile:
        return QCoreApplication::translate("Budget", "settings file");
    case Input::LogFile:
        return QCoreApplication::translate("Budget", "log file");
    case Input::ReceivedSet:
        return QCoreApplication::translate("Budget", "received file set");
    case Input::PointerFile:
        return QCoreApplication::translate("Budget", "pointer settings file");
    case Input::AdPicture:
        return QCoreApplication::translate("Budget", "advertisement picture");
    case Input::ProfileFile:
        return QCoreApplication::translate("Budget", "stored profile");
    case Input::AppBindings:
        return QCoreApplication::translate("Budget", "application bindings file");
    case Input::EffectsFile:
        return QCoreApplication::translate("Budget", "custom effects file");
    case Input::StoredFile:
        return QCoreApplication::translate("Budget", "stored file");
    }
    return {};
}

const char *inputLogName(Input input)
{
    switch (input) {
    case Input::PeerMessage:
        return "peer message";
    case Input::FirmwareArchive:
        return "firmware archive download";
    case Input::VersionFile:
        return "version file download";
    case Input::ProfileDownload:
        return "profile download";
    case Input::InstallerDownload:
        return "installer download";
    case Input::ServiceReply:
        return "service answer";
    case Input::Picture:
        return "picture";
    case Input::MacroFile:
        return "macro file";
    case Input::ConfigFile:
        return "settings file config.json";
    case Input::LogFile:
        return "log file";
    case Input::ReceivedSet:
        return "received file set";
    case Input::PointerFile:
        return "pointer settings file system-pointer.json";
    case Input::AdPicture:
        return "advertisement picture";
    case Input::ProfileFile:
        return "profile file";
    case Input::AppBindings:
        return "bindings file game_app_configs.json";
    case Input::EffectsFile:
        return "custom effects file";
    case Input::StoredFile:
        return "stored file";
    }
    return "";
}

Check Check::over(Input input, Measure measure, qint64 found, qint64 limit)
{
    Check check;
    check.m_input = input;
    check.m_measure = measure;
    check.m_found = found;
    check.m_limit = limit;
    check.m_over = true;
    return check;
}

Check Check::failed(Input input, const QString &why)
{
    Check check;
    check.m_input = input;
    check.m_why = why.isEmpty() ? QStringLiteral("refused") : why;
    return check;
}

Check Check::unreadable(Input input, const QString &why)
{
    Check check = failed(input, QStringLiteral("cannot be read: ") + why);
    check.m_unreadable = true;
    return check;
}

QString Check::userText() const
{
    if (!m_over)
        return {};
    const QString name = inputName(m_input);
    switch (m_measure) {
    case Measure::Bytes:
        return QCoreApplication::translate("Budget", "The %1 is larger than its limit of %2.")
            .arg(name, formattedBytes(m_limit));
    case Measure::Elements:
        return QCoreApplication::translate("Budget", "The %1 holds more than %2 values.")
            .arg(name, QLocale().toString(m_limit));
    case Measure::Nesting:
        return QCoreApplication::translate("Budget", "The %1 is nested deeper than %2 levels.")
            .arg(name, QLocale().toString(m_limit));
    case Measure::Entries:
        return QCoreApplication::translate("Budget", "The %1 has more than %2 entries.")
            .arg(name, QLocale().toString(m_limit));
    case Measure::Pixels:
        return QCoreApplication::translate("Budget", "The %1 has more than %2 megapixels.")
            .arg(name, QLocale().toString(m_limit / 1000000));
    }
    return {};
}

QString Check::logText() const
{
    if (!m_over)
        return m_why.isEmpty() ? QString()
                               : QString::fromLatin1(inputLogName(m_input)) + QStringLiteral(": ") + m_why;
    const char *unit = measureUnit(m_measure);
    const QString found =
        m_found < 0 ? QStringLiteral("more than %1").arg(m_limit) : QString::number(m_found);
    return QStringLiteral("%1 over budget: %2 %3, limit %4 %3")
        .arg(QString::fromLatin1(inputLogName(m_input)), found, QString::fromLatin1(unit))
        .arg(m_limit);
}

Check checkBytes(const Limits &limits, qint64 found)
{
    if (limits.bytes >= 0 && (found < 0 || found > limits.bytes))
        return Check::over(limits.input, Measure::Bytes, found, limits.bytes);
    return {};
}

Check checkPixels(const Limits &limits, const QSize &size)
{
    const qint64 pixels = qint64(qMax(0, size.width())) * qMax(0, size.height());
    if (limits.pixels >= 0 && pixels > limits.pixels)
        return Check::over(limits.input, Measure::Pixels, pixels, limits.pixels);
    return {};
}

Check checkEntries(const Limits &limits, qint64 found)
{
    if (limits.entries >= 0 && found > limits.entries)
        return Check::over(limits.input, Measure::Entries, found, limits.entries);
    return {};
}

namespace
{
// A member name as the parser compares it: escapes decoded (surrogate halves kept apart, which
// compares the same).
QString memberName(const char *begin, const char *end)
{
    if (std::find(begin, end, '\\') == end)
        return QString::fromUtf8(begin, int(end - begin));
    QString name;
    const char *run = begin;
    for (const char *p = begin; p != end; ++p) {
        if (*p != '\\' || p + 1 == end)
            continue;
        name += QString::fromUtf8(run, int(p - run));
        const char c = *++p;
        if (c == 'u' && end - p > 4) {
            bool ok = false;
            const ushort unit = QByteArray(p + 1, 4).toUShort(&ok, 16);
            name += ok ? QChar(unit) : QChar(QChar::ReplacementCharacter);
            p += 4;
        } else {
            static const char escaped[] = "bfnrt";
            static const char plain[] = "\b\f\n\r\t";
            const char *at = std::strchr(escaped, c);
            name += QLatin1Char(c != '\0' && at ? plain[at - escaped] : c);
        }
        run = p + 1;
    }
    return name + QString::fromUtf8(run, int(end - run));
}

// One open object or array of the scan; an object keeps its member names, an array counts its items.
struct Container {
    bool object = false;
    bool expectName = false;
    QSet<QString> names;
    qint64 items = 0;
};
} // namespace

// Where the scan stands between two parts of the text: a string or a member name may go on in the next
// part, and an escape may be cut from the character it escapes.
struct JsonScan::State {
    explicit State(const Limits &limits) : limits(limits) {}

    Limits limits;
    qint64 bytes = 0;
    // Every value but the first begins after a "," or ":" or an opening bracket; counting those
    // outside strings gives an upper bound of the values, and the brackets give the depth.
    qint64 elements = 1;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    // The member name read so far, when the string is one.
    QByteArray name;
    std::vector<Container> open;
    Check result;
};

JsonScan::JsonScan(const Limits &limits) : m_state(std::make_unique<State>(limits)) {}

JsonScan::~JsonScan() = default;

Check JsonScan::check() const
{
    return m_state->result;
}

Check JsonScan::feed(const char *data, qint64 size)
{
    State &s = *m_state;
    if (!s.result.ok())
        return s.result;
    s.bytes += size;
    if (s.limits.bytes >= 0 && s.bytes > s.limits.bytes)
        return s.result = Check::over(s.limits.input, Measure::Bytes, s.bytes, s.limits.bytes);
    const auto takeName = [&s] { return !s.open.empty() && s.open.back().expectName; };
    const char *p = data;
    const char *const end = data + size;
    const char *stringBegin = s.inString ? p : nullptr;
    for (; p != end; ++p) {
        const char c = *p;
        if (s.inString) {
            if (s.escaped) {
                s.escaped = false;
            } else if (c == '\\') {
                s.escaped = true;
            } else if (c == '"') {
                s.inString = false;
                // A member name twice in one object is refused: the parser keeps the last value, and it
                // leaks an earlier object or array (Qt 5.15), which a peer could repeat without end.
                if (takeName()) {
                    s.name.append(stringBegin, int(p - stringBegin));
                    s.open.back().expectName = false;
                    const QString name = memberName(s.name.constData(), s.name.constData() + s.name.size());
                    s.name.clear();
                    if (s.open.back().names.contains(name))
                        return s.result =
                                   Check::failed(s.limits.input, QStringLiteral("member name repeated"));
                    s.open.back().names.insert(name);
                }
            }
            continue;
        }
        // The first non-blank character inside an array starts its first item; each ',' one more.
        if (!s.open.empty() && !s.open.back().object && s.open.back().items == 0 && c != ']' && c != ' ' &&
            c != '\t' && c != '\n' && c != '\r')
            s.open.back().items = 1;
        switch (c) {
        case '"':
            s.inString = true;
            stringBegin = p + 1;
            break;
        case '[':
        case '{':
            ++s.elements;
            if (++s.depth > s.limits.nesting && s.limits.nesting >= 0)
                return s.result = Check::over(s.limits.input, Measure::Nesting, s.depth, s.limits.nesting);
            s.open.push_back(Container{c == '{', c == '{', {}, 0});
            break;
        case ']':
        case '}':
            --s.depth;
            if (!s.open.empty())
                s.open.pop_back();
            break;
        case ',':
            ++s.elements;
            if (!s.open.empty() && s.open.back().object)
                s.open.back().expectName = true;
            if (!s.open.empty() && !s.open.back().object && ++s.open.back().items > s.limits.listItems &&
                s.limits.listItems >= 0)
                return s.result = Check::over(s.limits.input, Measure::Entries, -1, s.limits.listItems);
            break;
        default:
            continue;
        }
        if (s.limits.elements >= 0 && s.elements > s.limits.elements)
            return s.result = Check::over(s.limits.input, Measure::Elements, -1, s.limits.elements);
    }
    // A member name that goes on in the next part.
    if (s.inString && takeName())
        s.name.append(stringBegin, int(end - stringBegin));
    return s.result;
}

Check checkJson(const QByteArray &data, const Limits &limits)
{
    const Check size = checkBytes(limits, data.size());
    if (!size.ok())
        return size;
    return JsonScan(limits).feed(data.constData(), data.size());
}

QJsonDocument parseJson(const QByteArray &data, const Limits &limits, Check *check, QJsonParseError *error)
{
    QJsonParseError parseError{};
    QJsonDocument document;
    Check result = checkJson(data, limits);
    if (result.ok())
        document = QJsonDocument::fromJson(data, &parseError);
    if (result.ok() && parseError.error != QJsonParseError::NoError)
        result = Check::failed(limits.input, QStringLiteral("not JSON: ") + parseError.errorString());
    if (error)
        *error = parseError;
    if (check)
        *check = result;
    return result.ok() ? document : QJsonDocument();
}

namespace
{
// The file's bytes within the byte limit, checked before a byte is read; false with *check saying
// why when there are none (a missing file: false with *check ok).
bool readWithinBytes(const QString &path, const Limits &limits, QByteArray *data, Check *check)
{
    *check = checkBytes(limits, QFileInfo(path).size());
    if (!check->ok())
        return false;
    AtomicFile::Error failure;
    if (AtomicFile::read(path, data, &failure, limits.bytes))
        return true;
    if (failure.code == EFBIG) {
        *check = checkBytes(limits, -1); // it grew past its limit while read
    } else if (failure.code != ENOENT) {
        *check = Check::unreadable(limits.input, failure.text);
        // A FIFO or a device in its place is never opened; the user should learn why it is ignored.
        if (failure.refused)
            qCInfo(lcApp).noquote() << "Budget::readJsonFile()" << path << "is not read:" << failure.text;
    }
    return false;
}
} // namespace

QJsonDocument readJsonFile(const QString &path, const Limits &limits, Check *check, QJsonParseError *error)
{
    QByteArray data;
    Check read;
    // Resource files are built into the program: no limits but their kind.
    if (path.startsWith(QLatin1Char(':'))) {
        if (AtomicFile::read(path, &data)) {
            Limits unlimited;
            unlimited.input = limits.input;
            return parseJson(data, unlimited, check, error);
        }
    } else if (readWithinBytes(path, limits, &data, &read)) {
        return parseJson(data, limits, check, error);
    }
    if (check)
        *check = read;
    return QJsonDocument();
}

QString setAside(const QString &path, const Check &check, const char *reader)
{
    return setAside(path, check.logText(), reader);
}

QString setAside(const QString &path, const QString &why, const char *reader)
{
    const QString target = AtomicFile::setAside(path);
    if (target.isEmpty())
        qCCritical(lcApp).noquote() << reader << path << why + QStringLiteral(";")
                                    << "it could not be moved aside";
    else
        qCCritical(lcApp).noquote() << reader << path << why + QStringLiteral("; moved to") << target;
    return target;
}

namespace
{
QMutex g_reservedLock;
QHash<quint64, qint64> g_reserved; // volume (device id) -> bytes

// The folder itself or its nearest existing parent: a set folder may not exist yet.
QByteArray existingFolder(const QString &folder)
{
    QFileInfo info(folder);
    while (!info.exists() && !info.isRoot() && !info.absolutePath().isEmpty() &&
           info.absoluteFilePath() != info.absolutePath())
        info = QFileInfo(info.absolutePath());
    return QFile::encodeName(info.absoluteFilePath());
}

bool volumeOf(const QString &folder, quint64 *volume, qint64 *freeBytes)
{
    const QByteArray path = existingFolder(folder);
    struct stat st;
    struct statvfs room;
    if (::stat(path.constData(), &st) != 0 || ::statvfs(path.constData(), &room) != 0)
        return false;
    *volume = quint64(st.st_dev);
    *freeBytes = qint64(room.f_bavail) * qint64(room.f_frsize);
    return true;
}
} // namespace

std::shared_ptr<DiskReservation> DiskReservation::take(const QString &folder, qint64 bytes, qint64 keepFree,
                                                       QString *why)
{
    quint64 volume = 0;
    qint64 freeBytes = 0;
    if (!volumeOf(folder, &volume, &freeBytes)) {
        *why = QStringLiteral("no volume found for %1").arg(folder);
        return nullptr;
    }
    QMutexLocker lock(&g_reservedLock);
    const qint64 reserved = g_reserved.value(volume);
    if (bytes < 0 || bytes > freeBytes - reserved - keepFree) {
        *why = QStringLiteral("%1 bytes, %2 free, %3 reserved for transfers under way, %4 kept free")
                   .arg(bytes)
                   .arg(freeBytes)
                   .arg(reserved)
                   .arg(keepFree);
        return nullptr;
    }
    g_reserved[volume] = reserved + bytes;
    return std::shared_ptr<DiskReservation>(new DiskReservation(volume, bytes));
}

qint64 DiskReservation::reservedOn(const QString &folder)
{
    quint64 volume = 0;
    qint64 freeBytes = 0;
    if (!volumeOf(folder, &volume, &freeBytes))
        return 0;
    QMutexLocker lock(&g_reservedLock);
    return g_reserved.value(volume);
}

DiskReservation::~DiskReservation()
{
    consume(m_bytes);
}

void DiskReservation::consume(qint64 bytes)
{
    QMutexLocker lock(&g_reservedLock);
    bytes = qBound<qint64>(0, bytes, m_bytes);
    m_bytes -= bytes;
    qint64 &reserved = g_reserved[m_volume];
    reserved -= bytes;
    if (reserved <= 0)
        g_reserved.remove(m_volume);
}

qint64 DiskReservation::bytes() const
{
    QMutexLocker lock(&g_reservedLock);
    return m_bytes;
}

} // namespace Budget
