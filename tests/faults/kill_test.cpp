// The app or the server is killed in the middle of its work.
#include <atomic>
#include <csignal>
#include <filesystem>
#include <future>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/wait.h>

#include "core/downloads.h"
#include "recording/manga_model.h"
#include "recording/post_comment.h"
#include "recording/video_uploader.h"
#include "store/transaction.h"
#include "support/journey.h"
#include "support/journey_posts.h"
#include "support/media.h"

namespace vx::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Unlike a restart, this lets nothing that the app does on its way out reach the disk.
void killAndStart(Phone& phone) {
  const fs::path documents = fs::path(*phone.files().pathForFile("x")).parent_path();
  const TempFolder atTheKill;
  fs::copy(documents, atTheKill.path(), fs::copy_options::recursive);
  phone.configure([](Vxconfig&) {});
  fs::remove_all(documents);
  fs::copy(atTheKill.path(), documents, fs::copy_options::recursive);
  phone.start();
}

// When the server is killed: so soon after the first request that it falls in the middle of a
// post, and later, when a few have been answered.
constexpr std::chrono::microseconds kMoments[] = {500us, 2ms, 5ms, 12ms, 30ms, 80ms};

// Sends with the user's uid and token as the app does; nothing when the server is gone.
Json sendAs(httplib::Client& client, const Account& user, const std::string& path,
            httplib::MultipartFormDataItems items) {
  items.insert(items.end(), {{"uid", user.uid(), "", ""},
                             {"userId", user.uid(), "", ""},
                             {"token", user.token(), "", ""}});
  const auto reply = client.Post(path, items);
  return reply ? Json::parse(reply->body) : Json();
}

// Runs `send` again and again until it returns false, kills the server `moment` after the first
// call began, and brings it back.
void killTheServerDuring(LocalServer& server, const std::function<bool(httplib::Client&)>& send,
                         std::chrono::microseconds moment) {
  std::atomic<bool> begun = false;
  auto poster = std::async(std::launch::async, [&, url = server.url()] {
    httplib::Client client(url);
    client.set_read_timeout(60s);
    begun = true;
    while (send(client)) {
    }
  });
  while (!begun) std::this_thread::yield();
  poster.wait_for(moment);
  server.stop();
  poster.get();
  server.start();
}

struct Kill : JourneyTest {};

TEST_F(Kill, TheAppKeepsItsSessionItsJournalAndEveryConfirmedPost) {
  Phone& ann = newUser("Ann");
  const auto onServer = [&] {
    return post(ann, "/users/show.php", {{"my_uid", ann.uid()}})["profile"]["tweets_count"].intOr();
  };
  int confirmed = 0;
  // An answer takes 10 ms, so these fall before, between and after those of a start and a post.
  for (int moment = 5; moment < 50; moment += 10) {
    SCOPED_TRACE(moment);
    const std::string deal = "deal" + std::to_string(moment);
    killAndStart(ann);
    ASSERT_EQ(ann.app().userInfoData.token, ann.token());
    ASSERT_EQ(ann.scene(), "home");
    EXPECT_GE(onServer(), confirmed);

    ann.get<recording::PostComment>().post(
        {.type = recording::PostKind::textVoice, .postStr = "Hello, hello"});
    ann.get<recording::PostComment>().postEndAction.set(ann.app().lifetime(), [&] { ++confirmed; });
    wait(moment);
    ASSERT_EQ(ann.get<store::Transaction>().save("transaction", deal), 0);
    killAndStart(ann);
    EXPECT_TRUE(ann.files().checkDocument("deal/" + deal + ".json"));
  }
  EXPECT_GT(confirmed, 0);
  // Only the server's word crosses an entry out.
  waitUntil([&] { return ann.files().list("deal").empty(); });
}

