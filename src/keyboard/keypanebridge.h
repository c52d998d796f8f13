#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>

class KBServiceManager;
class QQmlEngine;

// The keyboard pane as items for the remap page, which still reads and writes its caps as items:
// the pane QML makes (one cap per row of the keyboard's caps), its caps following the rows and
// writing their own changes back. Goes once the remap page works on the rows. GUI thread only.
class KeyPaneBridge
{
public:
    KeyPaneBridge(QQmlEngine *engine, KBServiceManager *service);
    ~KeyPaneBridge();
    KeyPaneBridge(const KeyPaneBridge &) = delete;
    KeyPaneBridge &operator=(const KeyPaneBridge &) = delete;

    QQuickItem *pane() const { return m_pane; }
    // By cap place; empty when the pane could not be made.
    QList<QPointer<QQuickItem>> items() const { return m_items; }

private:
    void copyUndeclared(int row, const QString &name, const QVariant &value);

    QPointer<QQuickItem> m_pane;
    QList<QPointer<QQuickItem>> m_items;
};
