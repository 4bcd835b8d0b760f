#include <thread>

#include <httplib.h>

#include "server/fixture.h"
#include "server/media/video.h"
#include "server/model/sessions.h"
#include "server/util/crypto.h"

namespace server {
namespace {

using namespace std::chrono_literals;

std::string clip() {
  return encodeVideo(
      {.width = 32, .height = 32, .fps = 5, .frames = 5, .draw = [](int, auto*, int) {}});
}

class Videos : public ServerTest {
 protected:
  Form upload(const Account& user, Json arg, std::string video = clip()) {
    return {{"userId", user.uid},
            {"thread", user.uid},
            {"time", 0},
            {"format", "mp4"},
            {"effect", "no"},
            {"lifetime", "temp"},
            {"callback-enabled", "true"},
            {"callback-url", origin() + "/timeline/update.php"},
            {"callback-arg", arg.dump()},
            {"debug", "true"},
            {"video", std::move(video)}};
  }
  Json argOf(const Account& user) {
    return {{"uid", user.uid}, {"token", user.token}, {"language", "en"}, {"type", 6}};
  }
  std::string origin() const { return "http://127.0.0.1:" + std::to_string(server_->port()); }

  // The user's posts, once the server has had time to make the one it was asked for.
  Json postsOf(const Account& user, std::size_t count) {
    Json tweets;
    for (int tries = 0; tries < 100; ++tries) {
      tweets = ok(user, "/timeline/user_timeline.php", {{"target_uid", user.uid}})["tweets"];
      if (tweets.size() >= count) break;
      std::this_thread::sleep_for(20ms);
    }
    return tweets;
  }

  // As a client that names the server by another address in its Host header.
  Json postAddressedTo(const std::string& host, const Form& form) {
    httplib::MultipartFormDataItems parts;
    for (const auto& [name, value] : form) {
      parts.push_back({name, value.is_string() ? value.get<std::string>() : value.dump()});
    }
    httplib::Client client(origin());
    const auto reply = client.Post("/voice/uploadvideo.php", {{"Host", host}}, parts);
    return reply ? Json::parse(reply->body) : Json();
  }
  Form withCallback(Form form, const std::string& url) {
    std::ranges::find(form, "callback-url", &Field::name)->value = url;
    return form;
  }

