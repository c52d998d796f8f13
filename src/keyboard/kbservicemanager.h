#pragma once
#include "device/keyboarddatahandler.h"
#include "keyboard/keycapmodel.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class PromptManager;
class QQuickView;

// The on-screen keyboard of the opened keyboard (kb_service_manager): one key cap per profile key
// (`caps`, which each page's keyboard pane shows), the ordered key selection, the press-and-drag
// selection and the key clicks and hovers for the page shown. It sends nothing to the device.
// GUI thread only.
class KBServiceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int width READ width NOTIFY widthChanged)
    Q_PROPERTY(int height READ height NOTIFY heightChanged)
    Q_PROPERTY(QString productSeries READ productSeries NOTIFY productSeriesChanged)
    Q_PROPERTY(KeyCapModel *caps READ caps CONSTANT)
    // How many keys are selected: the travel page offers its per-key settings only with some.
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectedCountChanged)
public:
    static constexpr int keyUnitSize = 45;

    KBServiceManager(QQuickView *view, PromptManager *promptManager, const QString &deviceName,
                     QObject *parent = nullptr);
    ~KBServiceManager() override;

    int width() const { return m_width; }
    int height() const { return m_height; }
    QString productSeries() const { return m_productSeries; }
    QString deviceName() const { return m_deviceName; }
    KeyCapModel *caps() const { return m_caps; }
    int selectedCount() const { return m_selection.size(); }

    // 1: press-and-drag selection on the pane; 0: the key caps take clicks themselves.
    void setDisplayMode(int mode);
    QHash<QString, KeyCodeInfo> keyCodeMap() const { return m_keyCodeMap; }
    // The selected caps in the order they were selected.
    QList<int> selection() const { return m_selection; }
    // Selects the cap alone, or unselects it when it was the marked one.
    void selectSingleKey(int cap);

    // The remap page takes the key clicks: the other pages' handlers of keyClicked go.
    void takeKeyClicks();

    Q_INVOKABLE void selectAllKeys();
    Q_INVOKABLE void invertKeys();
    Q_INVOKABLE void selectWASD();
    Q_INVOKABLE void selectAToZ();
    Q_INVOKABLE void unselectAllKeys();
    // What a keyboard pane reports: a cap clicked or hovered, the pointer in the keys' area.
    Q_INVOKABLE void pressKey(int cap);
    Q_INVOKABLE void hoverKey(int cap);

public slots:
    void slotMouseXYChanged(int x, int y);
    void slotTopItemDown(bool isDown);
    void onScaleFactorChanged(float scaleFactor);

signals:
    void widthChanged();
    void heightChanged();
    void productSeriesChanged();
    void keyClicked(int cap);
    // The same clicks, and the hovers, for the remap page.
    void deviceKeyClicked(int cap);
    void deviceKeyHovered(int cap);
    void clearSelectedKey(bool);
    void selectedCountChanged();

private:
    void loadKeys();
    // Names the cap for a screen reader: its key, what the key now does, and whether it is selected.
    void nameKey(int cap);
    void setSelected(int cap, bool selected);
    bool isSelected(int cap) const;
    void updateSize();
    void loadProductSeries();
    void selectByKeywords(const QStringList &keywords);
    void showTip();
    // Tells of a new selection size once the selection has settled.
    void settleSelection();

    QPointer<QQuickView> m_view;
    QPointer<PromptManager> m_prompt;
    QString m_deviceName;
    float m_scale = 1.0f;
    KeyCapModel *m_caps;
    QList<int> m_selection;
    int m_reportedCount = 0;
    // The caps a press-and-drag has crossed so far; dragging while it is set.
    QList<int> m_visited;
    bool m_dragging = false;
    QHash<QString, KeyCodeInfo> m_keyCodeMap;
    int m_width = 0;
    int m_height = 0;
    QString m_productSeries;
};
