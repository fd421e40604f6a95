/*
 * Pushes XCB's output buffer to the X server without waiting for a reply; without XCB support
 * compiled in, the function is empty.
 */
#include "platform/DisplayServer.h"

#include <QGuiApplication>

#ifdef MIVORA_HAVE_XCB
#include <xcb/xcb.h>
#endif

void flushDisplayRequests()
{
#ifdef MIVORA_HAVE_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection())
        xcb_flush(x11->connection());
#endif
}
