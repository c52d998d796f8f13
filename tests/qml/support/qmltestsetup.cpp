/*
 * Fills a new engine's root context with the names the scene looks up, then registers QML types.
 * The warning collector and the fakes are children of the engine, so they end with it. Warnings
 * flow from the engine's signal into the collector, which a test empties through take().
 */
#include "qmltestsetup.h"

#include "app/accessibility.h"
#include "app/qmlregistrations.h"
#include "device/interactivemanager.h"

#include <QDir>
#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>

QStringList QmlWarnings::take()
{
    QStringList warnings;
    // Swapping with an empty list also clears the member, so an immediate second call returns
    // nothing.
    warnings.swap(m_warnings);
    return warnings;
}

void QmlTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    auto *warnings = new QmlWarnings(engine);
    // Connected before the fakes are created, so warnings raised while they load are collected
    // too.
    connect(engine, &QQmlEngine::warnings, warnings, [warnings](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            warnings->add(error.toString());
    });

    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("qmlWarnings"), warnings);

    // Every document the application compiles in (the Qt 6 name shims load only in the app).
    QStringList documents;
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The prefix makes a resource path a URL: ":/a/B.qml" becomes "qrc:/a/B.qml".
        if (!file.startsWith(QLatin1String(":/qt5/")))
            documents << QStringLiteral("qrc") + file;
    }
    documents.sort();
    context->setContextProperty(QStringLiteral("qmlDocuments"), documents);

    const struct {
        const char *name;
        const char *file;
    } fakes[] = {
        {"window", "FakeWindow.qml"},
        {"config_set_HL", "FakeConfigSet.qml"},
        {"lang_HL", "FakeLanguage.qml"},
        {"themeManager", "FakeThemeManager.qml"},
        {"login_manager", "FakeLoginManager.qml"},
        {"promptManager", "FakePromptManager.qml"},
    };
    const QDir dir(QStringLiteral(ORVANE_QML_FAKES_DIR));
    // Each fake is published before the next is created, so later ones can read earlier ones while
    // loading.
    for (const auto &fake : fakes) {
        QQmlComponent component(engine, QUrl::fromLocalFile(dir.filePath(QString::fromLatin1(fake.file))));
        QObject *object = component.create(context);
        if (!object)
            qFatal("%s: %s", fake.file, qPrintable(component.errorString()));
        // The context property takes no ownership; without a parent the object would leak.
        object->setParent(engine);
        context->setContextProperty(QString::fromLatin1(fake.name), object);
    }

    publishAbsentManagers(context);
    InteractiveManager::registerQmlType();
    AccessibleModal::registerQmlType();
}
