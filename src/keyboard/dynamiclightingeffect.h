#pragma once

#include "device/keyboarddatahandler.h"
#include "keyboard/keycaps.h"

#include <QColor>
#include <QThread>

#include <atomic>

// Still previews of lighting effects: the colour of each key cap, by its place in the on-screen
// keyboard, for the caps' "keyLightingColor". The painters are static and run on the GUI thread. The object
// itself is a thread the lighting manager owns but never starts: the keyboard animates its effects itself.
class DynamicLightingEffect : public QThread
{
    Q_OBJECT
public:
    explicit DynamicLightingEffect(QObject *parent = nullptr);
    ~DynamicLightingEffect() override;

    void loadKeyMatrix(const QString &deviceName);
    void setAnimating(bool animating) { m_animating = animating; }
    bool animating() const { return m_animating; }
    int rowCount() const { return m_rowCount; }
    int columnCount() const { return m_columnCount; }

    static KeyColours paintVerticalGradient(const QString &deviceName, int keyCount, const QColor &start,
                                            const QColor &end);
    static KeyColours paintHorizontalGradient(const QString &deviceName, int keyCount, const QColor &start,
                                              const QColor &end);
    static KeyColours paintRainbow(const QString &deviceName, int keyCount);
    static KeyColours paintBlueSky(const QString &deviceName, int keyCount);
    static KeyColours paintLetterV(const QString &deviceName, int keyCount);
    static KeyColours paintMoba(const QVector<KeyCapName> &keys);
    static KeyColours paintFps(const QVector<KeyCapName> &keys);
    static KeyColours paintCar(const QVector<KeyCapName> &keys);

protected:
    void run() override {}

private:
    std::atomic_bool m_running{true};
    std::atomic_bool m_animating{false};
    qint32 m_grid[KeyBoardDataHandler::KeyMatrixRows][KeyBoardDataHandler::KeyMatrixColumns];
    qint32 m_rowCount = 0;
    qint32 m_columnCount = 0;
};
