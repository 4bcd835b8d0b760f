#include "server/fixture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <httplib.h>

#include "server/endpoints/groups.h"
#include "server/media/picture.h"
#include "server/media/sound.h"
#include "server/util/crypto.h"

namespace server {
namespace {

constexpr int kReplyTimeLimitSeconds = 60;

struct SeededFolder : TemporaryFolder {
  SeededFolder() { Server(makeApi(), {.data = path()}); }
};

httplib::Client clientOf(const Server& server) {
  httplib::Client client("127.0.0.1", server.port());
  client.set_read_timeout(kReplyTimeLimitSeconds);
  return client;
}

}  // namespace

TemporaryFolder::TemporaryFolder()
    : path_(std::filesystem::temp_directory_path() / ("voxiro-server-" + randomHex(8))) {}

TemporaryFolder::~TemporaryFolder() { std::filesystem::remove_all(path_); }

ServerTest::ServerTest() {
  static const SeededFolder kSeeded;
  std::filesystem::copy(kSeeded.path(), folder_.path(), std::filesystem::copy_options::recursive);
  restart();
}

void ServerTest::restart() {
  server_.reset();
  server_ = std::make_unique<Server>(makeApi(settings_), Server::Options{.data = folder_.path()});
}

Account ServerTest::signUp(const std::string& username, const std::string& language) {
  const Json profile =
      post("/account/create.php", {{"username", urlEncode(username)}, {"language", language}})
          .at("profile");
  return {.uid = profile.at("uid"), .token = profile.at("token"), .alias = profile.at("alias")};
}

Json ServerTest::post(const std::string& path, const Form& form) {
  httplib::MultipartFormDataItems parts;
  for (const auto& [name, value] : form) {
    parts.push_back({name, value.is_string() ? value.get<std::string>() : value.dump()});
  }
  const auto reply = clientOf(*server_).Post(path, parts);
  if (!reply) throw std::runtime_error(path + ": " + to_string(reply.error()));
  EXPECT_NE(reply->status, 500) << path;
  return Json::parse(reply->body);
}

Json ServerTest::post(const Account& user, const std::string& path, Form form) {
  if (std::ranges::count(form, "uid", &Field::name) == 0) form.push_back({"uid", user.uid});
  form.insert(form.begin(), {"token", user.token});
  return post(path, form);
}

Json ServerTest::ok(const Account& user, const std::string& path, Form form) {
  Json reply = post(user, path, std::move(form));
  EXPECT_TRUE(reply.is_array() || reply["result"] == "success") << path << ": " << reply;
  return reply;
}

std::string ServerTest::refusal(const Account& user, const std::string& path, Form form) {
  const Json reply = post(user, path, std::move(form));
  return reply.is_object() && reply.at("result") == "failure" ? reply.value("reason", "?") : "";
}

Page ServerTest::get(const std::string& url, const std::string& acceptLanguage) {
  return get(url, acceptLanguage.empty() ? "" : "Accept-Language", acceptLanguage);
}

Page ServerTest::getAs(const Account& user, const std::string& url) {
  return get(url, "Cookie", "other=1; voxiro_session=" + user.token);
}

Page ServerTest::get(const std::string& url, const std::string& header, const std::string& value) {
  httplib::Headers headers;
  if (!header.empty()) headers.emplace(header, value);
  const std::string origin = "http://127.0.0.1:" + std::to_string(server_->port());
  const auto reply =
      clientOf(*server_).Get(url.starts_with(origin) ? url.substr(origin.size()) : url, headers);
  if (!reply) throw std::runtime_error(url + ": " + to_string(reply.error()));
  return {.body = reply->body,
          .contentType = reply->get_header_value("Content-Type"),
          .status = reply->status,
          .location = reply->get_header_value("Location")};
}

std::string ServerTest::uploadVoice(const Account& user) {
  return ok(user, "/voice/upload.php", {{"voice", toneFile(0.5)}}).at("abs_url");
}

std::string ServerTest::uploadPicture(const Account& user) {
  return ok(user, "/upload/postPicture.php", {{"data", renderSvg(readArt("plain_icon.svg"))}})
      .at("abs_url");
}

Id ServerTest::postVoice(const Account& user, Form more) {
  more.insert(more.end(), {{"type", 0}, {"status", uploadVoice(user)}});
  return ok(user, "/timeline/update.php", std::move(more)).at("tweet_id");
}

Json column(const Json& records, const std::string& key) {
  Json values = Json::array();
  for (const Json& record : records) values.push_back(record.value(key, Json()));
  return values;
}

std::string toneFile(double seconds, double hertz) {
  Sound tone;
  for (int i = 0; i < seconds * tone.rate; ++i) {
    tone.samples.push_back(0.5 * std::sin(2 * std::numbers::pi * hertz * i / tone.rate));
  }
  return encodeSound(tone);
}

}  // namespace server
