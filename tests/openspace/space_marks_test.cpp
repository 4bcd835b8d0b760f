// The open-space cache's marks, its lists of marked spaces and its notes, against a scripted
// server.
#include "openspace/openspace_cache.h"
#include "openspace/post_list/openspace_post_list.h"
#include "support/test_app.h"

namespace vx::openspace {
namespace {

using test::Reply;

constexpr char kCreate[] = "/favorites/create.php";
constexpr char kDestroy[] = "/favorites/destroy.php";
constexpr SpaceId kSid{7};

struct SpaceMarks : test::AppTest {
  SpaceMarks() {
    signIn();
    cache().data[kSid] = {.sid = kSid, .favorite_count = 3};
  }
  OpenspaceCache& cache() { return get<OpenspaceCache>(); }
};

TEST_F(SpaceMarks, AFavouriteCountsAtOnceAndStaysWhateverTheServerSays) {
  cache().favorite(kSid);
  wait(300);
  EXPECT_TRUE(shows("res_Favorited_2"));
  EXPECT_EQ(cache().data[kSid].favorite_count, 4);
  EXPECT_TRUE(cache().checkFavorite(kSid));
  test::SentRequest& create = http().last(kCreate);
  test::expectFieldOrder(create, {"token", "uid", "language", "sid"});
  EXPECT_EQ(create.field("sid"), "7");
  create.reply(Reply::failure());
  EXPECT_TRUE(cache().checkFavorite(kSid));

  wait(3000);
  cache().favoriteDestory(kSid);
  wait(300);
  EXPECT_FALSE(shows("res_Favorited_2"));
  EXPECT_EQ(cache().data[kSid].favorite_count, 3);
  EXPECT_FALSE(cache().checkFavorite(kSid));
  test::expectFieldOrder(http().last(kDestroy), {"token", "uid", "language", "sid"});

  // A space that nothing cached gets its mark and its request, and no record.
  cache().favorite(SpaceId(9));
  EXPECT_TRUE(cache().checkFavorite(SpaceId(9)));
  EXPECT_EQ(http().last(kCreate).field("sid"), "9");
  EXPECT_FALSE(cache().data.contains(SpaceId(9)));
}

TEST_F(SpaceMarks, ARoomsPostListMarksItsOwnSpace) {
  const Group page = stage().sceneLayer().newGroup();
  const Ref<OpenspacePostList> list = page.attach<OpenspacePostList>(app(), page);
  list->setSid(kSid);
  list->favorite(kSid);
  EXPECT_EQ(http().last(kCreate).field("sid"), "7");
  EXPECT_TRUE(cache().checkFavorite(kSid));
  list->favoriteDestory();
  EXPECT_EQ(http().last(kDestroy).field("sid"), "7");
  EXPECT_FALSE(cache().checkFavorite(kSid));
  EXPECT_EQ(cache().data[kSid].favorite_count, 3);

  list->setSpacePermission(1);
  settle();
  EXPECT_FALSE(shows("BroadcastTypeSpace"));
  list->setSpacePermission(2);
  settle();
  EXPECT_TRUE(shows("BroadcastTypeSpace"));
}

// Either list marks what it names, by id as text or as a number, and clears no mark.
TEST_F(SpaceMarks, TheListsOfMarkedSpacesAddTheirMarksAndSayTheyWereRead) {
  struct Case {
    const char* path;
    std::map<SpaceId, bool> OpenspaceCache::*marks;
    bool UserInfoData::*loaded;
    bool (OpenspaceCache::*check)(SpaceId) const;
  };
  for (const Case& list :
       {Case{"/favorites/space_list.php", &OpenspaceCache::favoriteData,
             &UserInfoData::getFavoriteSpaces, &OpenspaceCache::checkFavorite},
        Case{"/openspace/noticed_spaces.php", &OpenspaceCache::notificationData,
             &UserInfoData::getNotifiSpaces, &OpenspaceCache::checkNotification}}) {
    SCOPED_TRACE(list.path);
    (cache().*list.marks)[SpaceId(4)] = true;
    std::string(list.path) == "/favorites/space_list.php" ? cache().getFavorite()
                                                          : cache().getNotification();
    test::SentRequest& request = http().last(list.path);
    EXPECT_FALSE(app().userInfoData.*list.loaded);
    request.reply(R"({"spaces": [{"sid": "5"}, {"sid": 6}, {"title": "no id"}, 3]})");
    EXPECT_TRUE(app().userInfoData.*list.loaded);
    for (const int sid : {4, 5, 6}) EXPECT_TRUE((cache().*list.check)(SpaceId(sid))) << sid;
    EXPECT_FALSE((cache().*list.check)(kSid));
    EXPECT_EQ((cache().*list.marks).size(), 3);
  }
  test::expectFieldOrder(http().last("/favorites/space_list.php"),
                         {"token", "uid", "language", "target_uid"});
  EXPECT_EQ(http().last("/favorites/space_list.php").field("target_uid"),
            app().userInfoData.id.text());
  test::expectFieldOrder(http().last("/openspace/noticed_spaces.php"),
                         {"token", "uid", "language"});
}

// Each note goes by its button and by the back key, and leaves no back entry behind.
TEST_F(SpaceMarks, TheNotesCloseByTheirButtonOrTheBackKey) {
  struct Case {
    void (OpenspaceCache::*open)();
    const char* title;
    const char* button;
  };
  for (const Case& note : {Case{&OpenspaceCache::showUnableToPostPopup, "CommentReachedLimit",
                                "CommentReachedLimitBtn"},
                           Case{&OpenspaceCache::showNotPostingPopup, "BroadcastTypeSpace", "Yes"},
                           Case{&OpenspaceCache::showNotOpenspacePopup, "NotOpenYet", "Close"}}) {
    SCOPED_TRACE(note.title);
    (cache().*note.open)();
    settle();
    EXPECT_TRUE(shows(note.title));
    tap(note.button);
    settle();
    EXPECT_FALSE(shows(note.title));

    (cache().*note.open)();
    settle();
    back();
    settle();
    EXPECT_FALSE(shows(note.title));
  }
}

TEST_F(SpaceMarks, TheUnopenedSpacesAnnounceButtonLeavesTheNoteUp) {
  cache().showNotOpenspacePopup();
  settle();
  EXPECT_TRUE(shows("NotOpenYet_Until"));
  EXPECT_TRUE(shows("NotOpenYet_OwnerOnly"));
  tap("NotOpenYet_AnnounceBtn");
  settle();
  EXPECT_TRUE(shows("NotOpenYet"));
}

}  // namespace
}  // namespace vx::openspace
