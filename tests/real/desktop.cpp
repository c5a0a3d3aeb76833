#include "real/desktop.h"

#include <csignal>
#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/strings.h"

// Last, because they make macros of plain words.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace pellow::test {

struct Desktop::Connection {
  explicit Connection(const std::string& name) : display(XOpenDisplay(name.c_str())) {
    if (!display) throw std::runtime_error("cannot open the display " + name);
    // A window may go between being listed and being used.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  }
  ~Connection() { XCloseDisplay(display); }

  /// Leaves out the windows that were never meant to be seen, which have no title.
  void ForEachWindow(const std::function<void(Window)>& act) const {
    Window root, parent, *windows = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &windows, &count);
    for (const Window window : std::span(windows, count)) {
      if (XTextProperty title; XGetWMName(display, window, &title)) {
        XFree(title.value);
        act(window);
      }
    }
    XFree(windows);
    XSync(display, False);
  }

  std::vector<uint32_t> Pixels(glm::ivec2 corner, glm::ivec2 size) const {
    XImage* image = XGetImage(display, DefaultRootWindow(display), corner.x, corner.y, size.x,
                              size.y, AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("cannot read the screen");
    const auto* first = reinterpret_cast<const uint32_t*>(image->data);
    std::vector<uint32_t> pixels(first, first + size.x * size.y);
    XDestroyImage(image);
    return pixels;
  }

  Display* display;
};

// Its fonts are its built-in ones and the core fonts that the tests install, so that it is the same
// on every machine, and the game's message box opens on it.
Desktop::Desktop(glm::ivec2 size)
    : _size(size),
      _server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-fp",
               "built-ins,/usr/share/fonts/X11/misc", "-screen", "0",
               engine::Format("{0}x{1}x24", size.x, size.y)}) {
  WaitFor("Xvfb", [this] { return _server.Output().ends_with('\n') || _server.ExitStatus(); });
  if (_server.ExitStatus()) throw std::runtime_error("Xvfb: " + _server.Errors());
  _name = ":" + std::string(engine::Trim(_server.Output()));
  _connection = std::make_unique<Connection>(_name);
}

Desktop::~Desktop() {
  _connection.reset();
  // Asked politely, the server takes its socket with it.
  kill(_server.Id(), SIGTERM);
  _server.Wait();
}

std::vector<uint32_t> Desktop::Picture() const { return _connection->Pixels({0, 0}, _size); }

glm::ivec3 Desktop::ColorAt(engine::Vec2 point) const {
  const uint32_t pixel = _connection->Pixels(FromTopLeft(point), {1, 1}).front();
  return glm::ivec3(pixel >> 16, pixel >> 8, pixel) & 0xFF;
}

void Desktop::Click(const std::vector<engine::Vec2>& points) const {
  Words command{"xdotool"};
  for (const engine::Vec2 point : points) {
    const glm::ivec2 at = FromTopLeft(point);
    command.insert(command.end(),
                   {"mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1"});
  }
  Process::Run(command, {Variable()});
}

void Desktop::CloseWindows() const {
  Display* display = _connection->display;
  _connection->ForEachWindow([display](Window window) {
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, window, False, NoEventMask, &event);
  });
}

void Desktop::SetMinimized(bool minimized) const {
  _connection->ForEachWindow([&](Window window) {
    (minimized ? XUnmapWindow : XMapWindow)(_connection->display, window);
  });
}

glm::ivec2 Desktop::FromTopLeft(engine::Vec2 point) const {
  return {point.x, static_cast<float>(_size.y) - point.y};
}

}  // namespace pellow::test
