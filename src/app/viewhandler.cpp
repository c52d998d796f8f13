#include "viewhandler.h"

#include "app/buildconstants.h"
#include "app/configengine.h"
#include "app/edition.h"
#include "app/namemapping.h"
#include "app/serviceurls.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScreen>

namespace
{
constexpr int designWidth = 1440;
constexpr int designHeight = 900;
constexpr int mainRadius = 20;
constexpr int mainShadowWeight = 3;

QMap<QString, QString> appPaths()
{
    return {
        {QStringLiteral("AppVersion"), QStringLiteral(AppVersion)},
        {QStringLiteral("AppVersionType"), QStringLiteral(AppVersionType)},
        {QStringLiteral("AppVer2ConfigPath"), QStringLiteral(AppVer2ConfigPath)},
        {QStringLiteral("AppVer3ConfigPath"), QStringLiteral(AppVer3ConfigPath)},
        {QStringLiteral("AppLanguagePath"), QStringLiteral(AppLanguagePath)},
        {QStringLiteral("AppExtendPath"), QStringLiteral(AppExtendPath)},
        {QStringLiteral("AppUpdateFilePath"), ServiceUrls::base(ServiceUrls::Service::Software)},
        {QStringLiteral("AppOutsideFilePath"), QStringLiteral(AppOutsideFilePath)},
    };
}
} // namespace

ViewHandler::ViewHandler(QWindow *parent)
    : MApplicationQuickView(mainRadius, mainShadowWeight, parent),
      m_baseSize(designWidth + 2 * shadowWeight(), designHeight + 2 * shadowWeight()),
      m_currentSize(m_baseSize)
{
    setResizeMode(QQuickView::SizeRootObjectToView);
    resize(m_currentSize);

    m_configEngine = new ConfigEngine(this);
    m_configEngine->setAppPaths(appPaths());

    m_nameMapping = new NameMapping(QStringLiteral(AppRegion), this);

    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint |
             Qt::WindowMaximizeButtonHint | Qt::NoDropShadowWindowHint);
    setColor(QColor(5, 5, 5, 5));
    setTitle(Edition::windowTitle(QStringLiteral(AppEdition)));

    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    rootContext()->setContextProperty(QStringLiteral("window"), this);
}

ViewHandler::~ViewHandler()
{
    delete m_configEngine;
    delete m_nameMapping;
}

void ViewHandler::setScale(float x)
{
    if (x < 0.5f)
        x = 0.8f;
    float newScale = x;
    if (QScreen *s = screen()) {
        const QSize area = s->size();
        const float w = m_baseSize.width();
        const float h = m_baseSize.height();
        const float fitX = w * x > area.width() ? area.width() / w : x;
        const float fitY = h * x > area.height() ? area.height() / h : x;
        const float fit = qMin(fitX, fitY);
        if (x > fit)
            newScale = fit - 0.1f;
    }
    m_scale = newScale;
    m_currentSize = QSize(int(m_baseSize.width() * m_scale), int(m_baseSize.height() * m_scale));

    emit scaleFactorChanged(m_scale);
    emit scaleChanged();
    resize(m_currentSize);

    if (m_recentre) {
        if (QScreen *s = screen()) {
            const QRect area = s->geometry();
            setPosition(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
        }
        m_recentre = false;
    }
}

QString ViewHandler::getProductName(const QString &productName) const
{
    return m_nameMapping->mapProductName(productName);
}

void ViewHandler::applyStoredWindowSettings()
{
    // The first DPI scaling centres the window on its screen.
    m_recentre = true;
}

void ViewHandler::closeView(QCloseEvent *event)
{
    event->ignore();
    for (QWindow *window : QGuiApplication::topLevelWindows())
        window->hide();
    QCoreApplication::quit();
}

// A move between screens must not change the size: only setScale and maximising do.
void ViewHandler::moveEvent(QMoveEvent *)
{
    // A maximised window's size belongs to the window manager.
    if (windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    resize(m_currentSize);
}
