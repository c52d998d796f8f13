#pragma once
// The payloads the probe sends and the tests check, and their digests: one generator for both, so a
// seed names the same bytes on either side. Header-only; the tests include it too.

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>

namespace probe
{

// Reproducible pseudo-random bytes (splitmix64, eight bytes per step), fast enough for hundreds of
// MiB under sanitizers.
inline QByteArray randomBytes(qint64 size, quint64 seed)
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

inline QString sha256Hex(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// Empty when the file cannot be read.
inline QString sha256OfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace probe
