// Three users and the steps that the tests of spaces share.
#pragma once

#include <chrono>
#include <future>

#include "server/fixture.h"
#include "server/model/relations.h"

namespace server {

// The paths in which open spaces and groups differ.
struct RoomPaths {
  std::string folder;
  std::string page;
  std::string status;
};
inline const RoomPaths kOpenRoom{"/openspace/", "get_tweets_desc2.php", "user_status.php"};
inline const RoomPaths kGroupRoom{"/closespace/", "get_tweets_desc.php", "set_status.php"};

class SpacesTest : public ServerTest {
 protected:
  void befriend(Id one, Id other) {
    server_->transact([&](const World& world) {
      follow(world, one, other);
      follow(world, other, one);
    });
  }

  Json openSpace(const Account& owner, const std::string& title = "Tea") {
    return ok(owner, "/openspace/create.php", {{"title", title}, {"type", 1}})["sid"];
  }

  Json invite(const Account& host, const Json& sid, const Json& uids) {
    return post(host, "/closespace/lim_invite.php",
                {{"my_uid", host.uid}, {"uid", uids}, {"sid", sid}});
  }

  Json groupOfAnnAndBob() {
    befriend(ann_.uid, bob_.uid);
    const Json sid = ok(ann_, "/closespace/create.php", {{"type", 1}})["sid"];
    invite(ann_, sid, bob_.uid);
    return sid;
  }

  Json say(const Account& user, const RoomPaths& room, const Json& sid, Form form = {}) {
    std::string& voice = voices_[user.uid];
    if (voice.empty()) voice = uploadVoice(user);
    form.insert(form.end(), {{"sid", sid}, {"type", 0}, {"status", voice}});
    return ok(user, room.folder + "post.php", form)["tweet_id"];
  }

  Json page(const Account& user, const RoomPaths& room, const Json& sid, Form form = {}) {
    form.push_back({"sid", sid});
    return ok(user, room.folder + room.page, form);
  }

  Json poll(const Account& user, const RoomPaths& room, const Json& sid) {
    return ok(user, room.folder + "polling.php", {{"sid", sid}});
  }

  // The first page and the first poll, whose reply is returned.
  Json enter(const Account& user, const RoomPaths& room, const Json& sid) {
    page(user, room, sid);
    return poll(user, room, sid);
  }

  void report(const Account& user, const RoomPaths& room, const Json& sid, const char* status) {
    ok(user, room.folder + room.status, {{"sid", sid}, {"status", status}});
  }

  // Sends a request and checks that the server keeps it waiting.
  std::future<Json> held(const Account& user, const std::string& path, const Form& form = {}) {
    const int before = changes();
    auto reply = std::async(std::launch::async, [=, this] { return post(user, path, form); });
    constexpr std::chrono::milliseconds kMoment{30};
    while (changes() == before && reply.wait_for(kMoment) == std::future_status::timeout) {
    }
    EXPECT_EQ(reply.wait_for(kMoment), std::future_status::timeout) << path;
    return reply;
  }

  // "TYPE TARGET" of the notices about spaces, oldest first.
  std::vector<std::string> notices(const Account& user) {
    std::vector<std::string> found;
    server_->transact([&](const World& world) {
      for (const Row& row : world.db.query(
               "SELECT * FROM notices WHERE user_id = ? AND type != 'follow' ORDER BY id",
               user.uid)) {
        found.push_back(row.text("type") + " " + std::to_string(row.integer("target")));
      }
    });
    return found;
  }

  Account ann_ = signUp("Ann");
  Account bob_ = signUp("Bob");
  Account cat_ = signUp("Cat");

 private:
  int changes() {
    int count = 0;
    server_->transact([&](const World& world) { count = world.db.totalChanges(); });
    return count;
  }

  std::map<Id, std::string> voices_;
};

inline Json listOf(const auto&... values) { return Json::array({Json(values)...}); }

}  // namespace server
