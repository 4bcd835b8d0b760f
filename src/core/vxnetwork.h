// The request frame: retries, time-outs, the connection-error popup, and the flags that any reply
// may carry. A request that is still out at logout ends there, without a word to its caller.
#pragma once

#include <string>

#include "contracts/app.h"
#include "core/multipart_form_data.h"

namespace vx::core {

// An answer with HTTP status 200.
struct ServerReply {
  std::string response;
  Json json;  // absent when `response` is not JSON

  Json operator[](std::string_view key) const { return json[key]; }
  bool succeeded() const { return json["result"].textOr() == "success"; }
  // Also true for a reply that does not decode. Some endpoints send no `result` on success.
  bool failed() const { return !json.exists() || json["result"].textOr() == "failure"; }
  std::string reason() const { return json["reason"].textOr(); }
};

struct Request {
  // A path under `urlBase` ("/portal/get.php"), or an address on the configured server.
  std::string url;
  Fields fields;
  std::function<void(const ServerReply&)> listener;
  // Runs in place of the listener when the retries are spent or an attempt times out.
  Action gaveUp;
};

class Vxnetwork {
 public:
  static constexpr double kTimeout = 30000;

  explicit Vxnetwork(App& app) : app_(app) {}

  // Posts `token`, then the fields. When `owner` ends the callbacks are dropped, but the request
  // still goes through.
  void request(Lifetime owner, Request request);
  // Posts just the fields, or without any sends a GET. Does not read `time_is_money`.
  void networkRequest2(Lifetime owner, Request request);

  // Fetches a RemoteLayout from the configured server and shows it as a popup.
  void showRemotePopup(const std::string& url);

 private:
  struct Call;

  void start(Lifetime owner, Request request, bool readsPoints);
  void attempt(const std::shared_ptr<Call>& call);
  void answered(const std::shared_ptr<Call>& call, const NetworkEvent& event);
  void actOnFlags(const ServerReply& reply, bool readsPoints);

  App& app_;
};

// The fields that most requests begin with: `token`, `uid` and `language`, then `more`.
Fields userFields(const App& app, const Fields& more = {});
// The same for the requests that send no `language`: `token` and `uid`, then `more`.
Fields sessionFields(const App& app, const Fields& more = {});

}  // namespace vx::core
