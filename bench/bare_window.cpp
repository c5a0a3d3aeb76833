#include "bare_window.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/world.h"
#include "engine/host/app.h"
#include "engine/host/window_host.h"
#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace pellow::bench {
namespace {

using namespace engine;

constexpr int kUnpaced = 10'000;

struct Request {
  int triangles = 0;
  int frames = 0;  ///< None ends the twin.
};

/// A grid of `triangles` triangles, or one more, that covers what an orthographic camera of that
/// size and proportions sees, facing it: every pixel is drawn once.
MeshPtr Grid(int triangles, float halfHeight, float aspect) {
  const int rows = std::max(1, static_cast<int>(std::sqrt(triangles / 2.f / aspect)));
  const int columns = std::max(1, (triangles + 2 * rows - 1) / (2 * rows));
  const Vec2 half(halfHeight * aspect, halfHeight);
  Mesh grid{"Bare"};
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec2 at = -half + 2.f * half * Vec2(column, row) / Vec2(columns, rows);
      grid.vertices.push_back({{at, 0}, {0, 0, -1}, Vec2(column, row) / Vec2(columns, rows)});
    }
  }
  const auto corner = [&](int row, int column) {
    return static_cast<uint32_t>(row * (columns + 1) + column);
  };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      grid.indices.insert(
          grid.indices.end(),
          {corner(row, column), corner(row + 1, column), corner(row, column + 1),
           corner(row, column + 1), corner(row + 1, column), corner(row + 1, column + 1)});
    }
  }
  return std::make_shared<Mesh>(std::move(grid));
}

/// The whole scene of a bare window: a camera, and the grid in front of it.
class BareScene {
 public:
  explicit BareScene(glm::ivec2 size)
      : _host("Bare", size), _app(_host, {.packageDir = ExecutableDir() / "package"}) {
    _app.SetTargetFrameRate(kUnpaced);
    Object& eye = World::SceneRoot().AddChild("Camera");
    Camera& camera = eye.Add<Camera>();
    camera.orthographic = true;
    _aspect = static_cast<float>(size.x) / size.y;
    _halfHeight = camera.orthographicSize;
  }

  void SetTriangles(int triangles) {
    if (_grid) _grid->Destroy();
    _grid = &World::SceneRoot().AddChild("Grid");
    _grid->SetPosition({0, 0, 10});
    _grid->Add<MeshRenderer>(Grid(triangles, _halfHeight, _aspect),
                             std::make_shared<Material>(Shading::Lit, Color(0.8f, 0.5f, 0.3f)));
  }

  double TimeFrame() {
    const auto start = std::chrono::steady_clock::now();
    _app.Step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  }

  App& GetApp() { return _app; }

 private:
  WindowHost _host;
  App _app;
  float _aspect = 1, _halfHeight = 1;
  Object* _grid = nullptr;
};

/// Returns false at the end of the pipe.
bool Read(int from, void* into, size_t size) {
  for (auto* at = static_cast<char*>(into); size > 0;) {
    const ssize_t read = ::read(from, at, size);
    if (read <= 0) return false;
    at += read;
    size -= read;
  }
  return true;
}

void WriteAll(int to, const void* from, size_t size) {
  for (auto* at = static_cast<const char*>(from); size > 0;) {
    const ssize_t written = ::write(to, at, size);
    if (written <= 0) throw std::runtime_error("the bare window has gone");
    at += written;
    size -= written;
  }
}

/// The twin's whole life: frames on request, until it is told to end.
[[noreturn]] void ServeFrames(glm::ivec2 size, int requests, int replies) {
  int status = 0;
  try {
    BareScene scene(size);
    int triangles = -1;
    for (Request request; Read(requests, &request, sizeof request) && request.frames > 0;) {
      if (request.triangles != triangles) scene.SetTriangles(triangles = request.triangles);
      std::vector<double> milliseconds;
      for (int frame = 0; frame < request.frames; ++frame)
        milliseconds.push_back(scene.TimeFrame());
      WriteAll(replies, milliseconds.data(), milliseconds.size() * sizeof(double));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bare window: %s\n", error.what());
    status = 1;
  }
  _exit(status);
}

}  // namespace

BareWindow::BareWindow(glm::ivec2 size) {
  int requests[2], replies[2];
  if (pipe(requests) != 0 || pipe(replies) != 0) throw std::runtime_error("no pipe for the twin");
  std::fflush(stdout);
  _twin = fork();
  if (_twin < 0) throw std::runtime_error("no process for the bare window");
  if (_twin == 0) {
    close(requests[1]);
    close(replies[0]);
    ServeFrames(size, requests[0], replies[1]);
  }
  close(requests[0]);
  close(replies[1]);
  _requests = requests[1];
  _replies = replies[0];
}

BareWindow::~BareWindow() {
  // Closing the pipe ends the twin as a request for no frames does, even if it is gone already.
  close(_requests);
  close(_replies);
  waitpid(_twin, nullptr, 0);
}

std::vector<double> BareWindow::Frames(int triangles, int frames) {
  const Request request{triangles, frames};
  WriteAll(_requests, &request, sizeof request);
  std::vector<double> milliseconds(frames);
  if (!Read(_replies, milliseconds.data(), milliseconds.size() * sizeof(double))) {
    throw std::runtime_error("the bare window has gone");
  }
  return milliseconds;
}

int RunBareWindow(glm::ivec2 size, int triangles) {
  BareScene scene(size);
  scene.SetTriangles(triangles);
  scene.GetApp().SetTargetFrameRate(60);
  while (!scene.GetApp().IsSplashFinished()) scene.GetApp().Step();
  std::printf("drawn\n");
  std::fflush(stdout);
  scene.GetApp().Run();
  return 0;
}

}  // namespace pellow::bench
