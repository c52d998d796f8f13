#pragma once
#include "app/mquickview.h"

#include <QSize>

class ConfigEngine;
class NameMapping;

// The main window and the root of the application's object graph: it builds the shared services,
// publishes them to the QML scene and is the frameless 1440 x 900 (design pixels) window itself.
class ViewHandler : public MApplicationQuickView
{
    Q_OBJECT
    Q_PROPERTY(float scale READ scale WRITE setScale NOTIFY scaleChanged)
public:
    explicit ViewHandler(QWindow *parent = nullptr);
    ~ViewHandler() override;

    float scale() const { return m_scale; }
    // Scales the scene and the window, kept inside the screen. Called for every DPI or screen change.
    Q_INVOKABLE void setScale(float newScale);

    Q_INVOKABLE QString getProductName(const QString &productName) const;

    // The settings that shape the window at start; called once, after the first show().
    void applyStoredWindowSettings();

    QSize baseSize() const { return m_baseSize; }
    QSize currentSize() const { return m_currentSize; }

    ConfigEngine *configEngine() const override { return m_configEngine; }
    void setConfigEngine(ConfigEngine *engine) override { m_configEngine = engine; }
    void closeView(QCloseEvent *event) override;

signals:
    void scaleFactorChanged(float scaleFactor);
    void scaleChanged();

protected:
    void moveEvent(QMoveEvent *event) override;

private:
    ConfigEngine *m_configEngine = nullptr;
    NameMapping *m_nameMapping = nullptr;
    QSize m_baseSize;
    QSize m_currentSize;
    float m_scale = 1.1f;
    bool m_recentre = false;
};
