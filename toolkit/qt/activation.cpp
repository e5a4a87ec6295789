/*
 * Brings a window to the front and, on X11, asks for the keyboard as of a given key's time. Qt's
 * own raise and activation come first; then the window manager is asked through a message to the
 * root window, and the X server is told to set the focus, both with the same timestamp. On other
 * platforms only the Qt calls are made.
 */
#include "toolkit/qt/activation.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace toolkit::qt {

namespace {

constexpr char kActiveWindow[] = "_NET_ACTIVE_WINDOW";
// Who asks, in a _NET_ACTIVE_WINDOW request: an application.
constexpr std::uint32_t kFromApplication = 1;

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    // Replies from xcb are allocated with malloc, so they must be released with std::free. A
    // failed request gives no reply and so XCB_ATOM_NONE.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

void activateAfterKey(QWidget& window, unsigned long keyTime) {
    window.raise();
    window.activateWindow();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window.windowHandle()) return;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto time = static_cast<xcb_timestamp_t>(keyTime);
    // A window manager hands the focus over on this request; without one, the focus is set
    // directly.
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atom(connection, kActiveWindow);
    request.data.data32[0] = kFromApplication;
    request.data.data32[1] = time;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, time);
    // The requests wait in xcb's buffer, and nothing here reads a reply after them, so they are
    // pushed out now.
    xcb_flush(connection);
}

}  // namespace toolkit::qt
