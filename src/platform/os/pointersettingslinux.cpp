#include "platform/os/pointersettingslinux.h"

#include "platform/os/atomicfile.h"
#include "platform/os/oslog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace
{
constexpr int kDefaultPointerSpeed = 10;
constexpr int kDefaultWheelScrollLines = 3;

QJsonObject readObject(const QString &file)
{
    QByteArray data;
    if (!AtomicFile::read(file, &data))
        return {};
    return QJsonDocument::fromJson(data).object();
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
    return write("PointerSpeed", speed);
}

bool PointerSettingsLinux::setWheelScrollLines(int lines)
{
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
