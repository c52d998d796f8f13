#include "keyboard/kbservicemanager.h"

#include "core/deviceprofile.h"
#include "core/promptmanager.h"
#include "keyboard/keyboardlog.h"

#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickView>

namespace
{
const QString kTopPaneUrl = QStringLiteral("qrc:/KeyBoard/Pane/KBTopPane.qml");
const QString kKeyUrl = QStringLiteral("qrc:/Controls/KeyboardKeyControl.qml");

int intOf(const QVariantMap &map, const char *key)
{
    return map.value(QString::fromLatin1(key)).toInt();
}

// The picture's size along one axis: each part scaled in single precision and cut towards zero.
int scaledSum(QQuickItem *pane, const char *first, const char *second, const char *keys, float scale)
{
    const auto part = [pane, scale](const char *name) {
        return static_cast<int>(static_cast<float>(pane->property(name).toInt()) * scale);
    };
    return part(first) + part(second) + part(keys);
}
} // namespace

KBServiceManager::KBServiceManager(QQuickView *view, PromptManager *promptManager, const QString &deviceName,
                                   QObject *parent)
    : QObject(parent), m_view(view), m_prompt(promptManager), m_deviceName(deviceName)
{
    if (m_view) {
        bool ok = false;
        const float scale = m_view->property("scale").toFloat(&ok);
        if (ok && scale > 0)
            m_scale = scale;
    }
    m_keyCodeMap =
        KeyBoardDataHandler::getKeyCodeMap({{QStringLiteral("country"), QStringLiteral("standard")}});

    m_topPane = createItem(QUrl(kTopPaneUrl));
    if (m_topPane) {
        m_topPane->setProperty("engine", QVariant::fromValue<QObject *>(this));
        connect(m_topPane, SIGNAL(mouseXYChanged(int, int)), this, SLOT(slotMouseXYChanged(int, int)));
        connect(m_topPane, SIGNAL(topItemDown(bool)), this, SLOT(slotTopItemDown(bool)));
    }

    m_config = KeyBoardDataHandler::getKeyboardConfigInfo(m_deviceName);
    if (m_topPane) {
        m_topPane->setProperty("img", m_config.image.value(QStringLiteral("src")).toString());
        m_topPane->setProperty("leftPadding", intOf(m_config.image, "left"));
        m_topPane->setProperty("rightPadding", intOf(m_config.image, "right"));
        m_topPane->setProperty("topPadding", intOf(m_config.image, "top"));
        m_topPane->setProperty("bottomPadding", intOf(m_config.image, "bottom"));
    }
    createKeyItems();
    loadProductSeries();
}

KBServiceManager::~KBServiceManager()
{
    // The items may still be painted this frame: they go when control returns to the event loop.
    for (const QPointer<QQuickItem> &item : qAsConst(m_keyItems)) {
        if (item)
            item->deleteLater();
    }
    if (m_topPane)
        m_topPane->deleteLater();
}

QQuickItem *KBServiceManager::createItem(const QUrl &url)
{
    QQmlEngine *engine = m_view ? m_view->engine() : nullptr;
    if (!engine) {
        qCWarning(lcKeyboard).noquote() << "KBServiceManager::createItem() no engine for" << url.toString();
        return nullptr;
    }
    QQmlComponent component(engine, url);
    QObject *object = component.create(engine->rootContext());
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        qCWarning(lcKeyboard).noquote()
            << "KBServiceManager::createItem() no item from" << url.toString() << component.errorString();
        delete object;
        return nullptr;
    }
    // This manager decides when the item goes, not QML's garbage collector.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}

