#include "qmlregistrations.h"

#include "app/accessibility.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>

void registerQmlTypes()
{
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/Styles/FontManager.qml")), "Tolvo.Styles", 1, 0,
                             "Fonts");

    const struct {
        const char *name;
        const char *document;
    } effects[] = {
        {"OpacityMask", "qrc:/GraphicalEffects/OpacityMaskEngine.qml"},
        {"DropShadow", "qrc:/GraphicalEffects/DropShadowEngine.qml"},
        {"InnerShadow", "qrc:/GraphicalEffects/InnerShadowEngine.qml"},
        {"FastBlur", "qrc:/GraphicalEffects/FastBlurEngine.qml"},
    };
    for (const auto &effect : effects)
        qmlRegisterType(QUrl(QString::fromLatin1(effect.document)), "Tolvo.GraphicalEffects", 1, 0,
                        effect.name);

    AccessibleModal::registerQmlType();
    installAccessibleItems();

    // Documents written for the Qt 6 module name load here too (see qrc:/qt5).
    qmlRegisterModule("Qt5Compat.GraphicalEffects", 6, 0);
}

void publishAbsentManagers(QQmlContext *context)
{
    // Made by the device list and the device session; the per-family managers exist only while
    // a device of that family is open.
    static const char *const names[] = {
        "device_list_HL",      "configure_Manager",  "device_manager_HL",
        "pairmanager",         "kb_set_manager",     "ms_set_manager",
        "hp_settings_manager", "st_setting_manager", "kb_travelDistance_manager",
        "kb_remap_manager",    "kb_macro_manager",   "ms_macro_manager",
    };
    for (const char *name : names) {
        const QString key = QString::fromLatin1(name);
        if (!context->contextProperty(key).isValid())
            context->setContextProperty(key, QVariant::fromValue<QObject *>(nullptr));
    }
}
