#include "platform/network.h"

#include <algorithm>
#include <cctype>

#include "platform/timers.h"

namespace vx {
namespace {

constexpr double kDownloadTimeout = 60'000;

}  // namespace

// Kept by the network until the request is over, which ends the scope.
struct RequestHandle::State {
  explicit State(Network& network) : network(network) {}

  Network& network;
  Action cancel;
  Scope scope;
};

void RequestHandle::cancel() const {
  const auto state = state_.lock();
  if (!state || !state->scope.alive()) return;
  state->scope.end();
  state->network.open_.erase(state);
  if (state->cancel) state->cancel();
}

RequestHandle::operator bool() const {
  const auto state = state_.lock();
  return state && state->scope.alive();
}

bool isWebAddress(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

std::string hostOf(std::string_view url) {
  const auto scheme = url.find("://");
  if (scheme == url.npos) return "";
  std::string_view host = url.substr(scheme + 3);
  host = host.substr(0, host.find_first_of("/?#"));
  // What comes before "@" only names a user; the host is after it.
  if (const auto at = host.rfind('@'); at != host.npos) host.remove_prefix(at + 1);
  std::string lower(host);
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

Network::Network(HttpClient& client, Timers& timers, const Files& files,
                 std::function<std::string()> language)
    : client_(client), timers_(timers), files_(files), language_(std::move(language)) {}

Network::~Network() {
  while (!open_.empty()) {
    RequestHandle handle;
    handle.state_ = *open_.begin();
    handle.cancel();
  }
}

RequestHandle Network::request(Lifetime owner, HttpRequest request, NetworkListener listener) {
  const auto state = std::make_shared<RequestHandle::State>(*this);
  open_.insert(state);
  RequestHandle handle;
  handle.state_ = state;

  // Answers pass through a timer, which logs what a listener throws.
  const Lifetime open = state->scope;
  const auto deliver = [handle, owner, listener = std::move(listener)](const NetworkEvent& event) {
    handle.cancel();
    if (owner && listener) listener(event);
  };
  const auto answer = open.guard([this, open, deliver](const NetworkEvent& event) {
    timers_.post(open, [deliver, event] { deliver(event); });
  });

  if (!isWebAddress(request.url)) {
    answer(NetworkEvent{});
    return handle;
  }
  if (request.timeout > 0) {
    timers_.performWithDelay(open, request.timeout, [deliver] { deliver({.timedOut = true}); });
  }
  if (language_ && !request.headers.contains("Accept-Language")) {
    request.headers["Accept-Language"] = language_();
  }
  state->cancel = client_.send(request, answer);
  return handle;
}

RequestHandle Network::download(Lifetime owner, std::string url, std::string name, Dir dir,
                                NetworkListener listener) {
  if (!files_.pathForFile(name, dir)) url.clear();
  // The file is kept even when its owner has gone: the next screen will want it too.
  return request(scope_, {.url = std::move(url), .timeout = kDownloadTimeout},
                 [=, this](const NetworkEvent& reply) {
                   NetworkEvent event{.status = reply.status, .timedOut = reply.timedOut};
                   if (reply.ok() && !files_.writeText(name, reply.response, dir)) event = {};
                   if (owner && listener) listener(event);
                 });
}

}  // namespace vx
