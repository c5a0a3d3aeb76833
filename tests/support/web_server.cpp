/*
 * Runs nginx as a child process and controls it with signals. The constructor reserves a port,
 * writes the configuration, forks, and tries to connect until the server listens; the destructor
 * kills the child and reaps it.
 */
#include "support/web_server.h"

#include <arpa/inet.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/core/format.h"
#include "engine/io/http.h"

namespace pellow::test {
namespace {

constexpr char kProgram[] = "/usr/sbin/nginx";

// One process that writes only below its own folder, so that it runs the same for any user.
constexpr char kConfiguration[] = R"(
daemon off; master_process off; pid nginx.pid; error_log stderr crit;
events {{}}
http {{
  access_log off;
  client_body_temp_path temp; proxy_temp_path temp; fastcgi_temp_path temp;
  uwsgi_temp_path temp; scgi_temp_path temp;
  server {{ listen {0}; root root; {1} }}
}})";

class Socket {
 public:
  Socket() = default;
  ~Socket() { close(_descriptor); }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  /// Keeps a free port from being handed out again, and still lets a server listen on it.
  uint16_t ReservePort() {
    const int yes = 1;
    socklen_t size = sizeof _address;
    // The address starts with port 0, so the system picks a free one and getsockname() writes it
    // back. This socket never listens, which with SO_REUSEADDR leaves the port open to a server
    // that sets the same option.
    if (setsockopt(_descriptor, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
        bind(_descriptor, Address(), size) != 0 ||
        getsockname(_descriptor, Address(), &size) != 0) {
      throw std::runtime_error("no loopback port is free");
    }
    return ntohs(_address.sin_port);
  }

  bool Connect(uint16_t port) {
    _address.sin_port = htons(port);
    return connect(_descriptor, Address(), sizeof _address) == 0;
  }

 private:
  sockaddr* Address() { return reinterpret_cast<sockaddr*>(&_address); }

  int _descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in _address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

}  // namespace

WebServer::WebServer(const std::string& rules) {
  Socket reservation;
  const uint16_t port = reservation.ReservePort();
  const std::string host = engine::Format("127.0.0.1:{0}", port);
  _url = "http://" + host;
  setenv("no_proxy", "127.0.0.1", true);

  std::filesystem::create_directories(Root());
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // child reads it.
  std::ofstream(_dir.Path() / "nginx.conf") << engine::Format(kConfiguration, host, rules);

  _process = fork();
  if (_process == 0) {
    // Takes nginx down even when the test process is killed and no destructor runs.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execl(kProgram, kProgram, "-p", _dir.Path().c_str(), "-c", "nginx.conf", "-e", "stderr",
          nullptr);
    // Reached only if execl() fails; _exit() leaves the parent's exit handlers and buffered output
    // alone.
    _exit(1);
  }
  while (!Socket().Connect(port)) {
    // Zero means that the child still runs, anything else that it has ended and no connection will
    // come.
    if (waitpid(_process, nullptr, WNOHANG) != 0) throw std::runtime_error("nginx did not start");
    std::this_thread::yield();
  }
}

WebServer::~WebServer() {
  kill(_process, SIGKILL);
  // Waits for the end, so that the process is gone before `_dir` removes its folder.
  waitpid(_process, nullptr, 0);
}

void WebServer::SetSilent(bool silent) {
  kill(_process, silent ? SIGSTOP : SIGCONT);
  // Returns only once the child has really stopped or resumed, as a signal alone takes effect at
  // some later moment.
  waitpid(_process, nullptr, silent ? WUNTRACED : WCONTINUED);
}

void FinishTransfers() {
  while (engine::HttpRequest::PollAll()) std::this_thread::yield();
}

}  // namespace pellow::test
