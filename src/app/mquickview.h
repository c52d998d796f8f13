#pragma once
#include <QQuickView>
#include <QRectF>

class ConfigEngine;
class QQmlFileSelector;
class QTimer;

// Base of every frameless top-level QML window: the window-level state the QML reads, the way back
// from a minimise to the old place and size, and no rounded corners or shadow while maximised.
class MQuickView : public QQuickView
{
    Q_OBJECT
    Q_PROPERTY(int sysSkinType READ sysSkinType WRITE setSysSkinType NOTIFY sysSkinTypeChanged)
    Q_PROPERTY(int radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(int shadowWeight READ shadowWeight WRITE setShadowWeight NOTIFY shadowWeightChanged)
    Q_PROPERTY(QString moduleName READ moduleName WRITE setModuleName NOTIFY moduleNameChanged)
public:
    MQuickView(int radius, int shadowWeight, QWindow *parent = nullptr);
    ~MQuickView() override;

    int sysSkinType() const { return m_sysSkinType; }
    void setSysSkinType(int type);
    int radius() const { return m_radius; }
    void setRadius(int radius);
    int shadowWeight() const { return m_shadowWeight; }
    void setShadowWeight(int weight);
    QString moduleName() const { return m_moduleName; }
    void setModuleName(const QString &name);

    // Remembers state and geometry so the window comes back as it was.
    Q_INVOKABLE void showMinimized();

    // The settings store of the window's pages; none unless set.
    virtual ConfigEngine *configEngine() const { return m_configEngine; }
    // Every close request of the window; the base hides the window.
    virtual void closeView(QCloseEvent *event);
    virtual void setConfigEngine(ConfigEngine *engine) { m_configEngine = engine; }

signals:
    void sysSkinTypeChanged();
    void radiusChanged();
    void shadowWeightChanged();
    void moduleNameChanged();

protected:
    bool event(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void onWindowStateChange();
    // The QML engine's garbage and unused types, the scene's cached resources and images no item
    // shows, the font engines, then the heap's free pages: what torn-down pages leave behind.
    void releaseCaches();
    // Gives the heap's free pages back to the system, off the window's thread.
    static void releaseFreedMemory();

    const int m_defaultRadius;
    const int m_defaultShadowWeight;
    int m_sysSkinType = 0;
    int m_radius;
    int m_shadowWeight;
    QString m_moduleName;

    Qt::WindowState m_savedState = Qt::WindowNoState;
    QRectF m_savedGeometry;
    bool m_restorePending = false;
    QQmlFileSelector *m_fileSelector;
    QTimer *m_settled = nullptr; // once, after the last frame of a burst of drawing
    bool m_releaseFrame = false; // a frame was asked for to finish releasing the caches
    ConfigEngine *m_configEngine = nullptr;
};