TEST_F(Kill, TheServerKeepsEveryPostThatItConfirmed) {
  const Account ann = newAccount("Ann");
  const std::string voice = toneM4a(1.5);
  std::vector<std::string> confirmed;
  std::atomic<int> count = 0;

  const auto postUntilItDies = [&, url = server().url()] {
    httplib::Client client(url);
    client.set_read_timeout(60s);
    const auto send = [&](const char* path, httplib::MultipartFormDataItems items) {
      return sendAs(client, ann, path, std::move(items));
    };
    for (;; ++count) {
      const Json stored = send("/voice/upload.php", {{"voice", voice, "voice.m4a", "audio/aac"}});
      const Json posted =
          send("/timeline/update.php", {{"type", "0"}, {"status", stored["abs_url"].textOr()}});
      if (!posted["tweet_id"].exists()) return;
      confirmed.push_back(posted["tweet_id"].textOr());
    }
  };
  for (int round = 0; round < 5; ++round) {
    const int before = count;
    auto poster = std::async(std::launch::async, postUntilItDies);
    while (count == before && poster.wait_for(100us) == std::future_status::timeout) {
    }
    poster.wait_for(round * round * 3ms);
    server().stop();
    poster.get();
    server().start();
  }

  EXPECT_GE(confirmed.size(), 5);
  for (const std::string& mid : confirmed) {
    const Json kept = post(ann, "/timeline/show.php", {{"mid", mid}})["data"];
    const TempFolder folder;
    EXPECT_FALSE(
        samplesOf(folder.write("kept.m4a", server().get(kept["status"].textOr()).html)).empty())
        << "post " << mid;
  }
}

TEST_F(Kill, TheServerMakesEveryVideoPostThatItPromisedAndEachOnce) {
  const Account ann = newAccount("Ann");
  const std::string video = videoMp4(1, {64, 64});
  const std::string arg =
      Json::object({{"uid", ann.uid()}, {"token", ann.token()}, {"type", 6}}).dump();
  const std::string callbackUrl = server().url() + "/timeline/update.php";
  int promised = 0;
  int sent = 0;
  for (const auto moment : kMoments) {
    SCOPED_TRACE(moment.count());
    killTheServerDuring(
        server(),
        [&](httplib::Client& client) {
          ++sent;
          const Json reply = sendAs(client, ann, "/voice/uploadvideo.php",
                                    {{"callback-enabled", "true", "", ""},
                                     {"callback-url", callbackUrl, "", ""},
                                     {"callback-arg", arg, "", ""},
                                     {"video", video, "video.mp4", "video/mp4"}});
          // Killed at once after the answer too, while the post is still to be made.
          if (reply["status"].textOr() == "OK") ++promised;
          return false;
        },
        moment);
  }
  const auto made = [&] {
    return post(ann, "/users/show.php", {{"my_uid", ann.uid()}})["profile"]["tweets_count"].intOr();
  };
  waitUntil([&] { return made() >= promised; });
  ASSERT_GT(promised, 0);
  // A restart more sends nothing again that was made.
  server().stop();
  server().start();
  wait(1000);
  EXPECT_LE(made(), sent);
  EXPECT_GE(made(), promised);
}

// A server that is killed as soon as it has promised a post may come back anywhere: each promise
// is still kept, once.
TEST_F(Kill, AVideoPostPromisedRightBeforeAKillIsMadeOnceOnAnotherPort) {
  constexpr int kUploads = 4;
  const Account ann = newAccount("Ann");
  const std::string video = videoMp4(1, {64, 64});
  const std::string arg =
      Json::object({{"uid", ann.uid()}, {"token", ann.token()}, {"type", 6}}).dump();
  for (int round = 0; round < kUploads; ++round) {
    httplib::Client client(server().url());
    const Json reply = sendAs(client, ann, "/voice/uploadvideo.php",
                              {{"callback-enabled", "true", "", ""},
                               {"callback-url", server().url() + "/timeline/update.php", "", ""},
                               {"callback-arg", arg, "", ""},
                               {"video", video, "video.mp4", "video/mp4"}});
    ASSERT_EQ(reply["status"].textOr(), "OK") << reply.dump();
    server().startOnAnotherPort();
  }
  const auto made = [&] {
    return post(ann, "/users/show.php", {{"my_uid", ann.uid()}})["profile"]["tweets_count"].intOr();
  };
  for (int tries = 0; tries < 40 && made() < kUploads; ++tries) wait(500);
  EXPECT_EQ(made(), kUploads) << "posts made of those promised";
  server().startOnAnotherPort();
  wait(1000);
  EXPECT_EQ(made(), kUploads) << "posts made after one start more";
}

