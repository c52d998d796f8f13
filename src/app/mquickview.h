#pragma once
#include "core/viewstate.h"

#include <QQuickView>
#include <QRectF>

class ConfigEngine;
class QQmlFileSelector;

// Base of every frameless top-level QML window: the window-level state the QML reads, the way back
// from a minimise to the old place and size, and no rounded corners or shadow while maximised.
class MQuickView : public QQuickView, public ViewState
{
    Q_OBJECT
    Q_PROPERTY(int sysSkinType READ sysSkinType WRITE setSysSkinType NOTIFY sysSkinTypeChanged)
    Q_PROPERTY(int radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(int shadowWeight READ shadowWeight WRITE setShadowWeight NOTIFY shadowWeightChanged)
    Q_PROPERTY(bool loginSuccess READ loginSuccess WRITE setLoginSuccess NOTIFY loginSuccessChanged)
    Q_PROPERTY(QString token READ token WRITE setToken NOTIFY tokenChanged)
    Q_PROPERTY(int permission READ permission WRITE setPermission NOTIFY permissionChanged)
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
    bool loginSuccess() const override { return m_loginSuccess; }
    void setLoginSuccess(bool success);
    QString token() const { return m_token; }
    void setToken(const QString &token);
    int permission() const override { return m_permission; }
    void setPermission(int permission);
    QString moduleName() const { return m_moduleName; }
    void setModuleName(const QString &name);

    // Remembers state and geometry so the window comes back as it was.
    Q_INVOKABLE void showMinimized();

    ConfigEngine *configEngine() const override { return m_configEngine; }
    // Every close request of the window; the base hides the window.
    virtual void closeView(QCloseEvent *event);
    virtual void setConfigEngine(ConfigEngine *engine) { m_configEngine = engine; }

signals:
    void sysSkinTypeChanged();
    void radiusChanged();
    void shadowWeightChanged();
    void loginSuccessChanged();
    void tokenChanged();
    void permissionChanged();
    void moduleNameChanged();

protected:
    bool event(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void onWindowStateChange();

    const int m_defaultRadius;
    const int m_defaultShadowWeight;
    int m_sysSkinType = 0;
    int m_radius;
    int m_shadowWeight;
    bool m_loginSuccess = false;
    QString m_token;
    int m_permission = 3;
    QString m_moduleName;

    Qt::WindowState m_savedState = Qt::WindowNoState;
    QRectF m_savedGeometry;
    bool m_restorePending = false;
    QQmlFileSelector *m_fileSelector;
    ConfigEngine *m_configEngine = nullptr;
};

// The view whose QML engine is the process's main engine.
class MApplicationQuickView : public MQuickView
{
    Q_OBJECT
public:
    MApplicationQuickView(int radius, int shadowWeight, QWindow *parent = nullptr);
    ~MApplicationQuickView() override;

    static QQmlEngine *mainEngine();
};
