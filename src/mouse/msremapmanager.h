#pragma once
#include "device/keyboarddatahandler.h"
#include "mouse/charmodel.h"
#include "mouse/keymodel.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class BaseDevice;
class ConfigConverters;
class MacroManager;
class PromptManager;
class QmlPublisher;
class QQmlContext;
class QQmlEngine;
class QQuickItem;
class QQuickView;
class ReadDataHandler;

// The remap page of the open mouse: its buttons with their current functions, the function
// palette with its drag and drop, key combinations and restoring a button's default. Device
// writes are direct calls on the GUI thread; the buttons' assignments come back from the task
// engine.
class MSRemapManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool dragActive READ dragActive WRITE setDragActive NOTIFY dragActiveChanged FINAL)
    Q_PROPERTY(QQuickItem *draggedRect READ draggedRect WRITE setDraggedRect NOTIFY draggedRectChanged FINAL)
    Q_PROPERTY(int x READ x WRITE setX NOTIFY xChanged FINAL)
    Q_PROPERTY(int y READ y WRITE setY NOTIFY yChanged FINAL)
    Q_PROPERTY(int x1 READ x1 WRITE setX1 NOTIFY x1Changed FINAL)
    Q_PROPERTY(int y1 READ y1 WRITE setY1 NOTIFY y1Changed FINAL)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(QString img READ img WRITE setImg NOTIFY imgChanged FINAL)
    Q_PROPERTY(QStringList submoduleNames READ submoduleNames WRITE setSubmoduleNames NOTIFY
                   submoduleNamesChanged FINAL)
    Q_PROPERTY(
        QString submoduleName READ submoduleName WRITE setSubmoduleName NOTIFY submoduleNameChanged FINAL)
    Q_PROPERTY(int submoduleID READ submoduleID WRITE setSubmoduleID NOTIFY submoduleIDChanged FINAL)
    Q_PROPERTY(KeyModel *keyModel READ keyModel NOTIFY keyModelChanged FINAL)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged FINAL)
    Q_PROPERTY(bool applyBtnEnabled READ applyBtnEnabled WRITE setApplyBtnEnabled NOTIFY
                   applyBtnEnabledChanged FINAL)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged FINAL)
    Q_PROPERTY(int combCurrentIndex READ combCurrentIndex WRITE setCombCurrentIndex NOTIFY
                   combCurrentIndexChanged FINAL)
    Q_PROPERTY(QStringList commonModuleNames READ commonModuleNames WRITE setCommonModuleNames NOTIFY
                   commonModuleNamesChanged FINAL)
    Q_PROPERTY(CharModel *charModel READ charModel WRITE setCharModel NOTIFY charModelChanged FINAL)

public:
    // publisher: where the macro manager is shown as "ms_macro_manager"; converters: where the
    // assignments are recorded in the stored profile. Either may be null.
    MSRemapManager(QQuickView *view, QmlPublisher *publisher, BaseDevice *device,
                   PromptManager *promptManager, ConfigConverters *converters,
                   ReadDataHandler *readDataHandler, QString deviceName, QObject *parent = nullptr);
    ~MSRemapManager() override;

    // The mouse's macros (ms_macro_manager); null once gone.
    MacroManager *macroManager() const;

    bool dragActive() const { return m_dragActive; }
    void setDragActive(bool active);
    QQuickItem *draggedRect() const;
    void setDraggedRect(QQuickItem *rect);
    int x() const { return m_x; }
    void setX(int x);
    int y() const { return m_y; }
    void setY(int y);
    int x1() const { return m_x1; }
    void setX1(int x);
    int y1() const { return m_y1; }
    void setY1(int y);
    QString text() const { return m_text; }
    void setText(const QString &text);
    QString img() const { return m_img; }
    void setImg(const QString &img);
    QStringList submoduleNames() const { return m_submoduleNames; }
    void setSubmoduleNames(const QStringList &names);
    QString submoduleName() const { return m_submoduleName; }
    void setSubmoduleName(const QString &name);
    int submoduleID() const { return m_submoduleID; }
    void setSubmoduleID(int id);
    KeyModel *keyModel() const { return m_keyModel; }
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString &name);
    bool applyBtnEnabled() const { return m_applyBtnEnabled; }
    void setApplyBtnEnabled(bool enabled);
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    int combCurrentIndex() const { return m_combCurrentIndex; }
    void setCombCurrentIndex(int index);
    QStringList commonModuleNames() const { return m_commonModuleNames; }
    void setCommonModuleNames(const QStringList &names);
    CharModel *charModel() const { return m_charModel; }
    void setCharModel(CharModel *model);

    Q_INVOKABLE void loadInfo();
    Q_INVOKABLE void instCharControls(int index, QQuickItem *item);
    Q_INVOKABLE void showDuplicateRect(QQuickItem *item);
    Q_INVOKABLE void moveDraggedRect();
    Q_INVOKABLE void dragDuplicateRect();
    Q_INVOKABLE void onCharControlClicked(QQuickItem *item);
    Q_INVOKABLE void onKeyDropped(QQuickItem *item);
    Q_INVOKABLE void onMacroControlClicked(QQuickItem *item);
    Q_INVOKABLE void onKeyCombiationControlDropped(QQuickItem *item);
    Q_INVOKABLE void onKeyCombiationControlRemove(QQuickItem *item);
    Q_INVOKABLE void onApplyBtnClicked(int currentIndex);
    Q_INVOKABLE void restoreKey(QQuickItem *item);
    Q_INVOKABLE void appendToItemList(QQuickItem *item);
    Q_INVOKABLE void appendToImgList(QQuickItem *img);

    // One control of a palette tab: the key-code entry it offers and its place in the container.
    struct PaletteKey {
        KeyCodeInfo entry;
        QRectF rect;
    };
    // The controls palette tab index (0..2) gets for this model and chip, in order, placed at scale.
    static QVector<PaletteKey> paletteKeys(int index, const QString &deviceName, int chipType, float scale,
                                           const QHash<QString, KeyCodeInfo> &table);
    // The side-bar entries of the AI assistant, in the folder it keeps beside ours.
    static QString sideBarFilePath();
    // Palette controls now alive (for tests and the page's own checks).
    int charControlCount() const;

