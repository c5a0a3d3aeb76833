#include "engine/host/window_host.h"

#include <SDL.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <cstdlib>
#include <string_view>
#include <thread>

#include "engine/audio/speaker_output.h"
#include "engine/core/errors.h"
#include "engine/core/held.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/host/app.h"
#include "engine/host/event_translator.h"
#include "engine/render/gl/renderer.h"

namespace engine {
namespace {

constexpr Vec2 kDefaultSize{540, 960};
/// A longer frame slows the game down instead of making it jump.
constexpr float kLongestStep = 0.1f;
constexpr int kPausedWaitMilliseconds = 250;

/// One of SDL's subsystems, for as long as this lives.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : _flag(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
  ~Subsystem() { SDL_QuitSubSystem(_flag); }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;

 private:
  Uint32 _flag;
};

Subsystem OpenVideo() {
#ifdef SDL_VIDEO_DRIVER_WAYLAND
  // Without this folder there is no Wayland, and its library would say so on standard error.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
  return Subsystem(SDL_INIT_VIDEO);
}

/// Where there is no display, SDL falls back on drivers that show nothing.
bool HasDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string_view name = driver;
  return name != "offscreen" && name != "dummy" && name != "evdev";
}

glm::ivec2 DefaultSize() {
  constexpr float kRoomForFrame = 64;
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kDefaultSize;
  const Vec2 room{display.w, display.h};
  if (room.x >= kDefaultSize.x && room.y >= kDefaultSize.y) return kDefaultSize;
  const Vec2 scale = (room - Vec2(0, kRoomForFrame)) / kDefaultSize;
  return glm::round(kDefaultSize * std::min(scale.x, scale.y));
}

void AskForContext() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// The message box is drawn by a process that SDL forks, and waits for. Both end at SIGTERM or
/// SIGINT to either, at once and with the status of a start that failed; and the box goes with the
/// game, however that ends.
void TieErrorBoxToGame() {
  static const pid_t game = getpid();
  struct sigaction end {};
  end.sa_handler = [](int) { _exit(EXIT_FAILURE); };
  sigemptyset(&end.sa_mask);
  for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &end, nullptr);
  pthread_atfork(nullptr, nullptr, [] {
#ifdef __linux__
    prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
    if (getppid() != game) _exit(EXIT_FAILURE);  // It went before the line above could see it.
  });
}

/// `text` in lines that the box can show on a display `width` pixels wide. The box's font is not
/// ours to measure, so this takes a wide letter of it, and the box's margins.
std::string WrapForErrorBox(std::string_view text, int width) {
  constexpr int kLetterWidth = 8, kMargins = 60, kFewestLetters = 16;
  const size_t letters = std::max((width - kMargins) / kLetterWidth, kFewestLetters);
  std::string wrapped;
  while (text.size() > letters) {
    // At a space where there is one, else after a folder's slash, else wherever the line is full.
    size_t end = text.substr(0, letters + 1).rfind(' ');
    size_t next = end + 1;
    if (end == text.npos || end == 0) {
      end = text.substr(0, letters).rfind('/');
      end = end == text.npos || end == 0 ? letters : end + 1;
      // Not within the bytes of one character.
      while (end > 1 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
      next = end;
    }
    wrapped.append(text.substr(0, end)).push_back('\n');
    text.remove_prefix(next);
  }
  return wrapped.append(text);
}

}  // namespace

/// In the order in which they depend on each other.
struct WindowHost::Devices {
  Subsystem video = OpenVideo();
  Held<SDL_Window, SDL_DestroyWindow> window;
  Held<void, SDL_GL_DeleteContext> context;
  std::optional<gl::Renderer> renderer;
  std::optional<SpeakerOutput> speaker;
  EventTranslator translator;

  /// Looking for controllers is slow, so it waits until one is to be shaken.
  std::optional<Subsystem> controllerSystem;
  std::vector<Held<SDL_GameController, SDL_GameControllerClose>> controllers;
};