// When the app is killed: before its upload has left, while it is answered, and well after.
constexpr int kAppMoments[] = {0, 5, 15, 40, 3000};

TEST_F(Kill, AVideoThatTheAppDiedWhileSendingIsPostedAtMostOnceAndAlwaysOnceConfirmed) {
  Phone& ann = newUser("Ann");
  const TempFolder picked;
  const std::string video = picked.write("picked.mp4", videoMp4(1, {64, 64}));
  int confirmed = 0;
  for (const int moment : kAppMoments) {
    SCOPED_TRACE(moment);
    auto& pipeline = ann.get<recording::PostComment>();
    bool failed = false;
    pipeline.failAction.set(ann.app().lifetime(), [&] { failed = true; });
    pipeline.postedAction.add(ann.app().lifetime(), [&] { confirmed += !failed; });
    ann.get<recording::VideoUploaderModel>().upload(video,
                                                    {.comment = "take " + std::to_string(moment)});
    ann.wait(moment);
    killAndStart(ann);
    ann.waitForScene("home");
    EXPECT_THAT(ann.files().list("video", Dir::temporary), testing::IsEmpty())
        << "the copies that the killed run left behind";
  }
  const auto made = [&] {
    return post(ann, "/users/show.php", {{"my_uid", ann.uid()}})["profile"]["tweets_count"].intOr();
  };
  ASSERT_GT(confirmed, 0);
  waitUntil([&] { return made() >= confirmed; });
  server().stop();
  server().start();
  wait(1000);
  EXPECT_LE(made(), std::ssize(kAppMoments)) << "no video is posted twice";
}

TEST_F(Kill, TheFlipBookPagesThatTheAppWasToldOfOutliveItsKillAndTheBookIsPublishedWhole) {
  Phone& ann = newUser("Ann");
  const std::string picture = uploadSamplePicture(*this, ann);
  std::vector<std::string> voices;
  for (int page = 0; page < 3; ++page) voices.push_back(uploadVoice(*this, ann, 0.5 + page * 0.25));
  std::vector<std::string> confirmed;  // the voice of each page, in order
  int sent = 0;
  // As the dubbing scene posts a page: in the list first, then to the server.
  const auto sendPage = [&] {
    auto& model = ann.get<recording::MangaModel>();
    const auto manga = model.newManga();
    model.inherit();
    const int sort = static_cast<int>(model.data()->size()) + 1;
    const std::string voice = voices[sent++ % voices.size()];
    model.putPage({.id = sort, .image = picture, .voice = voice});
    manga->setSort(sort);
    manga->post({.voice = voice, .image = picture, .duration = 0.5},
                [&, voice](const recording::MangaPostEvent&) { confirmed.push_back(voice); });
  };
  for (const int moment : kAppMoments) {
    SCOPED_TRACE(moment);
    sendPage();
    ann.wait(moment);
    killAndStart(ann);
    ann.waitForScene("home");
  }
  ASSERT_GT(confirmed.size(), 0U);
  sendPage();
  ann.settle();

  auto& model = ann.get<recording::MangaModel>();
  const auto manga = model.newManga();
  EXPECT_EQ(model.data()->size(), confirmed.size()) << "the pages that the composer shows";
  manga->complete();
  PostId book;
  manga->post({.comment = "The whole book"},
              [&](const recording::MangaPostEvent& posted) { book = posted.mid; });
  waitUntil([&] { return bool(book); });
  const Json pages = post(ann, "/timeline/show.php", {{"mid", book.text()}})["data"]["status"];
  ASSERT_EQ(pages.items().size(), confirmed.size());
  for (std::size_t sort = 0; sort < confirmed.size(); ++sort) {
    EXPECT_EQ(pages.at(sort)["voice"].textOr(), confirmed[sort]) << "page " << sort + 1;
  }
}

