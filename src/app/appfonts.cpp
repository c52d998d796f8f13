#include "app/appfonts.h"

#include "core/applog.h"

#include <QFontDatabase>
#include <QQmlFile>
#include <QResource>

AppFonts::~AppFonts()
{
    for (const Font &font : qAsConst(m_fonts)) {
        if (font.id >= 0)
            QFontDatabase::removeApplicationFont(font.id);
    }
}

QString AppFonts::family(const QUrl &file)
{
    const QString path = QQmlFile::urlToLocalFileOrQrc(file);
    if (!path.startsWith(QLatin1Char(':')))
        return QString();
    auto known = m_fonts.constFind(path);
    if (known != m_fonts.constEnd())
        return known->family;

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
    m_fonts.insert(path, font);
    return font.family;
}
