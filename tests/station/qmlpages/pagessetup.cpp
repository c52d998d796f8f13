/*
 * Keeps one translator for the application and swaps its catalogue on request, once the engine
 * hook has created it and put this object in the QML context.
 */
#include "pagessetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTranslator>

bool PagesSetup::use(const QString &locale)
{
    // Taken out first, so a failed load leaves no earlier catalogue in force.
    QCoreApplication::removeTranslator(m_translator);
    bool loaded = true;
    if (!locale.isEmpty()) {
        const QString file =
            QDir(QStringLiteral(ORVANE_CATALOGUE_DIR)).filePath(QStringLiteral("orvane_%1.qm").arg(locale));
        loaded = m_translator->load(file);
        if (loaded)
            QCoreApplication::installTranslator(m_translator);
    }
    return loaded;
}

void PagesSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    m_shell.qmlEngineAvailable(engine);
    m_translator = new QTranslator(this);
    engine->rootContext()->setContextProperty(QStringLiteral("catalogue"), this);
}
