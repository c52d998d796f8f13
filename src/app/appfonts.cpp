#include "app/appfonts.h"

#include "core/applog.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QQmlFile>
#include <QResource>
#include <QVector>
#include <QtConcurrent>

AppFonts::~AppFonts()
{
    takeBackgroundFonts();
    for (const Font &font : qAsConst(m_fonts)) {
        if (font.id >= 0)
            QFontDatabase::removeApplicationFont(font.id);
    }
}

void AppFonts::registerInBackground()
{
    // The files are found and their bytes located here, not on the worker: every resource lookup
    // reads the default locale, and the language applied meanwhile replaces it unguarded (a worker
    // crashed in it). The worker only hands the bytes to the font database.
    QVector<QPair<QString, QByteArray>> files;
    QDirIterator found(QStringLiteral(":/Font"), {QStringLiteral("*.ttf"), QStringLiteral("*.otf")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        files.append({path, resourceBytes(path)});
    }
    m_background = QtConcurrent::run([files] {
        // The system's fonts first: registering into a database not yet read would throw it away
        // again with each font.
        QFontDatabase().families();
        QHash<QString, Font> fonts;
        for (const auto &file : files)
            fonts.insert(file.first, registerFont(file.first, file.second));
        return fonts;
    });
}

void AppFonts::takeBackgroundFonts()
{
    if (m_background.isCanceled())
        return;
    // The font database serialises its users: had the scene asked first, it would have waited as
    // long for the same work.
    const QHash<QString, Font> fonts = m_background.result();
    m_background = {};
    for (auto it = fonts.constBegin(); it != fonts.constEnd(); ++it)
        m_fonts.insert(it.key(), it.value());
}

QString AppFonts::family(const QUrl &file)
{
    const QString path = QQmlFile::urlToLocalFileOrQrc(file);
    if (!path.startsWith(QLatin1Char(':')))
        return QString();
    takeBackgroundFonts();
    auto known = m_fonts.constFind(path);
    if (known != m_fonts.constEnd())
        return known->family;
    const Font font = registerFont(path, resourceBytes(path));
    m_fonts.insert(path, font);
    return font.family;
}

QByteArray AppFonts::resourceBytes(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return QByteArray();
    // The bytes stay where the program keeps them; the database and the faces share them.
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), int(resource.size()));
    return resource.uncompressedData();
}

AppFonts::Font AppFonts::registerFont(const QString &path, const QByteArray &bytes)
{
    Font font;
    if (!bytes.isEmpty())
        font.id = QFontDatabase::addApplicationFontFromData(bytes);
    const QStringList families = QFontDatabase::applicationFontFamilies(font.id);
    if (families.isEmpty())
        qCInfo(lcApp) << "Font" << path << "could not be loaded";
    else
        font.family = families.constFirst();
    return font;
}
