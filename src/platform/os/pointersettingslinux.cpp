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

#include <cerrno>
#include <cmath>

namespace
{
constexpr int kDefaultPointerSpeed = 10;
constexpr int kDefaultWheelScrollLines = 3;

constexpr int kMinPointerSpeed = 1;
constexpr int kMaxPointerSpeed = 20;
constexpr int kMinWheelScrollLines = -1; // one page per notch
constexpr int kMaxWheelScrollLines = 100;

// Why a stored value cannot be used (empty when it can): it must be a whole number in its range.
QString refusal(const QJsonObject &values, const char *key, int min, int max)
{
    const QJsonValue value = values.value(QLatin1String(key));
    if (value.isUndefined())
        return {};
    const double number = value.toDouble();
    if (value.isDouble() && number == std::floor(number) && number >= min && number <= max)
        return {};
    const QString shown = value.isDouble() ? QString::number(number) : QStringLiteral("(not a number)");
    return QStringLiteral("%1 %2 is not a whole number from %3 to %4")
        .arg(QLatin1String(key), shown)
        .arg(min)
        .arg(max);
}
} // namespace

PointerSettingsLinux::PointerSettingsLinux(const QString &file, qint64 maxBytes)
    : m_file(file.isEmpty() ? defaultFile() : file), m_maxBytes(maxBytes)
{
}

// A file that cannot be used as it is is kept aside, so that the next write does not bury it, and
// the defaults apply.
QJsonObject PointerSettingsLinux::readObject() const
{
    QByteArray data;
    AtomicFile::Error readError;
    QString problem;
    if (!AtomicFile::read(m_file, &data, &readError, m_maxBytes)) {
        if (readError.code == ENOENT)
            return {};
        problem = readError.text.isEmpty() ? QStringLiteral("cannot be read") : readError.text;
    }
    QJsonObject values;
    if (problem.isEmpty()) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(data, &error);
        values = document.object();
        if (error.error != QJsonParseError::NoError || !document.isObject())
            problem = QStringLiteral("not a JSON object");
    }
    if (problem.isEmpty()) {
        const QStringList refused{
            refusal(values, "PointerSpeed", kMinPointerSpeed, kMaxPointerSpeed),
            refusal(values, "WheelScrollLines", kMinWheelScrollLines, kMaxWheelScrollLines)};
        for (const QString &why : refused) {
            if (!why.isEmpty())
                problem += (problem.isEmpty() ? QString() : QStringLiteral("; ")) + why;
        }
    }
    if (problem.isEmpty())
        return values;
    const QString aside = AtomicFile::setAside(m_file);
    qCCritical(lcOs).noquote() << "PointerSettings: unreadable" << m_file << "(" + problem + ") - kept as"
                               << aside << ", using the defaults";
    return {};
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
    const QJsonValue value = readObject().value(QLatin1String(key));
    return value.isDouble() ? value.toInt() : fallback;
}

bool PointerSettingsLinux::write(const char *key, int value)
{
    QMutexLocker lock(&m_mutex);
    QJsonObject values = readObject();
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