WindowHost::WindowHost(const std::string& title, std::optional<glm::ivec2> size)
    : _devices(std::make_unique<Devices>()) {
  if (!HasDisplay()) throw StartError("there is no display to open a window on");

  const glm::ivec2 points = size ? *size : DefaultSize();
  AskForContext();
  _devices->window.reset(SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (_devices->window) _devices->context.reset(SDL_GL_CreateContext(_devices->window.get()));
  if (!_devices->context) {
    throw StartError(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
  }
  SDL_GL_SetSwapInterval(1);
  _devices->speaker.emplace();

  _proportions = points;
  FitScreen();
}

WindowHost::~WindowHost() = default;

void WindowHost::ShowErrorBox(const std::string& title, const std::string& message) {
  const Subsystem video = OpenVideo();
  if (!HasDisplay()) return;
  SDL_Rect display{.w = static_cast<int>(kDefaultSize.x)};
  SDL_GetDisplayBounds(0, &display);
  TieErrorBoxToGame();
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(),
                           WrapForErrorBox(message, display.w).c_str(), nullptr);
}

void WindowHost::SetIcon(const Texture& icon) {
  std::vector<uint8_t> pixels = icon.pixels;
  const Held<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32));
  if (surface) SDL_SetWindowIcon(_devices->window.get(), surface.get());
}

std::vector<HostEvent> WindowHost::TakeEvents(bool sleep) {
  if (sleep) {
    _frameBegan.reset();
    SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
  }

  std::vector<HostEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_WINDOWEVENT) FitScreen();
    _devices->translator.Translate(event, events);
  }
  return events;
}

float WindowHost::BeginFrame(int framesPerSecond) {
  const std::chrono::duration<float> period(1.f / framesPerSecond);
  std::this_thread::sleep_until(_frameDue);

  // A frame that is a little late does not move the ones after it.
  const TimePoint now = std::chrono::steady_clock::now();
  _frameDue = std::max(_frameDue + duration_cast<TimePoint::duration>(period), now);

  const std::optional<TimePoint> previous = std::exchange(_frameBegan, now);
  if (!previous) return period.count();
  return std::min(std::chrono::duration<float>(now - *previous).count(), kLongestStep);
}

void WindowHost::Draw() {
  if (!_devices->renderer) _devices->renderer.emplace(App::Current().PackageDir() / "shaders");
  const DrawList list = BuildDrawList();
  _lastFrame = list.Stats();
  _devices->renderer->Draw(list, _screenOrigin, Screen::Size());
  SDL_GL_SwapWindow(_devices->window.get());
}

AudioOutput& WindowHost::Audio() { return *_devices->speaker; }

void WindowHost::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) EngineLog::Write(EngineLog::Level::Warning, SDL_GetError());
}

void WindowHost::Rumble(float strength, float seconds) {
  if (!_devices->controllerSystem) _devices->controllerSystem.emplace(SDL_INIT_GAMECONTROLLER);

  // Opening one that is open only counts it again, and those that have been unplugged drop out.
  decltype(Devices::controllers) connected;
  const auto speed = static_cast<Uint16>(Clamp01(strength) * SDL_MAX_UINT16);
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    SDL_GameController* controller = SDL_GameControllerOpen(index);
    if (!controller) continue;
    connected.emplace_back(controller);
    SDL_GameControllerRumble(controller, speed, speed, static_cast<Uint32>(seconds * 1000));
  }
  _devices->controllers = std::move(connected);
}

void WindowHost::FitScreen() {
  glm::ivec2 points, pixels;
  SDL_GetWindowSize(_devices->window.get(), &points.x, &points.y);
  SDL_GL_GetDrawableSize(_devices->window.get(), &pixels.x, &pixels.y);
  pixels = glm::max(pixels, 1);

  const Vec2 scale = Vec2(pixels) / _proportions;
  const glm::ivec2 size = glm::max(glm::round(_proportions * std::min(scale.x, scale.y)), 1.f);
  _screenOrigin = (pixels - size) / 2;
  Screen::SetSize(size);

  const Vec2 toPoints = Vec2(points) / Vec2(pixels);
  _devices->translator.SetLayout(
      points, Rect::Between(Vec2(_screenOrigin) * toPoints, Vec2(_screenOrigin + size) * toPoints));
}

}  // namespace engine