signals:
    void sig_getKeyInfoList(QVariantList list, int layerID);
    void sig_getMacroInfoList();
    void combCharAdded(QString text, int sIndex);
    void dragActiveChanged();
    void draggedRectChanged();
    void xChanged();
    void yChanged();
    void x1Changed();
    void y1Changed();
    void textChanged();
    void imgChanged();
    void submoduleNamesChanged();
    void submoduleNameChanged();
    void submoduleIDChanged();
    void keyModelChanged();
    void deviceNameChanged();
    void applyBtnEnabledChanged();
    void currentIndexChanged();
    void combCurrentIndexChanged();
    void commonModuleNamesChanged();
    void charModelChanged();

public slots:
    void slot_KeyInfoListChanged(QVariantMap map);
    void slot_macroInfoListChanged(QVariantMap map);
    void onScaleFactorChanged(float scaleFactor);
    void onMacroNameChanged(int id, QString name);

private:
    void loadKeyLayout();
    void loadAiControls();
    void requestKeyInfo();
    void clearCharControls();
    QQuickItem *createQuickItem(const QString &url, QQmlEngine *engine, QQmlContext *context);
    void pruneKeyItems();
    QQuickItem *keyItemAt(int index);
    QVariantMap controlFunction(QQuickItem *item) const;
    void showKeyInfo(QQuickItem *item, int row, int keyType, const QVariantMap &info);
    bool setKeyFunction(QQuickItem *target, int keyType);
    bool refuseForRoller(int keyType, const QVariantMap &picked);
    void showAssignment(QQuickItem *target, int row, int keyType, const QVariantMap &picked);
    bool combinationFits(const QVariantMap &picked);
    QString combinationText() const;
    KeyCodeInfo lookup(int code, int type, int mCode = 0) const;
    void publishMacroManager(QObject *manager);
    void prompt(const QString &state, const QString &text) const;

    QPointer<QQuickView> m_view;
    QmlPublisher *m_publisher;
    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_promptManager;
    ConfigConverters *m_converters;
    QPointer<ReadDataHandler> m_readDataHandler;
    QPointer<MacroManager> m_macroManager;
    QHash<QString, KeyCodeInfo> m_keyCodeTable;
    QVector<KeyCodeInfo> m_keyCodeList;
    QStringList m_paletteSections;
    QList<QPointer<QQuickItem>> m_charControls;
    QVariantMap m_picked;
    bool m_dragActive = false;
    QPointer<QQuickItem> m_draggedRect; // the page's; it may go before this manager
    int m_x = 0;
    int m_y = 0;
    int m_x1 = 0;
    int m_y1 = 0;
    QString m_text;
    QString m_img;
    int m_codeLimit = 3;
    int m_modifierLimit = 3;
    QStringList m_submoduleNames;
    QStringList m_commonModuleNames;
    QString m_submoduleName;
    int m_submoduleID = 0;
    int m_chosenKeyType = 0;
    QMap<int, QVariantMap> m_functionsByType;
    QMap<QString, QVariantMap> m_combinationSlots;
    QString m_deviceName;
    QString m_connectType;
    int m_chipType = 0;
    QPointer<KeyModel> m_keyModel;
    QList<QPointer<QQuickItem>> m_keyItems;
    QList<QPointer<QQuickItem>> m_imgItems;
    bool m_keyInfoLoaded = false;
    bool m_applyBtnEnabled = false;
    int m_currentIndex = 0;
    int m_combCurrentIndex = 0;
    float m_scale = 1.0f;
    int m_currentSection = 0;
    QPointer<QQuickItem> m_container;
    CharModel *m_charModel = nullptr;
};
