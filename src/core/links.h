// Addresses from outside: deep links into the app, and links out of it.
#pragma once

#include <map>
#include <string>

#include "contracts/app.h"

namespace vx::core {

// Such as "voxiro://open?page=userpageCreate&status=12".
struct DeepLink {
  explicit DeepLink(std::string url);

  // The decoded value of a parameter; empty when there is none.
  std::string operator[](std::string_view key) const;
  std::string page() const { return (*this)["page"]; }
  // `status` as an id; none when it is not a whole number.
  template <class IdType>
  IdType status() const {
    return Json((*this)["status"]).id<IdType>();
  }

  std::string url;
  std::map<std::string, std::string, std::less<>> parameters;
};

class Links {
 public:
  using Route = std::function<void(const DeepLink&)>;

  explicit Links(App& app) : app_(app) {}

  // A route runs with home on show and nothing else in the history.
  void addRoute(std::string page, Route route);

  // Follows a page link, or hands the session to the listed app that a "login" link names.
  void vxGotoScene(const std::string& url);
  // Follows page links only: for links that the server sends.
  void gotoPage(const std::string& url);

  // Hands a web or app-store address to the system, and refuses anything else.
  bool openURL(const std::string& url);

 private:
  void handOffLogin(const DeepLink& link);

  App& app_;
  std::map<std::string, Route> routes_;
};

}  // namespace vx::core
