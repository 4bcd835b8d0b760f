#include "server/fixture.h"

namespace server {
namespace {

class FlipBooks : public ServerTest {
 protected:
  Json page(const Account& user, const std::string& mid, int sort, const std::string& voice,
            const std::string& image) {
    return ok(
        user, "/manga/post.php",
        {{"mid", mid}, {"sort", sort}, {"state", "prepare"}, {"voice", voice}, {"image", image}});
  }
  Json complete(const Account& user, const std::string& mid, Form more = {}) {
    more.insert(more.end(), {{"mid", mid}, {"sort", 1}, {"state", "complete"}});
    return ok(user, "/manga/post.php", std::move(more));
  }
  Json show(const Account& user, Id mid) {
    return ok(user, "/timeline/show.php", {{"mid", mid}})["data"];
  }

  Account ann_ = signUp("Ann");
  Account bob_ = signUp("Bob");
};

TEST_F(FlipBooks, PagesAreGatheredReplacedAndPublishedInOrder) {
  const std::string picture = uploadPicture(ann_);
  const std::string first = uploadVoice(ann_);
  const std::string second = uploadVoice(ann_);
  EXPECT_EQ(page(ann_, "book", 2, second, picture)["next_sort"], 3);
  page(ann_, "book", 1, second, picture);
  EXPECT_EQ(page(ann_, "book", 1, first, picture)["next_sort"], 3);  // the repeat replaces it
  EXPECT_EQ(ok(bob_, "/timeline/user_timeline.php", {{"target_uid", ann_.uid}})["tweets"].size(),
            0u);

  const Json reply = complete(ann_, "book", {{"tags", "cats"}, {"comment", "Two pages"}});
  const Id mid = reply["mid"];
  EXPECT_THAT(reply["share_url"].get<std::string>(),
              testing::HasSubstr("/share/voice.php?mid=" + std::to_string(mid)));
  // The app may send its closing post again.
  EXPECT_EQ(complete(ann_, "book")["mid"], mid);

  const Json book = show(bob_, mid);
  EXPECT_EQ(book["type"], 7);
  EXPECT_EQ(book["comment"], "Two pages");
  ASSERT_EQ(book["status"].size(), 2u);
  EXPECT_EQ(book["status"][0]["voice"], first);
  EXPECT_EQ(book["status"][1]["voice"], second);
  EXPECT_EQ(book["status"][0]["image"], picture);
  EXPECT_EQ(book["status"][0]["additional_data"], Json::array());
}

TEST_F(FlipBooks, WhatIsNotOwnOrIncompleteIsRefused) {
  const std::string picture = uploadPicture(ann_);
  const std::string voice = uploadVoice(ann_);
  const Form base = {{"mid", "b"}, {"sort", 1}, {"state", "prepare"}};
  const auto with = [&](Form more) {
    more.insert(more.end(), base.begin(), base.end());
    return more;
  };
  EXPECT_EQ(refusal(bob_, "/manga/post.php", with({{"voice", voice}, {"image", picture}})),
            "invalid voice");
  EXPECT_EQ(refusal(ann_, "/manga/post.php", with({{"voice", voice}, {"image", "x.png"}})),
            "invalid image");
  EXPECT_EQ(refusal(ann_, "/manga/post.php",
                    {{"mid", "b"}, {"sort", 0}, {"state", "prepare"}, {"voice", voice}}),
            "invalid sort");
  EXPECT_EQ(refusal(ann_, "/manga/post.php", {{"mid", "b"}, {"sort", 1}, {"state", "done"}}),
            "invalid state");
  EXPECT_EQ(refusal(ann_, "/manga/post.php", {{"mid", "b"}, {"sort", 1}, {"state", "complete"}}),
            "no pages");
}

TEST_F(FlipBooks, ADubOfABookLaysItsVoicesOverTheBooksPages) {
  const std::string picture = uploadPicture(ann_);
  page(ann_, "book", 1, uploadVoice(ann_), picture);
  page(ann_, "book", 2, uploadVoice(ann_), picture);
  const Id book = complete(ann_, "book")["mid"];

  // Bob dubs the second page, with the book's own picture.
  const std::string dubVoice = uploadVoice(bob_);
  page(bob_, "dub", 2, dubVoice, picture);
  EXPECT_EQ(refusal(bob_, "/manga/post.php",
                    {{"mid", "dub"}, {"sort", 2}, {"state", "complete"}, {"parent_id", 999999}}),
            "post not found");
  const Id dub = complete(bob_, "dub", {{"parent_id", book}})["mid"];

  const Json parent = show(bob_, book);
  EXPECT_EQ(parent["status"][0]["additional_data"], Json::array());
  EXPECT_EQ(parent["status"][1]["additional_data"], Json::array({dubVoice}));
  const Json own = show(ann_, dub);
  ASSERT_EQ(own["status"].size(), 2u);
  EXPECT_EQ(own["status"][1]["voice"], parent["status"][1]["voice"]);
  EXPECT_EQ(own["status"][1]["additional_data"], Json::array({dubVoice}));
}

TEST_F(FlipBooks, ADubbedVoiceIsServedWithWhatItDubbed) {
  const std::string voice = uploadVoice(ann_);
  const Id mid = ok(ann_, "/timeline/update.php", {{"type", 0}, {"status", voice}})["tweet_id"];
  const std::string dubVoice = uploadVoice(bob_);
  const Form dubbing = {{"type", 8}, {"status", dubVoice}, {"sub_status", mid}};
  const Id dub = ok(bob_, "/timeline/update.php", dubbing)["tweet_id"];
  // A dub of the dub goes to the first post.
  const Form again = {{"type", 8}, {"status", uploadVoice(bob_)}, {"sub_status", dub}};
  ok(bob_, "/timeline/update.php", again);
  EXPECT_EQ(
      refusal(bob_, "/timeline/update.php", {{"type", 8}, {"status", voice}, {"sub_status", mid}}),
      "invalid status");

  const Json parent = show(bob_, mid);
  ASSERT_EQ(parent["additional_data"].size(), 2u);
  EXPECT_EQ(parent["additional_data"][0]["status"], dubVoice);
  const Json shown = show(ann_, dub);
  EXPECT_EQ(shown["type"], 0);
  EXPECT_EQ(shown["status"], voice);
  EXPECT_EQ(shown["user_id"], bob_.uid);
  EXPECT_EQ(shown["additional_data"], Json::array({{{"status", dubVoice}}}));
}

}  // namespace
}  // namespace server
