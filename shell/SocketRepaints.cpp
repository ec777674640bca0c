#include "SocketRepaints.h"

#include <QGuiApplication>

#include <sys/socket.h>
#include <xcb/xcb.h>

namespace {

// About fifteen frames of the busiest level's repaints.
constexpr int RepaintSendBufferBytes = 1 << 20;

}  // namespace

void PreferSocketRepaints()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

void RoomForRepaintsOnTheDisplaySocket()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    const int socket = xcb_get_file_descriptor(x11->connection());
    // A smaller buffer than asked for, or none, leaves the program as it was.
    setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &RepaintSendBufferBytes, sizeof RepaintSendBufferBytes);
}
