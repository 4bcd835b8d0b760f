// A share that one network's own module sends: without a toast, and whatever the reply says.
#pragma once

#include <optional>
#include <string>

namespace vx::sharing {

// What is not given is not sent.
struct NetworkPost {
  // The server's own types, which are not those of the templates: "openspace", "openspaceComment",
  // "timelineComment", "register", "popup" or "present".
  std::string type;
  std::optional<std::string> status;
  std::optional<std::string> sub_status;
  std::optional<std::string> msg;
};

// The posts of one network, each under its server type.
class NetworkShares {
 public:
  virtual ~NetworkShares() = default;

  virtual void post(const NetworkPost& share) = 0;

  void openspacePost(std::string status, std::string text) {
    post({"openspace", std::move(status), {}, std::move(text)});
  }
  void openspaceCommentPost(std::string status, std::string text) {
    post({"openspaceComment", std::move(status), {}, std::move(text)});
  }
  void timelineCommentPost(std::string status, std::string text) {
    post({"timelineComment", std::move(status), {}, std::move(text)});
  }
  void registerPost(std::string text) { post({"register", {}, {}, std::move(text)}); }
  void postInPopup(std::string text, std::string status, std::string subStatus) {
    post({"popup", std::move(status), std::move(subStatus), std::move(text)});
  }
  void presentPopup(std::string text, std::string status, std::string subStatus) {
    post({"present", std::move(status), std::move(subStatus), std::move(text)});
  }
};

}  // namespace vx::sharing
