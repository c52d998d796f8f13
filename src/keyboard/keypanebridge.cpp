#include "keyboard/keypanebridge.h"

#include "keyboard/kbservicemanager.h"
#include "keyboard/keyboardlog.h"
#include "keyboard/keycapmodel.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <algorithm>

namespace
{
const QUrl kPaneUrl(QStringLiteral("qrc:/KeyBoard/Pane/KBTopPane.qml"));
}

KeyPaneBridge::KeyPaneBridge(QQmlEngine *engine, KBServiceManager *service)
{
    if (!engine) {
        qCWarning(lcKeyboard) << "KeyPaneBridge: no engine for the keyboard pane";
        return;
    }
    QQmlComponent component(engine, kPaneUrl);
    QObject *object = component.beginCreate(engine->rootContext());
    m_pane = qobject_cast<QQuickItem *>(object);
    if (!m_pane) {
        qCWarning(lcKeyboard).noquote() << "KeyPaneBridge: no keyboard pane" << component.errorString();
        delete object;
        return;
    }
    m_pane->setProperty("service", QVariant::fromValue<QObject *>(service));
    component.completeCreate();
    // The service decides when the pane goes, not QML's garbage collector.
    QQmlEngine::setObjectOwnership(m_pane, QQmlEngine::CppOwnership);

    QList<QQuickItem *> caps;
    if (auto *area = m_pane->findChild<QQuickItem *>(QStringLiteral("kbKeysArea"))) {
        for (QQuickItem *child : area->childItems()) {
            if (child->objectName() == QLatin1String("keyCap"))
                caps.append(child);
        }
    }
    std::sort(caps.begin(), caps.end(), [](const QQuickItem *a, const QQuickItem *b) {
        return a->property("capIndex").toInt() < b->property("capIndex").toInt();
    });
    for (QQuickItem *cap : qAsConst(caps))
        m_items.append(cap);

    // Values a cap does not declare (the device's names, which QML cannot declare) are still read
    // from the item: they go on it as they are.
    KeyCapModel *model = service->caps();
    for (int row = 0; row < m_items.size(); ++row) {
        const QVariantMap values = model->data(model->index(row), KeyCapModel::ValuesRole).toMap();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            copyUndeclared(row, it.key(), it.value());
    }
    QObject::connect(model, &KeyCapModel::valueChanged, m_pane, [this, model](int row, const QString &name) {
        copyUndeclared(row, name, model->value(row, name));
    });
}

void KeyPaneBridge::copyUndeclared(int row, const QString &name, const QVariant &value)
{
    QQuickItem *item = m_items.value(row);
    const QByteArray key = name.toLatin1();
    if (item && item->metaObject()->indexOfProperty(key.constData()) < 0)
        item->setProperty(key.constData(), value);
}

KeyPaneBridge::~KeyPaneBridge()
{
    // The items may still be painted this frame: they go when control returns to the event loop.
    if (m_pane)
        m_pane->deleteLater();
}
