/*
 * Starts the application, runs its event loop and takes it down again. Checks that can end the
 * start come first, then the settings Qt needs before the application object exists, then the
 * question whether another instance already runs. Only a start that stays the instance goes on to
 * build AppRoot, load the scene and show the window. The icon, the tray and messages from later
 * starts are dealt with once the window is up.
 */
#include "app/approot.h"
#include "app/commandline.h"
#include "app/qmlregistrations.h"
#include "app/qtsingleapplication.h"
#include "app/startup.h"
#include "app/systemtrayicon.h"
#include "app/viewhandler.h"
#include "core/allocator.h"
#include "core/applog.h"
#include "core/budget.h"
#include "core/buildconstants.h"
#include "core/clock.h"
#include "core/configengine.h"
#include "core/edition.h"
#include "core/filelog.h"
#include "platform/os/platformservices.h"

#include <QIcon>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    Allocator::keepLargeBlocks();
    // --help, --version and usage errors answer before anything needs a display.
    QStringList arguments;
    // Taken from argv, since QCoreApplication::arguments() needs an application object and none
    // exists yet.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine commandLine = CommandLine::parse(arguments);
    if (commandLine.action() != CommandLine::Action::Run)
        return commandLine.report();
    const bool hiddenStart = commandLine.hiddenStart();

    // Both answer before Qt would write below "/" or abort.
    QString homeProblem;
    const QString homeNote = Startup::ensureHome(&homeProblem);
    if (!homeProblem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(homeProblem));
        return 1;
    }
    Startup::preferX11UnderWayland();
    // An empty string means there is no problem; a text goes to stderr and ends the start with 1.
    const QString displayProblem = Startup::displayProblem(arguments);
    if (!displayProblem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(displayProblem));
        return 1;
    }
    Startup::stopBearerPolling();
    QCoreApplication::setOrganizationName(QStringLiteral(AppCompanyName));
    QCoreApplication::setApplicationName(QStringLiteral(AppProductName));
    // Task-bar identity: the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(AppDesktopId));
    // Qt reads this attribute while the application object is constructed, so it has to be set
    // before app below.
    QCoreApplication::setAttribute(Qt::AA_UseOpenGLES);

    const QString appId = Edition::singleInstanceId(QStringLiteral(AppEdition));

    // These two notes, like homeNote, are kept as strings because the log handler is installed
    // only after app exists; the loop below logs them.
    const QString shaderCacheNote = Startup::guardShaderCache();
    const QString rendererNote = Startup::chooseSceneGraphBackend();
    int activationKind = 1;
    QtSingleApplication app(activationKind, appId, argc, argv);
    installLogHandler();
    qCInfo(lcApp).noquote() << QStringLiteral("main() start: edition %1, version %2, pid %3")
                                   .arg(QStringLiteral(AppEdition), QStringLiteral(AppVersion))
                                   .arg(QCoreApplication::applicationPid());
    for (const QString &note : {homeNote, shaderCacheNote, rendererNote}) {
        if (!note.isEmpty())
            qCInfo(lcApp).noquote() << note;
    }
    registerQmlTypes();

    // A second start ends with 0 when its message is delivered and with 1 when the other instance
    // still runs but stays silent. It carries on as the instance when the other one has gone.
    if (app.isRunning()) {
        constexpr int handOverWaitMs = 5000;
        qCInfo(lcApp) << "main() another instance holds the id; asking it to show its window";
        if (app.sendMessage(QString::fromLatin1(Startup::showFirstWindowMessage), handOverWaitMs))
            return 0;
        // Asked again because a failed send has two causes, a silent instance or one that has just
        // ended.
        if (app.isRunning()) {
            // The first instance is busy or hung: say why nothing shows instead of ending silently.
            qCCritical(lcApp).noquote()
                << QStringLiteral("main() the running instance did not answer within %1 ms; "
                                  "this start ends")
                       .arg(handOverWaitMs);
            std::fprintf(
                stderr, "%s\n",
                qPrintable(QCoreApplication::translate(
                    "main", "Orvane is already running but did not answer; try again in a moment.")));
            return 1;
        }
        // It ended while we waited (a session that was ending): this start is the instance now.
        qCInfo(lcApp) << "main() the running instance ended without answering; this start takes over";
    }

    // A start that handed over has returned by now, so the steps from here on belong to the one
    // running instance.
    Startup::sweepLitter();
    Startup::quitOnTerminationSignals();
    const PlatformServices services = PlatformServices::system(
        Edition::windowTitle(QStringLiteral(AppEdition)), Budget::of(Budget::Input::PointerFile).bytes);
    auto root = std::make_unique<AppRoot>(services, Clock::system());
    // The lambda holds root by reference and tests it, because root.reset() at the end leaves it
    // null: a display lost after that skips the flush.
    Startup::endOnLostDisplay([&root] {
        if (root)
            root->settings()->flush();
    });
    ViewHandler *view = root->window();
    // Scaled for its screen before the scene is made, so the scene is laid out once.
    view->applyStoredScale();
    new ScreenScaleBinding(view);
    view->setSource(ViewHandler::mainScene());
    view->show();
    root->applyStoredWindowSettings();
    // A hidden start goes through show() as well and is sent to the tray afterwards, when the
    // stored window settings are applied.
    if (hiddenStart)
        view->hideToTray();
    app.setActivationWindow(view, false);
    // Decoding the icon (every size the file holds) and finding a tray host wait for the first frame.
    Startup::afterFirstFrame(view, Clock::system(), [&root] {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/Image/Log/com.tolvo.tolvodriver.ico")));
        if (SystemTrayIcon *tray = root->systemTrayIcon())
            tray->showIcon();
    });

    // The receiving end of sendMessage above: what a later start sends arrives here and is passed
    // on with the view.
    QObject::connect(&app, &QtSingleApplication::messageReceived, &app,
                     [view](const QString &message) { Startup::showOnHandOver(view, message); });

    const int result = QApplication::exec();
    // Destroys the root while app and services still exist, and leaves the pointer null for the
    // lambda that checks it.
    root.reset();
    return result;
}
