#pragma once

#include "device/keyboarddatahandler.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QThread>

#include <atomic>

// Still previews of lighting effects, painted on the on-screen keyboard's key caps through their
// "keyLightingColor". The painters are static and run on the GUI thread. The object itself is a
// thread the lighting manager owns but never starts: the keyboard animates its effects itself.
class DynamicLightingEffect : public QThread
{
    Q_OBJECT
public:
    using KeyItems = QList<QPointer<QQuickItem>>;

    explicit DynamicLightingEffect(QObject *parent = nullptr);
    ~DynamicLightingEffect() override;

    void loadKeyMatrix(const QString &deviceName);
    void setAnimating(bool animating) { m_animating = animating; }
    bool animating() const { return m_animating; }
    int rowCount() const { return m_rowCount; }
    int columnCount() const { return m_columnCount; }

    static void paintVerticalGradient(const QString &deviceName, const KeyItems &keys, const QColor &start,
                                      const QColor &end);
    static void paintHorizontalGradient(const QString &deviceName, const KeyItems &keys, const QColor &start,
                                        const QColor &end);
    static void paintRainbow(const QString &deviceName, const KeyItems &keys);
    static void paintBlueSky(const QString &deviceName, const KeyItems &keys);
    static void paintLetterV(const QString &deviceName, const KeyItems &keys);
    static void paintMoba(const KeyItems &keys);
    static void paintFps(const KeyItems &keys);
    static void paintCar(const KeyItems &keys);

protected:
    void run() override {}

private:
    std::atomic_bool m_running{true};
    std::atomic_bool m_animating{false};
    qint32 m_grid[KeyBoardDataHandler::KeyMatrixRows][KeyBoardDataHandler::KeyMatrixColumns];
    qint32 m_rowCount = 0;
    qint32 m_columnCount = 0;
};
