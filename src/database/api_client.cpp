/*
 * Sends requests to a server and passes each body on, as it came or parsed as master data.
 * BaseAPIClient's calls end in Send(), which runs the client's own OnSuccess() or OnError() before
 * the caller's callback. MasterAPIClient answers through those two hooks, and the mock reads a
 * resource instead.
 */
#include "database/api_client.h"

#include <nlohmann/json.hpp>

#include "database/schema/master_file.h"
#include "engine/io/text_asset.h"
#include "foundation/qx_util.h"
#include "foundation/resource.h"

namespace pellow::Shared::API {

Task<> BaseAPIClient::Get(std::string url, OnBody onSuccess, Action<> onFail) {
  return Send(url, std::nullopt, 1, onSuccess, onFail);
}

Task<> BaseAPIClient::Post(std::string url, HttpForm form, OnBody onSuccess, Action<> onFail) {
  return Send(url, form, 1, onSuccess, onFail);
}

Task<> BaseAPIClient::GetWithRetry(std::string url, OnBody onSuccess, Action<> onFail) {
  return Send(url, std::nullopt, MAX_RETRY_COUNT(), onSuccess, onFail);
}

Task<> BaseAPIClient::PostWithRetry(std::string url, HttpForm form, OnBody onSuccess,
                                    Action<> onFail) {
  return Send(url, form, MAX_RETRY_COUNT(), onSuccess, onFail);
}

bool BaseAPIClient::ValidateResponse(const HttpResponse& response) const {
  return !response.isNetworkError && response.status == 200 && !response.body.empty();
}

Task<> BaseAPIClient::Send(std::string url, std::optional<HttpForm> form, int attempts,
                           OnBody onSuccess, Action<> onFail) {
  const HttpOptions options{.timeoutSeconds = static_cast<float>(_timeout()),
                            .maxBodyBytes = MasterFile::kMaxArchiveBytes,
                            .form = form};
  // With three attempts, two failures and then a success call OnError() twice and onFail never;
  // three failures call OnError() three times and onFail once.
  for (; attempts > 0; --attempts) {
    const HttpRequest request(form ? url : QXUtil::GetTimeStampUrl(url), options);
    co_await Until([&] { return request.IsDone(); });
    if (ValidateResponse(request.Response())) {
      OnSuccess(request.Response().body);
      onSuccess(request.Response().body);
      co_return;
    }
    OnError("");
  }
  onFail();
}

// The base gets null callbacks because the hooks below call the stored ones. That suits one
// attempt, as OnError() runs at every failure, and one request at a time, as the next replaces the
// callbacks.
Task<> MasterAPIClient::Get(std::string url, OnMaster onSuccess, Action<> onFail) {
  _onSuccess = std::move(onSuccess);
  _onFail = std::move(onFail);
  return BaseAPIClient::Get(std::move(url), nullptr, nullptr);
}

void MasterAPIClient::OnSuccess(const std::string& body) {
  nlohmann::json master;
  try {
    master = MasterFile::Parse(MasterFile::GetUnzipData(body));
  } catch (const UnreadableMaster& error) {
    return OnError(error.what());
  }
  // Called outside the try, so that an exception from the callback is not taken for an unreadable
  // body.
  _onSuccess(master);
}

void MasterAPIClient::OnError(const std::string& /*msg*/) { _onFail(); }

// Calls back before it returns, and parses the text without unzipping it.
void MasterDataMockClient::Get(MasterType type, const OnMaster& onSuccess, const Action<>& onFail) {
  const auto asset = QXResource::LoadTextAsset(JoinPath("Json/MasterData", MasterTypeName(type)),
                                               QXResource::LoadType::WorkSpace);
  asset ? onSuccess(MasterFile::Parse(asset->text)) : onFail();
}

}  // namespace pellow::Shared::API
