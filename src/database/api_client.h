// The clients of the master-data server. The routine that awaits a request owns its client.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "database/master_model.h"
#include "engine/flow/action.h"
#include "engine/flow/task.h"
#include "engine/io/http.h"
#include "foundation/globals.h"

namespace pellow::Shared::API {

/// Each request ends in exactly one of its two callbacks; success gets the body.
class BaseAPIClient {
 public:
  using OnBody = Action<const std::string&>;

  virtual ~BaseAPIClient() = default;

  /// Adds the time to the address, so that no cache on the way answers in the server's place.
  Task<> Get(std::string url, OnBody onSuccess, Action<> onFail);
  Task<> Post(std::string url, HttpForm form, OnBody onSuccess, Action<> onFail);

  /// Each tries again at once after a failure, MAX_RETRY_COUNT() times in all.
  Task<> GetWithRetry(std::string url, OnBody onSuccess, Action<> onFail);
  Task<> PostWithRetry(std::string url, HttpForm form, OnBody onSuccess, Action<> onFail);

 protected:
  /// In seconds.
  virtual int _timeout() const { return GlobalParameter::TimeOutSeconds; }
  virtual int MAX_RETRY_COUNT() const { return 3; }
  virtual bool ValidateResponse(const HttpResponse& response) const;
  virtual void OnSuccess(const std::string& /*body*/) {}
  virtual void OnError(const std::string& /*msg*/) {}

 private:
  Task<> Send(std::string url, std::optional<HttpForm> form, int attempts, OnBody onSuccess,
              Action<> onFail);
};

using OnMaster = Action<const nlohmann::json&>;

class MasterAPIClient : public BaseAPIClient {
 public:
  /// Calls back with the master object of the file at `url`. An unreadable body is a failure.
  Task<> Get(std::string url, OnMaster onSuccess, Action<> onFail);

 protected:
  void OnSuccess(const std::string& body) override;
  void OnError(const std::string& msg) override;

 private:
  OnMaster _onSuccess;
  Action<> _onFail;
};

/// Answers from plain JSON among the built-in resources, without a server.
struct MasterDataMockClient {
  static void Get(MasterType type, const OnMaster& onSuccess, const Action<>& onFail);
};

}  // namespace pellow::Shared::API