void KBServiceManager::createKeyItems()
{
    QQuickItem *keysParent =
        m_topPane ? qvariant_cast<QQuickItem *>(m_topPane->property("keysParent")) : nullptr;
    QList<QPointer<QQuickItem>> items;
    QList<KeyItemInfo> geometry;
    int index = 0;
    for (const KeyItemInfo &key : qAsConst(m_config.infoList)) {
        const int id = index++;
        QQuickItem *item = createItem(QUrl(kKeyUrl));
        if (!item)
            continue;
        connect(item, SIGNAL(m_clicked(QVariant)), this, SLOT(slotDevKeyPress(QVariant)));
        connect(item, SIGNAL(m_hovered(QVariant)), this, SLOT(slotDevKeyHover(QVariant)));
        item->setParentItem(keysParent);
        const KeyCodeInfo code = m_keyCodeMap.value(key.keywords);
        item->setProperty("keywords", code.keywords);
        item->setProperty("keyCode", code.code);
        item->setProperty("name", code.name);
        item->setProperty("alias", code.alias);
        item->setProperty("type", code.type);
        item->setProperty("ID", id);
        item->setProperty("layoutKey", key.key);
        item->setProperty("selected", false);
        item->setProperty("centerText", code.alias);
        item->setProperty("rightTopText", code.alias);
        item->setProperty("rightBottomText", code.alias);
        // The cap's text is what a screen reader says for it; the legend it draws is its own.
        connect(item, SIGNAL(centerTextChanged()), this, SLOT(slotKeyLabelChanged()));
        connect(item, SIGNAL(selectedChanged()), this, SLOT(slotKeyLabelChanged()));
        nameKey(item);
        items.append(item);
        geometry.append(key);
    }
    if (m_topPane) {
        m_topPane->setProperty("keysWidth", qRound(keyUnitSize * m_config.width));
        m_topPane->setProperty("keysHeight", qRound(keyUnitSize * m_config.height));
    }
    m_keyItems = items;
    m_keyGeometry = geometry;
    placeKeys();
    updateSize();
}

void KBServiceManager::placeKeys()
{
    const double scale = m_scale;
    for (int i = 0; i < m_keyItems.size() && i < m_keyGeometry.size(); ++i) {
        QQuickItem *item = m_keyItems.at(i);
        if (!item)
            continue;
        const KeyItemInfo &key = m_keyGeometry.at(i);
        item->setX(keyUnitSize * key.x * scale);
        item->setY(keyUnitSize * key.y * scale);
        item->setWidth(keyUnitSize * key.w * scale);
        item->setHeight(keyUnitSize * key.h * scale);
    }
}

void KBServiceManager::updateSize()
{
    int width = 0;
    int height = 0;
    if (m_topPane) {
        width = scaledSum(m_topPane, "leftPadding", "rightPadding", "keysWidth", m_scale);
        height = scaledSum(m_topPane, "topPadding", "bottomPadding", "keysHeight", m_scale);
    }
    if (width != m_width) {
        m_width = width;
        emit widthChanged();
    }
    if (height != m_height) {
        m_height = height;
        emit heightChanged();
    }
}

void KBServiceManager::loadProductSeries()
{
    QJsonObject profile;
    if (!DeviceProfile::readProfile(m_deviceName, &profile)) {
        qCDebug(lcKeyboard) << "KBServiceManager::loadProductSeries(): Failed.";
        return;
    }
    const QString series = profile.value(QLatin1String("productSeries")).toString();
    if (series != m_productSeries) {
        m_productSeries = series;
        emit productSeriesChanged();
    }
}

void KBServiceManager::setDisplayMode(int mode)
{
    if (m_topPane)
        m_topPane->setProperty("displayMode", mode);
}

bool KBServiceManager::isSelected(const QQuickItem *item)
{
    return item && item->property("selected").toBool();
}

void KBServiceManager::showTip()
{
    if (m_prompt)
        m_prompt->showPrompt(QStringLiteral("tip"), tr("Right-click to deselect"), 3000);
}

void KBServiceManager::selectSingleKey(QQuickItem *item)
{
    m_selection.clear();
    for (const QPointer<QQuickItem> &key : qAsConst(m_keyItems)) {
        if (!key)
            continue;
        if (key == item && !isSelected(key)) {
            key->setProperty("selected", true);
            m_selection.append(key);
            showTip();
        } else {
            key->setProperty("selected", false);
        }
    }
}

void KBServiceManager::selectAllKeys()
{
    m_selection.clear();
    for (const QPointer<QQuickItem> &key : qAsConst(m_keyItems)) {
        if (!key)
            continue;
        key->setProperty("selected", true);
        m_selection.append(key);
        showTip();
    }
}

void KBServiceManager::invertKeys()
{
    QList<QPointer<QQuickItem>> inverted;
    for (const QPointer<QQuickItem> &key : qAsConst(m_keyItems)) {
        if (!key)
            continue;
        const bool select = !m_selection.contains(key);
        key->setProperty("selected", select);
        if (select)
            inverted.append(key);
    }
    m_selection = inverted;
}

