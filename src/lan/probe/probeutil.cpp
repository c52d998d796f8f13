#include "probeutil.h"

#include "probecommand.h"

#include <QCryptographicHash>
#include <QFile>
#include <QThread>

namespace probe
{

QJsonObject makeEvent(const char *name)
{
    return QJsonObject{{QStringLiteral("event"), QString::fromLatin1(name)}};
}

double megabytesPerSecond(qint64 bytes, qint64 ms)
{
    return ms > 0 ? static_cast<double>(bytes) / 1000.0 / static_cast<double>(ms) : 0.0;
}

QString sha256Hex(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

QString sha256OfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

QByteArray randomBytes(qint64 size, quint64 seed)
{
    QByteArray data(static_cast<int>(size), Qt::Uninitialized);
    quint64 state = seed;
    char *out = data.data();
    qint64 i = 0;
    while (i < size) {
        quint64 z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        for (int b = 0; b < 8 && i < size; ++b, ++i) {
            out[i] = static_cast<char>(z >> (8 * b));
        }
    }
    return data;
}

bool parseOptions(QCommandLineParser &parser, const QString &command, const QStringList &arguments)
{
    parser.addHelpOption();
    if (!parser.parse(QStringList{QStringLiteral("orvane-lanprobe ") + command} + arguments)) {
        usageError(parser.errorText());
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return false;
    }
    return true;
}

QString currentThreadId()
{
    return QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()));
}

} // namespace probe
