#include "startup.h"

#include "app/viewhandler.h"
#include "core/applog.h"

#include <QDebug>
#include <QScreen>

namespace Startup
{

bool isHiddenStart(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (argument.contains(QLatin1String("-mini")))
            return true;
    }
    return false;
}

void preferX11UnderWayland()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

bool showOnHandOver(ViewHandler *view, const QString &message)
{
    if (message != QLatin1String(showFirstWindowMessage))
        return false;
    if (!(view->windowStates() & Qt::WindowMinimized) && view->visibility() != QWindow::Hidden)
        return false;
    view->setVisibility(QWindow::Windowed);
    view->showNormal();
    view->raise();
    view->requestActivate();
    qCInfo(lcApp) << "Startup::showOnHandOver() another start asked for the window: shown";
    return true;
}

} // namespace Startup

ScreenScaleBinding::ScreenScaleBinding(ViewHandler *view) : QObject(view), m_view(view)
{
    if (QScreen *screen = view->screen())
        track(screen);
    connect(view, &QWindow::screenChanged, this, [this](QScreen *screen) {
        if (screen && screen != m_screen)
            track(screen);
    });
}

void ScreenScaleBinding::track(QScreen *screen)
{
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = screen;
    m_view->setScale(float(screen->logicalDotsPerInch() / 96.0));
    connect(screen, &QScreen::logicalDotsPerInchChanged, this,
            [this, screen] { m_view->setScale(float(screen->logicalDotsPerInch() / 96.0)); });
}
