/*
 * Runs transfers on one shared curl multi handle that moves only when it is polled. The
 * constructor sets up a transfer and enters it in a map from curl handle to request, which
 * PollAll() uses to find whose transfer has ended. Completion, timeout and early destruction all
 * go through Finish(), which takes the transfer out of both the multi handle and the map. Neither
 * is locked, so requests have to be made, polled and destroyed on one thread.
 */
#include "engine/io/http.h"

#include <curl/curl.h>

#include <map>

#include "engine/core/clock.h"
#include "engine/core/held.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;

// The unfinished requests, not owned. The destructor finishes a request that is still in here, so
// no pointer outlives its request.
std::map<CURL*, HttpRequest*> running;

CURLM* Transfers() {
  static const Held<CURLM, curl_multi_cleanup> transfers(curl_multi_init());
  return transfers.get();
}

std::string Encode(const HttpForm& form) {
  std::string text;
  for (const auto& [name, value] : form) {
    // The pairs a, 1 and b, 2 become "a=1&b=2".
    if (!text.empty()) text += '&';
    text += PercentEncode(name) + '=' + PercentEncode(value);
  }
  return text;
}

}  // namespace

HttpRequest::HttpRequest(const std::string& url, const HttpOptions& options)
    : _transfer(curl_easy_init(), curl_easy_cleanup),
      _deadline(Clock::UnscaledTime() + options.timeoutSeconds),
      _maxBodyBytes(options.maxBodyBytes) {
  CURL* transfer = _transfer.get();
  curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
  curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(transfer, CURLOPT_WRITEDATA, this);
  if (options.form) {
    // curl copies these fields, which it must, as the encoded text is a temporary.
    curl_easy_setopt(transfer, CURLOPT_COPYPOSTFIELDS, Encode(*options.form).c_str());
  }

  // A redirect leads neither to a local file nor out of TLS.
  curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR,
                   ToLower(url).starts_with("https:") ? "https" : "http,https");

  running[transfer] = this;
  // A transfer that cannot be added is done, as a network error, before the constructor returns.
  if (curl_multi_add_handle(Transfers(), transfer) != CURLM_OK) Finish(false);
}

HttpRequest::~HttpRequest() {
  if (!_isDone) Finish(false);
}

bool HttpRequest::PollAll() {
  if (running.empty()) return false;
  int count = 0;
  curl_multi_perform(Transfers(), &count);
  while (const CURLMsg* done = curl_multi_info_read(Transfers(), &count)) {
    running.at(done->easy_handle)->Finish(done->data.result == CURLE_OK);
  }
  // Walks a copy, since Finish() erases from the map.
  for (const auto& [transfer, request] : std::map(running)) {
    if (Clock::UnscaledTime() >= request->_deadline) request->Finish(false);
  }
  return !running.empty();
}

size_t HttpRequest::Receive(char* bytes, size_t /*size*/, size_t count, void* request) {
  auto& self = *static_cast<HttpRequest*>(request);
  // Taking fewer bytes than were offered makes curl abort the transfer, which then ends as a
  // network error.
  if (self._response.body.size() + count > self._maxBodyBytes) return 0;
  self._response.body.append(bytes, count);
  return count;
}

void HttpRequest::Finish(bool succeeded) {
  CURL* transfer = _transfer.get();
  long status = 0;
  const char* scheme = nullptr;
  curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(transfer, CURLINFO_SCHEME, &scheme);
  const bool isFile = scheme && ToLower(scheme) == "file";

  _response.isNetworkError = !succeeded;
  // A file transfer has no response code of its own. An HTTP transfer that breaks off in its body
  // may keep a status such as 200, so isNetworkError has to be looked at too.
  _response.status = succeeded && isFile ? 200 : static_cast<int>(status);
  _isDone = true;
  curl_multi_remove_handle(Transfers(), transfer);
  running.erase(transfer);
}

}  // namespace engine
