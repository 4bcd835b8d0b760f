// One request as its endpoint sees it: who calls, with which fields, inside one transaction.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "server/db/transaction.h"
#include "server/http/failure.h"
#include "server/model/world.h"
#include "server/util/text.h"

namespace server {

class Call : public World {
 public:
  static constexpr std::size_t kMaxTextLength = 4096;

  Call(const World& world, Transaction& transaction, const Fields& fields, std::string origin);

  void setRequest(std::string method, std::string path, std::string authorization,
                  std::string acceptLanguage = {}) {
    method_ = std::move(method);
    path_ = std::move(path);
    authorization_ = std::move(authorization);
    acceptLanguage_ = std::move(acceptLanguage);
  }
  const std::string& method() const { return method_; }
  const std::string& path() const { return path_; }
  const std::string& authorization() const { return authorization_; }
  // The Cookie header: "name=value; name=value".
  void setCookies(std::string cookies) { cookies_ = std::move(cookies); }
  // The value of the cookie of this name; "" when there is none.
  std::string cookie(std::string_view name) const;
  const Fields& fields() const { return fields_; }

  // The signed-in user; 0 on an open endpoint.
  Id uid() const { return uid_; }
  void signIn(Id uid) { uid_ = uid; }

  // "ja" or "en": the request's, else the one that the user's app last sent, else the one that
  // the device asks for in its headers.
  std::string language() const;
  // Whether any of those says a language: an open request without a form field or a header
  // does not.
  bool knowsLanguage() const;

  // The absolute URL of a path of this server, such as a media path; "" stays "".
  std::string url(std::string_view path) const;

  // Whether the field was sent, even empty.
  bool has(std::string_view name) const { return fields_.contains(name); }

  // These refuse the request with "missing NAME", "invalid NAME" or "NAME too long".
  const std::string& bytes(std::string_view name) const;
  std::string text(std::string_view name, std::size_t maxLength = kMaxTextLength) const;
  // A text that the app URL-encodes; the length counts decoded characters.
  std::string freeText(std::string_view name, std::size_t maxLength = kMaxTextLength) const;
  std::int64_t integer(std::string_view name) const;
  double number(std::string_view name) const;

  // These give nothing for a field that is absent or empty, and refuse a malformed one.
  std::optional<std::string> optionalText(std::string_view name,
                                          std::size_t maxLength = kMaxTextLength) const;
  std::optional<std::string> optionalFreeText(std::string_view name,
                                              std::size_t maxLength = kMaxTextLength) const;
  std::optional<std::int64_t> optionalInteger(std::string_view name) const;
  // True for "1" and "true".
  bool flag(std::string_view name) const;

  // Holds a poll until `ready()`, which is asked again whenever the database has changed; false
  // when the time ran out or the server stops. Commits what was done so far.
  bool holdUntil(std::chrono::milliseconds limit, const std::function<bool()>& ready) {
    return transaction_.waitUntil(limit, ready);
  }

  // Runs slow work, which must not touch `db`, while other requests go on, and returns its result.
  // Commits what was done so far.
  auto unlocked(const auto& work) {
    transaction_.suspend();
    auto result = work();
    transaction_.resume();
    return result;
  }

 private:
  bool isFilled(std::string_view name) const;

  Transaction& transaction_;
  const Fields& fields_;
  std::string origin_;
  std::string method_;
  std::string path_;
  std::string authorization_;
  std::string acceptLanguage_;
  std::string cookies_;
  Id uid_ = 0;
};

}  // namespace server
