#pragma once
#include "device/keyboarddatahandler.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QVariant>

class PromptManager;
class QQuickView;

// The on-screen keyboard of the opened keyboard (kb_service_manager): builds the top pane and one
// key cap per profile key, keeps the ordered key selection, runs the press-and-drag selection and
// tells the page shown about key clicks and hovers. It sends nothing to the device. GUI thread only.
class KBServiceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int width READ width NOTIFY widthChanged)
    Q_PROPERTY(int height READ height NOTIFY heightChanged)
    Q_PROPERTY(QString productSeries READ productSeries NOTIFY productSeriesChanged)
public:
    static constexpr int keyUnitSize = 45;

    KBServiceManager(QQuickView *view, PromptManager *promptManager, const QString &deviceName,
                     QObject *parent = nullptr);
    ~KBServiceManager() override;

    int width() const { return m_width; }
    int height() const { return m_height; }
    QString productSeries() const { return m_productSeries; }
    QString deviceName() const { return m_deviceName; }

    // 1: press-and-drag selection on the top pane; 0: the key caps take clicks themselves.
    void setDisplayMode(int mode);
    QQuickItem *topPane() const { return m_topPane; }
    QList<QPointer<QQuickItem>> keyItems() const { return m_keyItems; }
    QList<QPointer<QQuickItem>> selectedKeyItems() const { return m_selection; }
    QHash<QString, KeyCodeInfo> keyCodeMap() const { return m_keyCodeMap; }
    // Selects item alone, or unselects it when it was the marked one.
    void selectSingleKey(QQuickItem *item);

    Q_INVOKABLE void selectAllKeys();
    Q_INVOKABLE void invertKeys();
    Q_INVOKABLE void selectWASD();
    Q_INVOKABLE void selectAToZ();
    Q_INVOKABLE void unselectAllKeys();

public slots:
    void slotDevKeyPress(QVariant var);
    void slotDevKeyHover(QVariant var);
    void slotKeyLabelChanged();
    void slotMouseXYChanged(int x, int y);
    void slotTopItemDown(bool isDown);
    void onScaleFactorChanged(float scaleFactor);

signals:
    void widthChanged();
    void heightChanged();
    void productSeriesChanged();
    void deviceKeyClicked(QQuickItem *item);
    void deviceKeyHovered(QQuickItem *item);
    void clearSelectedKey(bool);
    void currentMatrixChanged();
    void characterControlClicked(QQuickItem *item);
    void keyToggleEvent(int type, int code, int scanCode, int state, int flags);
    void deviceKeySelectionChanged(QList<QPointer<QQuickItem>> selectedItems);

private:
    QQuickItem *createItem(const QUrl &url);
    void createKeyItems();
    // Names the cap for a screen reader: its key, what the key now does, and whether it is selected.
    void nameKey(QQuickItem *item);
    void placeKeys();
    void updateSize();
    void loadProductSeries();
    void selectByKeywords(const QStringList &keywords);
    void showTip();
    static bool isSelected(const QQuickItem *item);

    QPointer<QQuickView> m_view;
    QPointer<PromptManager> m_prompt;
    QString m_deviceName;
    float m_scale = 1.0f;
    QPointer<QQuickItem> m_topPane;
    QList<QPointer<QQuickItem>> m_keyItems;
    QList<QPointer<QQuickItem>> m_selection;
    QList<QPointer<QQuickItem>> m_visited;
    bool m_dragging = false;
    QHash<QString, KeyCodeInfo> m_keyCodeMap;
    KeyboardConfigInfo m_config;
    // The profile key of each entry of m_keyItems (a key whose cap could not be made has none).
    QList<KeyItemInfo> m_keyGeometry;
    int m_width = 0;
    int m_height = 0;
    QString m_productSeries;
};
