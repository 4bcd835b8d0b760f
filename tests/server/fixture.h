// A real server on a fresh copy of the sample data, and users who talk to it over HTTP.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "server/endpoints/groups.h"
#include "server/server.h"

namespace server {

// Values are texts or numbers, so a part of one reply can go straight into the next request.
struct Field {
  std::string name;
  Json value;
};
using Form = std::vector<Field>;

struct Account {
  Id uid = 0;
  std::string token;
  std::string alias;
};

class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class ServerTest : public testing::Test {
 protected:
  ServerTest();

 private:
  // With one header, when `header` is not empty.
  Page get(const std::string& url, const std::string& header, const std::string& value);

 protected:
  Account signUp(const std::string& username, const std::string& language = "ja");

  // Posts a multipart form and returns the reply's JSON. May be called from several threads.
  Json post(const std::string& path, const Form& form);
  // The same with the user's `token`, and with their `uid` unless the form has one.
  Json post(const Account& user, const std::string& path, Form form = {});
  // The same, and fails the test unless the request succeeds.
  Json ok(const Account& user, const std::string& path, Form form = {});
  // The reason why the request is refused; "" when it is not.
  std::string refusal(const Account& user, const std::string& path, Form form = {});

  // Takes a path or a URL of this server, and follows no redirect. A device sends its language
  // in the Accept-Language header.
  Page get(const std::string& url, const std::string& acceptLanguage = "");
  // The same as the app's web view asks for a page, with the user's session in its cookie.
  Page getAs(const Account& user, const std::string& url);

  // Upload a short tone and a small picture, and return their URLs.
  std::string uploadVoice(const Account& user);
  std::string uploadPicture(const Account& user);
  // Posts a voice to the timeline and returns its `mid`.
  Id postVoice(const Account& user, Form more = {});

  // Stops the server and starts it on the same data and another port.
  void restart();

  TemporaryFolder folder_;
  Settings settings_;  // taken at the next restart()
  std::unique_ptr<Server> server_;
};

// The value under `key` of every record of a list.
Json column(const Json& records, const std::string& key);

// An ".m4a" file of a pure tone.
std::string toneFile(double seconds, double hertz = 440);

}  // namespace server
