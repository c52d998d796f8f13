#pragma once

// Every QML type and module the application registers; call once, before any document loads.
// Subsystems that publish QML types add them here.
void registerQmlTypes();
