#pragma once

#include <QtGlobal>

// The play area repaints a few small rectangles a frame. Sent to an X server
// through shared memory, every repaint waits for the server's word that it
// is done, a round trip that wakes the program twice more a frame; through
// the socket a small repaint costs no more than a copy of its pixels. To be
// called before the application is made; a user's own choice is kept.
inline void PreferSocketRepaints()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}