TEST_F(Kill, TheServerKeepsEveryFlipBookPageThatItConfirmedAndTakesACutOneAgain) {
  const Account ann = newAccount("Ann");
  const std::string picture = post(ann, "/upload/postPicture.php", {},
                                   {{"data", {"page.png", "image/png", png()}}})["abs_url"]
                                  .textOr();
  std::vector<std::string> voices;
  for (const double pitch : {330, 440, 550}) {
    voices.push_back(post(ann, "/voice/upload.php", {},
                          {{"voice", {"voice.m4a", "audio/aac", toneM4a(0.5, pitch)}}})["abs_url"]
                         .textOr());
  }
  std::vector<std::string> confirmed;  // the voice of each page, in order
  int sent = 0;
  const auto sendPage = [&](httplib::Client& client) {
    const std::string& voice = voices[sent++ % voices.size()];
    const Json page = sendAs(client, ann, "/manga/post.php",
                             {{"mid", "book", "", ""},
                              {"sort", std::to_string(confirmed.size() + 1), "", ""},
                              {"state", "prepare", "", ""},
                              {"image", picture, "", ""},
                              {"voice", voice, "", ""}});
    if (!page["next_sort"].exists()) return false;
    confirmed.push_back(voice);
    return true;
  };
  // A book holds 100 pages, which a fast server takes before the last kills; the pages after
  // these are left for the one that is sent again at the end.
  constexpr std::size_t kPagesWhileKilling = 90;
  const auto sendWhileThereIsRoom = [&](httplib::Client& client) {
    return confirmed.size() < kPagesWhileKilling && sendPage(client);
  };
  for (const auto moment : kMoments) killTheServerDuring(server(), sendWhileThereIsRoom, moment);
  ASSERT_GT(confirmed.size(), 0U);
  // The page that the last kill cut is taken as though it were new.
  httplib::Client client(server().url());
  ASSERT_TRUE(sendPage(client));

  const Json book =
      post(ann, "/manga/post.php", {{"mid", "book"}, {"sort", "1"}, {"state", "complete"}});
  const Json pages =
      post(ann, "/timeline/show.php",
           {{"mid", book["mid"].textOr(std::to_string(book["mid"].intOr()))}})["data"]["status"];
  ASSERT_EQ(pages.items().size(), confirmed.size());
  for (std::size_t sort = 0; sort < confirmed.size(); ++sort) {
    EXPECT_EQ(pages.at(sort)["voice"].textOr(), confirmed[sort]) << "page " << sort + 1;
  }
}

struct Sent {
  std::string transaction_id;
  std::string deal_token;
};

