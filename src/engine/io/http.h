// HTTP that never holds up a frame. Whoever makes a request owns it; destroying it cancels it.
//
//   const HttpRequest request(url, {.timeoutSeconds = 30});
//   co_await Until([&] { return request.IsDone(); });
//
// It speaks http, https (always verified) and file; a file that could be read has the status 200.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpOptions {
  /// In the engine's unscaled time, which stands still with the transfer while the app is paused.
  float timeoutSeconds = 30;
  /// A longer body is a network error.
  size_t maxBodyBytes = 4 << 20;
  /// Makes it a POST.
  std::optional<HttpForm> form;
};

struct HttpResponse {
  bool isNetworkError = false;  ///< No whole answer came.
  int status = 0;
  std::string body;
};

class HttpRequest {
 public:
  explicit HttpRequest(const std::string& url, const HttpOptions& options = {});
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  bool IsDone() const { return _isDone; }
  /// Complete once the request is done.
  const HttpResponse& Response() const { return _response; }

  /// For the App: moves every transfer on as far as it goes without waiting. Returns whether any
  /// is still under way.
  static bool PollAll();

 private:
  static size_t Receive(char* bytes, size_t size, size_t count, void* request);
  void Finish(bool succeeded);

  std::unique_ptr<void, void (*)(void*)> _transfer;
  double _deadline;
  size_t _maxBodyBytes;
  HttpResponse _response;
  bool _isDone = false;
};

}  // namespace engine
