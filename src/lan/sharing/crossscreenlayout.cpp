/*
 * Keeps the bounding rectangle of all screens, from which the strips' places are computed on each
 * read, and passes on changes of the strips and the switch strip once each. Showing a strip
 * measures the screens first, so geometryChanged goes out before the strip's own signal.
 */
#include "lan/sharing/crossscreenlayout.h"

#include "lan/sharing/mousemovewatcher.h"

#include <QGuiApplication>
#include <QScreen>

CrossScreenLayout::CrossScreenLayout(QObject *parent)
    : QObject(parent), m_stripWidth(MouseMoveWatcher::stripWidth)
{
}

void CrossScreenLayout::onDialogState(bool state, short x, short y, int width, int height)
{
    // While the strip is shown, a report with another position or size is dropped.
    if (state == m_dialogShown)
        return;
    m_dialogShown = state;
    if (state)
        emit sig_showDialog(x, y, width, height);
    else
        emit sig_hideDialog();
}

void CrossScreenLayout::updateScreenGeometry()
{
    // Starts null, so the first screen sets it; two 1920 wide screens side by side give 3840.
    QRect united;
    for (const QScreen *screen : QGuiApplication::screens())
        united = united.united(screen->geometry());
    if (united == m_desktop)
        return;
    m_desktop = united;
    emit geometryChanged();
}

void CrossScreenLayout::setShowLeftStrip(bool show)
{
    if (show == m_showLeftStrip)
        return;
    if (show)
        updateScreenGeometry();
    m_showLeftStrip = show;
    emit showLeftStripChanged();
}

void CrossScreenLayout::setShowRightStrip(bool show)
{
    if (show == m_showRightStrip)
        return;
    if (show)
        updateScreenGeometry();
    m_showRightStrip = show;
    emit showRightStripChanged();
}