TEST_F(Kill, AGachaDrawThatTheServerDiedInIsPaidOnceAndWonOnceEvenWhenItIsSentAgain) {
  for (const auto moment : kMoments) {
    SCOPED_TRACE(moment.count());
    const Account ann = newAccount("Ann");
    const auto points = [&] {
      return post(ann, "/users/customer_info.php")["profile"]["point"].intOr();
    };
    const std::int64_t start = points();
    std::string token =
        post(ann, "/gacha/get_gacha_info.php", {{"id", "1"}})["deal_token"].textOr();
    std::vector<Sent> sent;
    int confirmed = 0;
    killTheServerDuring(
        server(),
        [&](httplib::Client& client) {
          sent.push_back({"draw" + std::to_string(sent.size()), token});
          const Json reply = sendAs(client, ann, "/gacha/play.php",
                                    {{"id", "1", "", ""},
                                     {"transaction_id", sent.back().transaction_id, "", ""},
                                     {"deal_token", token, "", ""}});
          if (!reply["data"].exists()) return false;
          ++confirmed;
          token = reply["next_deal_token"].textOr();
          return true;
        },
        moment);
    for (const Sent& again : sent) {
      post(ann, "/gacha/play.php",
           {{"id", "1"},
            {"transaction_id", again.transaction_id},
            {"deal_token", again.deal_token}});
    }
    const Json detail = post(ann, "/gacha/get_gacha_info.php", {{"id", "1"}});
    const std::int64_t plays = detail["play_count"].intOr();
    const std::int64_t price = detail["point"].intOr();
    EXPECT_GE(plays, confirmed);
    EXPECT_LE(plays, static_cast<std::int64_t>(sent.size()));
    EXPECT_EQ(points(), start - plays * price) << "paid once for each prize";
  }
}

TEST_F(Kill, AGachaDrawThatTheAppDiedInIsPaidOnceAndSettledByTheJournal) {
  for (const int moment : {0, 5, 15, 40, 3000}) {
    SCOPED_TRACE(moment);
    Phone& ann = newUser("Ann" + std::to_string(moment));
    const auto points = [&] {
      return post(ann, "/users/customer_info.php")["profile"]["point"].intOr();
    };
    const std::int64_t start = points();
    openGachaStage(ann);
    ann.tap("melody1");
    ann.wait(moment);
    const std::vector<std::string> journal = ann.files().list("deal");
    std::vector<Json> entries;
    for (const std::string& name : journal) {
      entries.push_back(Json::parse(ann.files().readText("deal/" + name).value_or("")));
    }
    killAndStart(ann);
    ann.waitForScene("home");
    waitUntil([&] { return ann.files().list("deal").empty(); });
    // The draw sent once more, as it was written down before the kill.
    for (const Json& entry : entries) {
      post(ann, "/gacha/play.php",
           {{"id", "1"},
            {"transaction_id", entry["transaction_id"].textOr()},
            {"deal_token", entry["deal_token"].textOr()}});
    }
    const Json detail = post(ann, "/gacha/get_gacha_info.php", {{"id", "1"}});
    EXPECT_LE(detail["play_count"].intOr(), 1);
    EXPECT_EQ(points(), start - detail["play_count"].intOr() * detail["point"].intOr());
  }
}

TEST_F(Kill, HarvestPointsThatTheServerDiedOnArePaidOnce) {
  const Account ann = newAccount("Ann");
  const auto info = [&] { return post(ann, "/harbest/get_info.php"); };
  const auto points = [&] {
    return post(ann, "/users/customer_info.php")["profile"]["point"].intOr();
  };
  const std::int64_t start = points();
  std::vector<Sent> sent;
  std::int64_t confirmed = 0;
  for (const auto moment : kMoments) {
    SCOPED_TRACE(moment.count());
    killTheServerDuring(
        server(),
        [&](httplib::Client& client) {
          const Json field = sendAs(client, ann, "/harbest/get_info.php", {});
          if (!field["deal_token"].exists()) return false;
          sent.push_back({"harvest" + std::to_string(sent.size()), field["deal_token"].textOr()});
          const Json paid = sendAs(client, ann, "/harbest/post.php",
                                   {{"deal_token", sent.back().deal_token, "", ""},
                                    {"transaction_id", sent.back().transaction_id, "", ""},
                                    {"get_melo", "1", "", ""},
                                    {"rest_melo", "3", "", ""},
                                    {"get_date", "2026-1-2 3:4:5", "", ""}});
          if (!paid["geted_melo"].exists()) return false;
          confirmed += paid["geted_melo"].intOr();
          return true;
        },
        moment);
  }
  for (const Sent& again : sent) {
    post(ann, "/harbest/post.php",
         {{"deal_token", again.deal_token},
          {"transaction_id", again.transaction_id},
          {"get_melo", "1"},
          {"rest_melo", "3"},
          {"get_date", "2026-1-2 3:4:5"}});
  }
  const Json now = info();
  const std::int64_t collected = now["today_geted"].intOr();
  EXPECT_GE(collected, confirmed);
  EXPECT_LE(collected, static_cast<std::int64_t>(sent.size()));
  EXPECT_EQ(points(), start + collected * now["unit_price"].intOr());
}

