#include "app/appfonts.h"

#include "core/applog.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QQmlFile>
#include <QResource>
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
    m_background = QtConcurrent::run([] {
        // The system's fonts first: registering into a database not yet read would throw it away
        // again with each font.
        QFontDatabase().families();
        QHash<QString, Font> fonts;
        QDirIterator files(QStringLiteral(":/Font"), {QStringLiteral("*.ttf"), QStringLiteral("*.otf")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            fonts.insert(path, registerFont(path));
        }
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
    const Font font = registerFont(path);
    m_fonts.insert(path, font);
    return font.family;
}

AppFonts::Font AppFonts::registerFont(const QString &path)
{
    Font font;
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        // The bytes stay where the program keeps them; the database and the faces share them.
        font.id = QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), int(resource.size())));
    } else if (resource.isValid()) {
        font.id = QFontDatabase::addApplicationFont(path);
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(font.id);
    if (families.isEmpty())
        qCInfo(lcApp) << "Font" << path << "could not be loaded";
    else
        font.family = families.constFirst();
    return font;
}
