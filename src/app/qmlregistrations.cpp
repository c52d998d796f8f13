#include "qmlregistrations.h"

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

    // Documents written for the Qt 6 module name load here too (see qrc:/qt5).
    qmlRegisterModule("Qt5Compat.GraphicalEffects", 6, 0);
}