TEST_F(Kill, HarvestPointsThatTheAppDiedWhileSendingArePaidOnce) {
  Phone& ann = newUser("Ann");
  const auto points = [&] {
    return post(ann, "/users/customer_info.php")["profile"]["point"].intOr();
  };
  const std::int64_t start = points();
  std::int64_t picked = 0;
  std::set<std::string> visits;
  for (const int moment : kAppMoments) {
    SCOPED_TRACE(moment);
    ann.tap("leftMenuBtn.png");
    ann.tap("leftMenu/Harvest.png");
    ann.waitForScene("Controller.harbest");
    ann.waitFor("melo");
    for (int pick = 0; pick < 3; ++pick) ann.tap(ann.find("melo").contentBounds().center());
    // What the app has written down for the visit, which it owes the user.
    for (const std::string& visit : ann.files().list("harbest")) {
      if (!visits.insert(visit).second) continue;
      picked +=
          Json::parse(ann.files().readText("harbest/" + visit).value_or(""))["get_melo"].intOr();
    }
    ann.back();  // which sends the visit's picks
    ann.wait(moment);
    killAndStart(ann);
    ann.waitForScene("home");
    ann.settle();
  }
  waitUntil([&] { return ann.files().list("harbest").empty(); });
  EXPECT_GT(picked, std::ssize(kAppMoments));
  EXPECT_EQ(points(), start + picked);
  killAndStart(ann);
  ann.waitForScene("home");
  ann.settle();
  EXPECT_EQ(points(), start + picked) << "paid once";
}

TEST(KilledWriter, LeavesTheOldFileOrTheNewOneAndItsScrapsAreClearedAway) {
  const TempFolder data;
  const Files files(data.path(), "");
  const std::string versions[] = {std::string(2 << 20, 'a'), std::string(3 << 20, 'b')};
  const std::string path = *files.pathForFile("cached.png");
  ASSERT_TRUE(writeFile(path, versions[0]));

  for (int round = 1; round <= 10; ++round) {
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      for (int turn = 1; turn < 1000; ++turn) writeFile(path, versions[turn % 2]);
      ::_exit(0);
    }
    ::usleep(round * 500);
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    const auto found = files.readText("cached.png");
    ASSERT_TRUE(found == versions[0] || found == versions[1]);
    ASSERT_EQ(files.list(""), std::vector<std::string>{"cached.png"});
  }

  const fs::path documents = fs::path(path).parent_path();
  for (const auto& entry : fs::directory_iterator(documents)) {
    fs::last_write_time(entry, fs::file_time_type::clock::now() - 1h);
  }
  const Files nextRun(data.path(), "");
  EXPECT_EQ(std::distance(fs::directory_iterator(documents), {}), 1);
}

struct BrokenDownload : AppTest {};

TEST_F(BrokenDownload, DoesNotCountAsCached) {
  const std::string whole = png();
  http().replyOnce("/media/hair.png", whole.substr(0, whole.size() / 2));
  http().serve("/media/hair.png", whole);
  std::vector<bool> outcomes;
  for (int time = 0; time < 3; ++time) {
    get<core::Downloads>().checkDownload2(
        lifetime(), "http://server.test/media/hair.png", "avatar",
        [&](const core::Download& file) { outcomes.push_back(file.ok); });
    settle();
  }
  EXPECT_EQ(outcomes, (std::vector{false, true, true}));
  EXPECT_EQ(http().count("/media/hair.png"), 2);
}

}  // namespace
}  // namespace vx::test
