#pragma once
#include <QFuture>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

// The application's compiled-in fonts, each registered once from the resource's own bytes. A font
// loaded by its "qrc:" path is copied into memory twice, by the font database and again by every
// face that draws with it; the compiled-in bytes are mapped with the program and shared. Scenes ask
// through FontFile.qml; each font is registered when first asked for, or ahead of that by
// registerInBackground().
class AppFonts : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~AppFonts() override;

    // Reads the system's font configuration and registers every compiled-in font (":/Font") on a
    // worker thread: the font files are parsed while the program builds the rest of its start, not
    // when the scene's first text asks for them. Call once, before the first family().
    void registerInBackground();

    // The family of the font file (a "qrc:" URL or ":/" path), registering it on the first call;
    // empty when it is no compiled-in font the database takes.
    Q_INVOKABLE QString family(const QUrl &file);

private:
    struct Font {
        int id = -1;
        QString family;
    };
    // The resource's bytes, without a copy when it is stored uncompressed; empty when there is none.
    // On the main thread only: a resource lookup reads the default locale.
    static QByteArray resourceBytes(const QString &path);
    // Thread-safe: registers the bytes read from path.
    static Font registerFont(const QString &path, const QByteArray &bytes);
    // What registerInBackground() registered joins the others, once it is done.
    void takeBackgroundFonts();

    QHash<QString, Font> m_fonts; // by resource path
    QFuture<QHash<QString, Font>> m_background;
};
