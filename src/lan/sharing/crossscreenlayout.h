#pragma once

#include <QObject>
#include <QRect>

// The screens as cross-screen sees them (ms_crossScreen_manager.layout): the desktop's outer edges,
// where the strips that catch the pointer lie, and the switch strip shown while the pointer is held
// against an edge.
class CrossScreenLayout : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int leftStripX READ leftStripX WRITE setLeftStripX NOTIFY leftStripXChanged)
    Q_PROPERTY(int leftStripY READ leftStripY WRITE setLeftStripY NOTIFY leftStripYChanged)
    Q_PROPERTY(
        int leftStripHeight READ leftStripHeight WRITE setLeftStripHeight NOTIFY leftStripHeightChanged)
    Q_PROPERTY(int rightStripX READ rightStripX WRITE setRightStripX NOTIFY rightStripXChanged)
    Q_PROPERTY(int rightStripY READ rightStripY WRITE setRightStripY NOTIFY rightStripYChanged)
    Q_PROPERTY(
        int rightStripHeight READ rightStripHeight WRITE setRightStripHeight NOTIFY rightStripHeightChanged)
    Q_PROPERTY(bool showLeftStrip READ showLeftStrip WRITE setShowLeftStrip NOTIFY showLeftStripChanged)
    Q_PROPERTY(bool showRightStrip READ showRightStrip WRITE setShowRightStrip NOTIFY showRightStripChanged)

public:
    explicit CrossScreenLayout(QObject *parent = nullptr);

    int leftStripX() const { return m_desktop.left(); }
    int leftStripY() const { return m_desktop.top(); }
    int leftStripHeight() const { return m_desktop.bottom() - m_desktop.top() + 1; }
    int rightStripX() const { return m_desktop.left() + m_desktop.width() - 1 - m_stripWidth; }
    int rightStripY() const { return m_desktop.top(); }
    int rightStripHeight() const { return leftStripHeight(); }
    bool showLeftStrip() const { return m_showLeftStrip; }
    bool showRightStrip() const { return m_showRightStrip; }
    void setLeftStripX(int) { emit leftStripXChanged(); }
    void setLeftStripY(int) { emit leftStripYChanged(); }
    void setLeftStripHeight(int) { emit leftStripHeightChanged(); }
    void setRightStripX(int) { emit rightStripXChanged(); }
    void setRightStripY(int) { emit rightStripYChanged(); }
    void setRightStripHeight(int) { emit rightStripHeightChanged(); }
    void setShowLeftStrip(bool show);
    void setShowRightStrip(bool show);

    Q_INVOKABLE void updateScreenGeometry();

public slots:
    // The edge watcher's word: the switch strip shows at (x, y, width, height) or goes.
    void onDialogState(bool state, short x, short y, int width, int height);

signals:
    void leftStripXChanged();
    void leftStripYChanged();
    void leftStripHeightChanged();
    void rightStripXChanged();
    void rightStripYChanged();
    void rightStripHeightChanged();
    void showLeftStripChanged();
    void showRightStripChanged();
    // The screens were added, removed or moved.
    void geometryChanged();
    void sig_showDialog(short x, short y, int width, int height);
    void sig_hideDialog();

private:
    QRect m_desktop;
    int m_stripWidth;
    bool m_showLeftStrip = false;
    bool m_showRightStrip = false;
    bool m_dialogShown = false;
};