void KBServiceManager::selectByKeywords(const QStringList &keywords)
{
    m_selection.clear();
    for (const QPointer<QQuickItem> &key : qAsConst(m_keyItems)) {
        if (!key)
            continue;
        const bool select = keywords.contains(key->property("keywords").toString());
        key->setProperty("selected", select);
        if (select)
            m_selection.append(key);
        showTip();
    }
}

void KBServiceManager::selectWASD()
{
    selectByKeywords({QStringLiteral("W"), QStringLiteral("A"), QStringLiteral("S"), QStringLiteral("D")});
}

void KBServiceManager::selectAToZ()
{
    QStringList letters;
    for (char c = 'A'; c <= 'Z'; ++c)
        letters.append(QString(QLatin1Char(c)));
    selectByKeywords(letters);
}

void KBServiceManager::unselectAllKeys()
{
    for (const QPointer<QQuickItem> &key : qAsConst(m_selection)) {
        if (key)
            key->setProperty("selected", false);
    }
    m_selection.clear();
    emit clearSelectedKey(true);
}

void KBServiceManager::slotDevKeyPress(QVariant var)
{
    emit deviceKeyClicked(qvariant_cast<QQuickItem *>(var));
}

void KBServiceManager::slotKeyLabelChanged()
{
    nameKey(qobject_cast<QQuickItem *>(sender()));
}

void KBServiceManager::nameKey(QQuickItem *item)
{
    if (!item)
        return;
    const QString key = item->property("alias").toString();
    const QString assigned = item->property("centerText").toString();
    const bool remapped = !assigned.isEmpty() && assigned != key;
    const bool selected = item->property("selected").toBool();
    QString name;
    if (remapped)
        name = selected ? tr("Key %1, assigned %2, selected").arg(key, assigned)
                        : tr("Key %1, assigned %2").arg(key, assigned);
    else
        name = selected ? tr("Key %1, selected").arg(key) : tr("Key %1").arg(key);
    item->setProperty("text", name);
    // Also as its accessible name proper: a screen reader started after the caps were made reads it.
    QQmlProperty(item, QStringLiteral("Accessible.name"), qmlContext(item)).write(name);
}

void KBServiceManager::slotDevKeyHover(QVariant var)
{
    emit deviceKeyHovered(qvariant_cast<QQuickItem *>(var));
}

void KBServiceManager::slotMouseXYChanged(int x, int y)
{
    if (!m_dragging)
        return;
    for (const QPointer<QQuickItem> &key : qAsConst(m_keyItems)) {
        if (!key)
            continue;
        const qreal left = key->x();
        const qreal top = key->y();
        if (!(x > left && x < left + key->width() && y > top && y < top + key->height()))
            continue;
        // A key is toggled once per press, however often the pointer crosses it.
        if (m_visited.contains(key))
            break;
        key->setProperty("selected", !isSelected(key));
        m_visited.append(key);
    }
}

void KBServiceManager::slotTopItemDown(bool isDown)
{
    if (isDown) {
        m_dragging = true;
        return;
    }
    m_dragging = false;
    if (m_visited.size() == 1) {
        QQuickItem *key = m_visited.first();
        if (key && isSelected(key)) {
            if (!m_selection.contains(key)) {
                m_selection.append(key);
                showTip();
            }
        } else {
            m_selection.removeAll(m_visited.first());
        }
    } else {
        for (const QPointer<QQuickItem> &key : qAsConst(m_visited)) {
            if (!key)
                continue;
            if (!m_selection.contains(key)) {
                m_selection.append(key);
                showTip();
            } else if (!isSelected(key)) {
                m_selection.removeAll(key);
            }
        }
    }
    m_visited.clear();
    if (!m_selection.isEmpty() && m_selection.last())
        emit deviceKeyClicked(m_selection.last());
    if (m_selection.isEmpty())
        unselectAllKeys();
}

void KBServiceManager::onScaleFactorChanged(float scaleFactor)
{
    if (qFuzzyCompare(scaleFactor, m_scale) || scaleFactor <= 0)
        return;
    m_scale = scaleFactor;
    placeKeys();
    updateSize();
}
