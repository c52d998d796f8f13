#pragma once
#include <QByteArray>

// The X server the program's windows live on, as Qt's xcb layer reaches it.
namespace X11Display
{

// Whether an X server accepts a connection at display (DISPLAY's form, ":0"); false for an empty name.
bool answers(const QByteArray &display);

// Whether an X connection (an xcb_connection_t, as Qt's native interface hands it out) has broken:
// its server ended or dropped it. False for null.
bool isBroken(void *connection);

} // namespace X11Display
