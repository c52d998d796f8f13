#include "mquickview.h"

#include "app/accessibility.h"
#include "app/qmlwarninglog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlFileSelector>
#include <QThreadPool>
#include <QTimer>
#include <QtMath>
#include <private/qfont_p.h>

#include <atomic>

#include <malloc.h>

namespace
{
// Pages torn down leave their types in the engine's cache, their garbage in the JS heap, their images
// in the pixmap cache, their fonts in the font cache and their memory scattered through the heap: a window
// that has stopped drawing for this long lets all of it go, once.
constexpr int kSettledMs = 5000;

// One trim at a time is enough: a request while one runs is covered by it.
std::atomic<bool> trimming{false};

bool isMaximisedOrFullScreen(Qt::WindowState state)
{
    return state == Qt::WindowMaximized || state == Qt::WindowFullScreen;
}
} // namespace

MQuickView::MQuickView(int radius, int shadowWeight, QWindow *parent)
    : QQuickView(parent), m_defaultRadius(radius), m_defaultShadowWeight(shadowWeight), m_radius(radius),
      m_shadowWeight(shadowWeight)
{
    // The overlays' Tab ring imports it: every window of the program can load them.
    AccessibleModal::registerQmlType();
    m_fileSelector = new QQmlFileSelector(engine(), nullptr);
    m_fileSelector->setExtraSelectors({QStringLiteral("qt6")});
    engine()->addImportPath(QStringLiteral("qrc:/qt5"));

    connect(engine(), &QQmlEngine::quit, QCoreApplication::instance(), &QCoreApplication::quit);
    connect(engine(), &QQmlEngine::exit, QCoreApplication::instance(), &QCoreApplication::exit);
    logQmlWarnings(engine());

    m_settled = new QTimer(this);
    m_settled->setSingleShot(true);
    m_settled->setInterval(kSettledMs);
    connect(m_settled, &QTimer::timeout, this, &MQuickView::releaseCaches);
    // Emitted on the render thread; handled on ours.
    connect(this, &QQuickWindow::frameSwapped, this, [this] {
        if (m_releaseFrame) {
            // The frame that deleted the released images' textures: not drawing to settle after.
            m_releaseFrame = false;
            releaseFreedMemory();
            return;
        }
        m_settled->start();
    });
}

MQuickView::~MQuickView()
{
    releaseResources();
    delete m_fileSelector;
}

void MQuickView::setSysSkinType(int type)
{
    if (m_sysSkinType == type)
        return;
    m_sysSkinType = type;
    emit sysSkinTypeChanged();
}

void MQuickView::setRadius(int radius)
{
    if (m_radius == radius)
        return;
    m_radius = radius;
    emit radiusChanged();
}

void MQuickView::setShadowWeight(int weight)
{
    if (m_shadowWeight == weight)
        return;
    m_shadowWeight = weight;
    emit shadowWeightChanged();
}

void MQuickView::setModuleName(const QString &name)
{
    if (m_moduleName == name)
        return;
    m_moduleName = name;
    emit moduleNameChanged();
}

void MQuickView::showMinimized()
{
    m_restorePending = true;
    m_savedState = windowState();
    m_savedGeometry = QRectF(geometry());
    QQuickView::showMinimized();
}

void MQuickView::releaseCaches()
{
    // The collector deletes the objects it frees later: the types they used are unused only once
    // those are gone, so the rest is queued behind them.
    engine()->collectGarbage();
    QPointer<MQuickView> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self)
                return;
            self->engine()->trimComponentCache();
            // The renderer's cached resources and the images no item shows any more.
            self->releaseResources();
            // Every size and weight a page drew keeps a font engine and its glyphs here until the
            // cache is over its budget; those still shown are made again at the next frame.
            QFontCache::instance()->clear();
            // The renderer deletes the textures of the released images, and with them the pictures
            // they share, only at its next frame: a settled window would keep them until it drew again.
            // A window that is not on screen draws no frame.
            if (self->isExposed()) {
                self->m_releaseFrame = true;
                self->update();
            } else {
                releaseFreedMemory();
            }
        },
        Qt::QueuedConnection);
}

void MQuickView::releaseFreedMemory()
{
    if (trimming.exchange(true))
        return;
    QThreadPool::globalInstance()->start([] {
        malloc_trim(0);
        trimming = false;
    });
}

void MQuickView::closeView(QCloseEvent *event)
{
    setProperty("visible", false);
    event->accept();
}

bool MQuickView::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Close:
        closeView(static_cast<QCloseEvent *>(event));
        return true;
    case QEvent::Hide:
        hideEvent(static_cast<QHideEvent *>(event));
        return false;
    case QEvent::WindowStateChange:
        onWindowStateChange();
        return QQuickView::event(event);
    default:
        return QQuickView::event(event);
    }
}

void MQuickView::onWindowStateChange()
{
    const Qt::WindowState state = windowState();
    if (isMaximisedOrFullScreen(state)) {
        setRadius(0);
        setShadowWeight(0);
    } else if (state == Qt::WindowNoState) {
        setRadius(m_defaultRadius);
        setShadowWeight(m_defaultShadowWeight);
        if (m_restorePending) {
            // A frameless window is not put back by the window manager: restore it ourselves.
            if (!isMaximisedOrFullScreen(m_savedState)) {
                const QRectF &g = m_savedGeometry;
                setGeometry(QRect(QPoint(qRound(g.x()), qRound(g.y())),
                                  QPoint(qRound(g.x() + g.width()) - 1, qRound(g.y() + g.height()) - 1)));
                setRadius(m_defaultRadius);
                setShadowWeight(m_defaultShadowWeight);
            } else {
                setRadius(0);
                setShadowWeight(0);
            }
            setWindowState(m_savedState);
            m_restorePending = false;
        }
    }
}

void MQuickView::hideEvent(QHideEvent *event)
{
    if (isVisible())
        setVisible(false);
    // Qt Quick's render loop still has to learn that the window is gone.
    QQuickView::hideEvent(event);
    event->ignore();
    m_settled->stop();
    releaseCaches();
}