  Account ann_ = signUp("Ann", "en");
};

TEST_F(Videos, AnUploadIsAnsweredAtOnceAndThenPostedByTheServer) {
  Json arg = argOf(ann_);
  arg["tags"] = "cats, holiday";
  arg["comment"] = "Look!";
  const std::string video = clip();
  const Json reply = post("/voice/uploadvideo.php", upload(ann_, arg, video));
  ASSERT_EQ(reply["status"], "OK") << reply;
  const Page still = get(reply["sub_status"]);
  EXPECT_EQ(still.contentType, "image/jpeg");

  const Json tweets = postsOf(ann_, 1);
  ASSERT_EQ(tweets.size(), 1u);
  const Json& posted = tweets[0];
  EXPECT_EQ(posted["type"], 6);
  EXPECT_EQ(posted["comment"], "Look!");
  EXPECT_EQ(posted["sub_status"], reply["sub_status"]);
  EXPECT_EQ(get(posted["status"]).body, video);
}

TEST_F(Videos, AVoiceRecordedOverTheVideoIsKeptAndServedWithIt) {
  const std::string voice = uploadVoice(ann_);
  Json arg = argOf(ann_);
  arg["additional_status"] = voice;
  ASSERT_EQ(post("/voice/uploadvideo.php", upload(ann_, arg))["status"], "OK");
  const Json tweets = postsOf(ann_, 1);
  ASSERT_EQ(tweets.size(), 1u);
  EXPECT_EQ(tweets[0]["additional_status"], voice);
  EXPECT_EQ(tweets[0]["additional_data"], Json::array());
  const Json shown = ok(ann_, "/timeline/show.php", {{"mid", tweets[0]["mid"]}})["data"];
  EXPECT_EQ(shown["additional_status"], voice);
  EXPECT_EQ(get(voice).status, 200);

  // Someone else's voice makes no post; a video without one has none.
  const Account bob = signUp("Bob", "en");
  arg["additional_status"] = uploadVoice(bob);
  post("/voice/uploadvideo.php", upload(ann_, arg));
  post("/voice/uploadvideo.php", upload(ann_, argOf(ann_)));
  const Json after = postsOf(ann_, 2);
  std::this_thread::sleep_for(200ms);
  ASSERT_EQ(postsOf(ann_, 3).size(), 2u);
  EXPECT_FALSE(after[0].contains("additional_status"));
}

TEST_F(Videos, OnlyTheOwnTimelineAndTheSessionInTheArgumentMakeAPost) {
  const Account bob = signUp("Bob", "en");
  const auto with = [&](const char* key, Json value) {
    Json arg = argOf(ann_);
    arg[key] = std::move(value);
    return upload(ann_, arg);
  };
  const auto changed = [&](const char* name, Json value) {
    Form form = upload(ann_, argOf(ann_));
    std::ranges::find(form, name, &Field::name)->value = std::move(value);
    return form;
  };
  const std::vector<std::pair<Form, std::string>> refused{
      {with("token", bob.token), "invalid token"},
      {with("token", "guess"), "invalid token"},
      {with("uid", bob.uid), "invalid token"},
      {with("type", 7), "invalid type"},
      {changed("userId", bob.uid), "invalid token"},
      {changed("callback-url", "http://evil.test/timeline/update.php"), "invalid callback-url"},
      {changed("callback-url", origin() + "/users/delete.php"), "invalid callback-url"},
      {changed("callback-enabled", "false"), "invalid callback-enabled"},
      {changed("callback-arg", "not json"), "invalid callback-arg"},
      {changed("video", "not a video"), "not a video"},
  };
  for (const auto& [form, reason] : refused) {
    const Json reply = post("/voice/uploadvideo.php", form);
    EXPECT_EQ(reply.value("reason", ""), reason) << reply;
  }
  std::this_thread::sleep_for(200ms);
  EXPECT_TRUE(postsOf(ann_, 0).empty());
  // A video post names the user's own uploads only.
  EXPECT_EQ(
      refusal(ann_, "/timeline/update.php",
              {{"type", 6}, {"status", uploadPicture(ann_)}, {"sub_status", uploadPicture(ann_)}}),
      "invalid status");
}

// The server makes the post itself, whichever address the uploader named it by: a Host header of
// the uploader's choosing neither widens what the callback may be nor sends the post elsewhere.
TEST_F(Videos, TheCallbackIsThisServersOwnTimelineWhateverTheHostHeaderSays) {
  httplib::Server elsewhere;
  std::atomic<int> reached = 0;
  elsewhere.Post(".*", [&](const auto&, auto&) { ++reached; });
  const int port = elsewhere.bind_to_any_port("127.0.0.1");
  std::thread listening([&] { elsewhere.listen_after_bind(); });
  const std::string other = "127.0.0.1:" + std::to_string(port);

  const Form form = upload(ann_, argOf(ann_));
  EXPECT_EQ(postAddressedTo(other, withCallback(form, "http://" + other + "/timeline/update.php"))
                .value("reason", ""),
            "invalid callback-url");
  EXPECT_EQ(postAddressedTo(other, form)["status"], "OK");
  EXPECT_EQ(post("/voice/uploadvideo.php",
                 withCallback(form, "http://localhost:" + std::to_string(server_->port()) +
                                        "/timeline/update.php"))["status"],
            "OK");
  EXPECT_EQ(postsOf(ann_, 2).size(), 2u);
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(reached, 0);
  elsewhere.stop();
  listening.join();
}

// Whether the server stopped before or after it made them, each promised post is there once after
// a start on another port.
TEST_F(Videos, EveryPromisedPostIsMadeOnceAcrossRestartsOnOtherPorts) {
  constexpr int kUploads = 4;
  for (int i = 0; i < kUploads; ++i) {
    ASSERT_EQ(post("/voice/uploadvideo.php", upload(ann_, argOf(ann_)))["status"], "OK");
    const int before = server_->port();
    restart();
    EXPECT_NE(server_->port(), before);
  }
  EXPECT_EQ(postsOf(ann_, kUploads).size(), kUploads);
  restart();
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(postsOf(ann_, kUploads + 1).size(), kUploads);
}

// A data folder of before kept each promise with the address that it was to be sent to, and an
// extra session for each time it was sent again. The promise is made here, once, and those go.
TEST_F(Videos, APromiseOfAnEarlierServerIsMadeHereAndItsResentSessionClosed) {
  ASSERT_EQ(post("/voice/uploadvideo.php", upload(ann_, argOf(ann_)))["status"], "OK");
  const Json first = postsOf(ann_, 1).at(0);
  std::string resent;
  server_->transact([&](const World& world) {
    resent = openSession(world, ann_.uid);
    world.db.script(
        "DROP TABLE promised_video_posts;"
        "CREATE TABLE promised_video_posts (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL,"
        " video TEXT NOT NULL, url TEXT NOT NULL, fields TEXT NOT NULL,"
        " session_hash TEXT NOT NULL, resent_hash TEXT)");
    const std::string elsewhere = "http://127.0.0.1:1";
    const std::string video = MediaStore::pathIn(first.at("status").get<std::string>());
    const std::string still = MediaStore::pathIn(first.at("sub_status").get<std::string>());
    const Json fields = {{"uid", std::to_string(ann_.uid)},
                         {"type", "6"},
                         {"status", elsewhere + video},
                         {"sub_status", elsewhere + still}};
    world.db.run("INSERT INTO promised_video_posts VALUES (1, ?, ?, ?, ?, ?, ?)", ann_.uid, video,
                 elsewhere + "/timeline/update.php", fields.dump(), sha256Hex(ann_.token),
                 sha256Hex(resent));
  });
  restart();
  EXPECT_EQ(postsOf(ann_, 2).size(), 2u);
  EXPECT_EQ(refusal({.uid = ann_.uid, .token = resent}, "/users/customer_info.php"),
            "invalid token");
  restart();
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(postsOf(ann_, 3).size(), 2u);
}

TEST_F(Videos, ANewUserMeetsSampleVideosInTheirLanguage) {
  for (const char* language : {"ja", "en"}) {
    const Account user = signUp("Cy", language);
    const Json tweets = ok(user, "/timeline/home_timeline.php", {})["tweets"];
    int videos = 0;
    for (const Json& tweet : tweets) {
      if (tweet["type"] != 6) continue;
      ++videos;
      EXPECT_TRUE(firstFrameJpeg(get(tweet["status"]).body)) << tweet;
      EXPECT_EQ(get(tweet["sub_status"]).contentType, "image/jpeg");
    }
    EXPECT_GE(videos, 2) << language;
  }
  EXPECT_EQ(get("/media/sample-video.mp4").status, 200);
}

}  // namespace
}  // namespace server
