// The phone's Facebook library, and a stand-in for it that reaches nothing.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/lifetime.h"

namespace vx {

class Platform;

struct FacebookSession {
  std::optional<std::string> token;
  std::optional<std::string> expiration;
};

// Every answer comes later, and is empty when the user cancelled or the call failed.
class FacebookLibrary {
 public:
  using SessionListener = std::function<void(const std::optional<FacebookSession>&)>;
  using Listener = std::function<void(const std::optional<std::string>& response)>;
  using Parameters = std::map<std::string, std::string>;

  virtual ~FacebookLibrary() = default;

  virtual void login(Lifetime owner, const std::string& appId,
                     const std::vector<std::string>& permissions, SessionListener listener) = 0;
  // The user's own record, as JSON with `name` and `id`.
  virtual void requestMe(Lifetime owner, Listener listener) = 0;
  // The "apprequests" dialog. Its response is the address that it ended on.
  virtual void showRequestDialog(Lifetime owner, const Parameters& parameters,
                                 Listener listener) = 0;
  virtual void logout() = 0;
};

// Asks with the device's own alert, which says that it is a stand-in.
class FacebookStandIn : public FacebookLibrary {
 public:
  explicit FacebookStandIn(Platform& platform) : platform_(platform) {}

  void login(Lifetime owner, const std::string& appId, const std::vector<std::string>& permissions,
             SessionListener listener) override;
  void requestMe(Lifetime owner, Listener listener) override;
  void showRequestDialog(Lifetime owner, const Parameters& parameters, Listener listener) override;
  // It keeps no session, so there is nothing to forget.
  void logout() override {}

 private:
  void ask(Lifetime owner, const std::string& question, std::function<void(bool allowed)> onAnswer);

  Platform& platform_;
};

}  // namespace vx
