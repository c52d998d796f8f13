#pragma once
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

// The application's compiled-in fonts, each registered once from the resource's own bytes. A font
// loaded by its "qrc:" path is copied into memory twice, by the font database and again by every
// face that draws with it; the compiled-in bytes are mapped with the program and shared. Scenes ask
// through FontFile.qml; each font is registered when first asked for.
class AppFonts : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~AppFonts() override;

    // The family of the font file (a "qrc:" URL or ":/" path), registering it on the first call;
    // empty when it is no compiled-in font the database takes.
    Q_INVOKABLE QString family(const QUrl &file);

private:
    struct Font {
        int id = -1;
        QString family;
    };
    QHash<QString, Font> m_fonts; // by resource path
};
