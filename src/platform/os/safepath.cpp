/*
 * Checks and rewrites names so that each result is one path component, and builds child paths from
 * them. isPlainComponent is the shared test: toPlainComponent applies it to the last part of a
 * sent path, and childPath applies it before joining. Refusal is signalled by an empty QString, so
 * callers have to test for empty before using a result. Only childPath looks at the file system,
 * and nothing here creates or opens a file.
 */
#include "platform/os/safepath.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace SafePath
{

namespace
{
// The longest file name the usual file systems take.
constexpr int kMaxNameBytes = 255;
} // namespace

bool isPlainComponent(const QString &name, DotFiles dotFiles)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (dotFiles == DotFiles::Refused && name.startsWith(QLatin1Char('.')))
        return false;
    // The backslash is refused although Linux allows it in names, so a Windows-style path does not
    // count as one component.
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QString toPlainComponent(const QString &name, Form form)
{
    switch (form) {
    case Form::Replaced: {
        // Replacing separators first and the leading dot second turns "../a" into ".._a" and then
        // "_._a".
        QString out = name;
        for (QChar &c : out) {
            if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
                c = QLatin1Char('_');
        }
        if (out.startsWith(QLatin1Char('.')))
            out[0] = QLatin1Char('_');
        return out.isEmpty() ? QStringLiteral("_") : out;
    }
    case Form::Encoded:
        // The dot and "~" are listed because toPercentEncoding would leave them as they are; "a.b"
        // becomes "a%2Eb". A "%" in the name is encoded too, which keeps the results distinct.
        return QString::fromLatin1(QUrl::toPercentEncoding(name, QByteArray(), QByteArrayLiteral(".~")));
    case Form::LastComponent: {
        // Without a separator both searches give -1, so mid(0) keeps the whole name; "C:\x\a.png"
        // gives "a.png", and "x/" leaves an empty part, which is refused.
        const int slash = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
        const QString last = name.mid(slash + 1);
        // The limit counts UTF-8 bytes, not characters: 200 two-byte letters make 400 bytes and
        // are refused.
        if (!isPlainComponent(last) || last.toUtf8().size() > kMaxNameBytes)
            return QString();
        return last;
    }
    }
    return QString();
}

QString childPath(const QString &base, const QString &name)
{
    if (base.isEmpty() || !isPlainComponent(name))
        return QString();
    const QString folder = QDir::cleanPath(base);
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + name);
    // The trailing slash keeps "/a/bc" from passing as a child of "/a/b". The root folder already
    // ends in one, and adding another would make the comparison fail.
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    if (!path.startsWith(prefix) || path.size() == prefix.size())
        return QString();
    if (QFileInfo(path).isSymLink())
        return QString();
    return path;
}

} // namespace SafePath
