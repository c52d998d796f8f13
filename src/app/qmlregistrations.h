#pragma once

class QQmlContext;

// Every QML type and module the application registers; call once, before any document loads.
// Subsystems that publish QML types add them here.
void registerQmlTypes();

// Publishes as null every manager the main scene reads that nobody has published yet, so the
// scene's bindings and connections see "no such manager" instead of an unknown name. The
// composition root calls it after publishing its own objects, before any scene loads.
void publishAbsentManagers(QQmlContext *context);
