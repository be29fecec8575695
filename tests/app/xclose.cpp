// Test tool: waits for a top-level window with the given title (and, when a
// process id is given, of that process) on the X display and sends it the
// window manager's close request (WM_DELETE_WINDOW), as a title bar's close
// button would. Qt may replace a window's X window right after first mapping
// it, and a request sent to the old one is lost; so the request is sent
// again, a second apart, to the window as it is then, until no such window
// is left. Exits 0 once the window is gone after a request, 1 when that did
// not happen in time.
//   xclose TITLE [SECONDS [PID]]
#include "xcb_window.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using xtools::Atom;
using xtools::Title;
using xtools::Viewable;

// The process that owns the window by its _NET_WM_PID, or 0.
std::uint32_t OwnerPid(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    std::uint32_t pid = 0;
    if (reply && xcb_get_property_value_length(reply) == 4)
        std::memcpy(&pid, xcb_get_property_value(reply), 4);
    std::free(reply);
    return pid;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s TITLE [SECONDS [PID]]\n", argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 30;
    const auto pid = static_cast<std::uint32_t>(argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 0);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "xclose: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    const xcb_atom_t netName = Atom(connection, "_NET_WM_NAME");
    const xcb_atom_t protocols = Atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = Atom(connection, "WM_DELETE_WINDOW");
    const xcb_atom_t netPid = Atom(connection, "_NET_WM_PID");

    // The viewable top-level window of that title (and process), or none.
    const auto find = [&]() -> xcb_window_t {
        xcb_window_t found = XCB_WINDOW_NONE;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
        if (!tree)
            return found;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && found == XCB_WINDOW_NONE; ++i) {
            const xcb_window_t window = children[i];
            if (!Viewable(connection, window))
                continue;
            if (Title(connection, window, netName, utf8) != wanted &&
                Title(connection, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) != wanted)
                continue;
            if (pid != 0 && OwnerPid(connection, window, netPid) != pid)
                continue;
            found = window;
        }
        std::free(tree);
        return found;
    };

    bool sent = false;
    auto nextSend = std::chrono::steady_clock::now();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        const xcb_window_t window = find();
        if (window == XCB_WINDOW_NONE && sent) {
            xcb_disconnect(connection);
            return 0;
        }
        if (window != XCB_WINDOW_NONE && std::chrono::steady_clock::now() >= nextSend) {
            xcb_client_message_event_t event{};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = window;
            event.type = protocols;
            event.data.data32[0] = deleteWindow;
            event.data.data32[1] = XCB_CURRENT_TIME;
            xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
            xcb_flush(connection);
            sent = true;
            nextSend = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::fprintf(stderr,
                 sent ? "xclose: the window titled \"%s\" did not close\n"
                      : "xclose: no window titled \"%s\" appeared\n",
                 wanted.c_str());
    xcb_disconnect(connection);
    return 1;
}
