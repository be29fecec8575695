// Test and benchmark tool: starts a program on the X display, waits for its
// top-level window of the given title to be mapped, and prints the time
// from the start of the program to that mapping in milliseconds. With
// --shot it then waits for the window to settle and saves what it shows as
// PNG. Then it closes the window with the window manager's close request
// (again a second apart, as xclose does, since Qt may replace a window
// right after mapping it) and waits for the program to end. Exits with the
// program's exit code; 1 when the window did not appear or close in time.
//   xopen TITLE [--shot FILE] [--settle MS] [--seconds N] -- PROGRAM [ARG...]
#include "xcb_window.h"

#include <xcb/xcb.h>

#include <QImage>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using xtools::Atom;
using xtools::Title;
using xtools::Viewable;

using Clock = std::chrono::steady_clock;

// What the window shows, as a picture; null when it cannot be read.
QImage Picture(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry)
        return {};
    const int width = geometry->width, height = geometry->height;
    std::free(geometry);
    xcb_get_image_reply_t* image =
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                          static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height), ~0u),
                            nullptr);
    QImage picture;
    // A 24-bit display keeps a pixel in 32 bits, blue first.
    if (image && image->depth == 24 && xcb_get_image_data_length(image) == width * height * 4)
        picture = QImage(xcb_get_image_data(image), width, height, width * 4, QImage::Format_RGB32).copy();
    std::free(image);
    return picture;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TITLE [--shot FILE] [--settle MS] [--seconds N] -- PROGRAM [ARG...]\n",
                     argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    std::string shot;
    int settleMs = 1500, seconds = 60, at = 2;
    for (; at < argc && std::strcmp(argv[at], "--") != 0; ++at) {
        if (std::strcmp(argv[at], "--shot") == 0 && at + 1 < argc)
            shot = argv[++at];
        else if (std::strcmp(argv[at], "--settle") == 0 && at + 1 < argc)
            settleMs = std::atoi(argv[++at]);
        else if (std::strcmp(argv[at], "--seconds") == 0 && at + 1 < argc)
            seconds = std::atoi(argv[++at]);
        else {
            std::fprintf(stderr, "xopen: unknown argument %s\n", argv[at]);
            return 2;
        }
    }
    if (at + 1 >= argc) {
        std::fprintf(stderr, "xopen: no program given after --\n");
        return 2;
    }
    char** program = argv + at + 1;

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "xopen: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    const xcb_atom_t netName = Atom(connection, "_NET_WM_NAME");
    const xcb_atom_t protocols = Atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = Atom(connection, "WM_DELETE_WINDOW");
    const auto titled = [&](xcb_window_t window) {
        return Title(connection, window, netName, utf8) == wanted ||
               Title(connection, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) == wanted;
    };
    // Told of every window mapped on the root, from before the start.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const Clock::time_point started = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, program[0], nullptr, nullptr, program, environ) != 0) {
        std::fprintf(stderr, "xopen: cannot start %s\n", program[0]);
        return 2;
    }
    const Clock::time_point deadline = started + std::chrono::seconds(seconds);
    const auto finish = [&](int code) {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        xcb_disconnect(connection);
        return code;
    };

    xcb_window_t window = XCB_WINDOW_NONE;
    Clock::time_point mapped{};
    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (window == XCB_WINDOW_NONE) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && window == XCB_WINDOW_NONE) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                const Clock::time_point now = Clock::now();
                if (titled(map->window)) {
                    window = map->window;
                    mapped = now;
                }
            }
            std::free(event);
        }
        if (window != XCB_WINDOW_NONE)
            break;
        if (Clock::now() >= deadline || xcb_connection_has_error(connection)) {
            std::fprintf(stderr, "xopen: no window titled \"%s\" appeared\n", wanted.c_str());
            return finish(1);
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            pid = 0;
            std::fprintf(stderr, "xopen: %s ended before its window appeared\n", program[0]);
            return finish(1);
        }
        (void)poll(&watched, 1, 20);
    }
    std::printf("%.1f\n", std::chrono::duration<double, std::milli>(mapped - started).count());
    std::fflush(stdout);

    if (!shot.empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        // The window as it is now: Qt may have replaced the one mapped.
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree);
            for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
                if (Viewable(connection, children[i]) && titled(children[i]))
                    window = children[i];
            std::free(tree);
        }
        const QImage picture = Picture(connection, window);
        if (picture.isNull() || !picture.save(QString::fromStdString(shot), "PNG")) {
            std::fprintf(stderr, "xopen: cannot save the window's picture to %s\n", shot.c_str());
            return finish(1);
        }
    }

    // Closed as the title bar's button would close it.
    auto nextSend = Clock::now();
    const Clock::time_point closeBy = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < closeBy) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            pid = 0;
            xcb_disconnect(connection);
            return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
        }
        if (Clock::now() >= nextSend) {
            xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
            std::vector<xcb_window_t> targets;
            if (tree) {
                const xcb_window_t* children = xcb_query_tree_children(tree);
                for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
                    if (Viewable(connection, children[i]) && titled(children[i]))
                        targets.push_back(children[i]);
                std::free(tree);
            }
            for (xcb_window_t target : targets) {
                xcb_client_message_event_t event{};
                event.response_type = XCB_CLIENT_MESSAGE;
                event.format = 32;
                event.window = target;
                event.type = protocols;
                event.data.data32[0] = deleteWindow;
                event.data.data32[1] = XCB_CURRENT_TIME;
                xcb_send_event(connection, 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
            }
            xcb_flush(connection);
            nextSend = Clock::now() + std::chrono::seconds(1);
        }
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            std::free(event);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::fprintf(stderr, "xopen: the window titled \"%s\" did not close\n", wanted.c_str());
    return finish(1);
}
