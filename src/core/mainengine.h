#pragma once

class QQmlEngine;

// The QML engine of the main window, which a language change retranslates. The main window sets it;
// it reads null once that engine is gone.
namespace MainEngine
{

void set(QQmlEngine *engine);
QQmlEngine *get();

} // namespace MainEngine
