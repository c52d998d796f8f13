#include "platform/os/pointersettingslinux.h"

#include "platform/os/atomicfile.h"
#include "platform/os/oslog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStandardPaths>

namespace
{
constexpr int kDefaultPointerSpeed = 10;
constexpr int kDefaultWheelScrollLines = 3;

constexpr int kMinPointerSpeed = 1;
constexpr int kMaxPointerSpeed = 20;
constexpr int kMinWheelScrollLines = -1; // one page per notch
constexpr int kMaxWheelScrollLines = 100;

// A file that is not a JSON object is kept aside, so that the next write does not bury it, and
// the defaults apply.
QJsonObject readObject(const QString &file)
{
    QByteArray data;
    if (!AtomicFile::read(file, &data))
        return {};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error == QJsonParseError::NoError && document.isObject())
        return document.object();
    const QString aside = AtomicFile::setAside(file);
    qCCritical(lcOs).noquote() << "PointerSettings: unreadable" << file << "- kept as" << aside
                               << ", using the defaults";
    return {};
}
} // namespace

PointerSettingsLinux::PointerSettingsLinux(const QString &file)
    : m_file(file.isEmpty() ? defaultFile() : file)
{
}

QString PointerSettingsLinux::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tolvo/Orvane/system-pointer.json");
}

int PointerSettingsLinux::pointerSpeed()
{
    return read("PointerSpeed", kDefaultPointerSpeed);
}

int PointerSettingsLinux::wheelScrollLines()
{
    return read("WheelScrollLines", kDefaultWheelScrollLines);
}

bool PointerSettingsLinux::setPointerSpeed(int speed)
{
    if (speed < kMinPointerSpeed || speed > kMaxPointerSpeed) {
        qCInfo(lcOs) << "PointerSettings: pointer speed out of range:" << speed;
        return false;
    }
    return write("PointerSpeed", speed);
}

bool PointerSettingsLinux::setWheelScrollLines(int lines)
{
    if (lines < kMinWheelScrollLines || lines > kMaxWheelScrollLines) {
        qCInfo(lcOs) << "PointerSettings: wheel lines out of range:" << lines;
        return false;
    }
    return write("WheelScrollLines", lines);
}

int PointerSettingsLinux::read(const char *key, int fallback)
{
    QMutexLocker lock(&m_mutex);
    const QJsonValue value = readObject(m_file).value(QLatin1String(key));
    return value.isDouble() ? value.toInt() : fallback;
}

bool PointerSettingsLinux::write(const char *key, int value)
{
    QMutexLocker lock(&m_mutex);
    QJsonObject values = readObject(m_file);
    if (!values.contains(QLatin1String("PointerSpeed")))
        values.insert(QStringLiteral("PointerSpeed"), kDefaultPointerSpeed);
    if (!values.contains(QLatin1String("WheelScrollLines")))
        values.insert(QStringLiteral("WheelScrollLines"), kDefaultWheelScrollLines);
    values.insert(QLatin1String(key), value);

    QDir().mkpath(QFileInfo(m_file).absolutePath());
    AtomicFile::Error error;
    if (!AtomicFile::write(m_file, QJsonDocument(values).toJson(), &error)) {
        qCCritical(lcOs).noquote() << "PointerSettings: cannot write" << m_file << "-" << error.text;
        return false;
    }
    return true;
}
