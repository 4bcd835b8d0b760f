#include "bench_phone.h"

#include <algorithm>
#include <fstream>
#include <set>

#include <httplib.h>
#include <unistd.h>

#include "openspace/room/room_scene.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_graphics.h"
#include "support/form.h"

namespace vx::bench {
namespace {

constexpr double kLatency = 10;
// What the server holds until it has news.
const std::set<std::string> kPolls{"/openspace/polling.php", "/closespace/polling.php",
                                   "/matching/match_polling.php",
                                   "/notification/get_app_notification.php"};

}  // namespace

Action Forwarder::send(const HttpRequest& request, NetworkListener done) {
  ++requests_;
  const std::string path = test::pathOf(request.url);
  if (kPolls.contains(path)) {
    const int id = nextPoll_++;
    polls_[id] = {path, std::move(done)};
    return [this, id] { polls_.erase(id); };
  }
  auto live = std::make_shared<bool>(true);
  timers_.performWithDelay(scope_, kLatency,
                           [live, done = std::move(done), event = forward(request, path)] {
                             if (*live) done(event);
                           });
  return [live] { *live = false; };
}

NetworkEvent Forwarder::forward(const HttpRequest& request, const std::string& path) {
  if (!request.url.starts_with(url_)) return {.status = 404};
  const std::string target = request.url.substr(url_.size());
  httplib::Client client(url_);
  if (request.method == "GET") {
    if (const auto kept = files_.find(target); kept != files_.end()) {
      return {.status = 200, .response = kept->second};
    }
    const auto reply = client.Get(target);
    if (!reply) return {};
    if (reply->status == 200) files_[target] = reply->body;
    return {.status = reply->status, .response = reply->body};
  }
  httplib::Headers headers;
  std::string type = "application/x-www-form-urlencoded";
  for (const auto& [name, value] : request.headers) {
    if (name == "Content-Type") {
      type = value;
    } else {
      headers.emplace(name, value);
    }
  }
  const auto reply = client.Post(target, headers, request.body, type);
  if (!reply) return {};
  if (const auto change = rewrite.find(path); change != rewrite.end() && reply->status == 200) {
    return {.status = 200, .response = change->second(Json::parse(reply->body)).dump()};
  }
  return {.status = reply->status, .response = reply->body};
}

bool Forwarder::isPolling(const std::string& path) const {
  return std::ranges::any_of(polls_, [&](const auto& entry) { return entry.second.path == path; });
}

void Forwarder::answerPolls(const std::string& path, const Json& reply) {
  const std::string body = reply.dump();
  std::erase_if(polls_, [&](auto& entry) {
    if (entry.second.path != path) return false;
    timers_.performWithDelay(scope_, kLatency, [done = std::move(entry.second.done), body] {
      done({200, body});
    });
    return true;
  });
}

// Built from the server part alone: the phone does not exist yet while its app is being made.
test::TestOptions ServerFirst::appOptions() {
  return {.serverUrl = server.url(), .newHttpClient = [this](Timers& timers) {
            auto client = std::make_unique<Forwarder>(server.url(), timers);
            forwarder = client.get();
            return client;
          }};
}

BenchPhone::BenchPhone()
    : test::TestApp(static_cast<ServerFirst&>(*this).appOptions()),
      screen_(qt::toQt(stage().screen().size()).toSize(), QImage::Format_RGB32) {}

double residentMiB() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0;
  statm >> pages >> pages;
  return pages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

Json BenchPhone::newAccount(const std::string& name) {
  const Json reply = server().post("/account/create.php", {{"username", name}, {"language", "en"}});
  if (!reply["profile"].isObject()) test::failTest("No account for " + name);
  return reply["profile"];
}

Json BenchPhone::startAsNewUser() {
  const Json profile = newAccount("Bench");
  storeSession(profile);
  start();
  settle();
  return profile;
}

Json BenchPhone::newRoomUsers(int count) {
  std::vector<Json> users{Json::object(
      {{"uid", app().userInfoData.id.text()}, {"status", "rec"}, {"username", "Bench"}})};
  for (int i = 1; i < count; ++i) {
    const Json profile = newAccount("Guest " + std::to_string(i));
    const char* status = i % 3 == 0 ? "wait" : i % 3 == 1 ? "rec" : "play";
    users.push_back(Json::object(
        {{"uid", profile["uid"]}, {"status", status}, {"username", profile["username"]}}));
  }
  return Json::array(users);
}

void BenchPhone::enterRoom(const Json& users) {
  const Json spaces =
      server().post("/openspace/new_spaces.php",
                    {{"uid", app().userInfoData.id.text()}, {"token", app().userInfoData.token}});
  openspace::enterRoom(app(), openspace::RoomParams::read(spaces["spaces"].at(0)));
  settle();
  constexpr auto kPoll = "/openspace/polling.php";
  waitUntil([&] { return forwarder().isPolling(kPoll); });
  forwarder().answerPolls(kPoll, Json::object({{"tweets", Json::array()}, {"users", users}}));
}

void BenchPhone::frame() {
  wait(Timers::kFrameTime);
  screen_.fill(Qt::white);
  stage().painted();
  static_cast<qt::QtGraphics&>(backend().graphics).paintFrame(stage().root(), screen_, 1);
}

}  // namespace vx::bench
