// Home's portal and timeline, and all that a post card leads to.
#include "timeline/details/timeline_comment_option.h"
#include "tour/tour.h"

namespace vx::test {
namespace {

TEST_P(Tour, Home) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  phone.tap("HomeTabPortal");
  shot("home-portal");
  phone.drag({320, 1050}, {0, -900});
  shot("home-portal-further");
  phone.tap("HomeTabTimeline");
  shot("home-timeline", 2500);
  phone.tap(nth(0, "timeline/goodicon.png"));
  shot("card-liked");
  settle();
  phone.tap(nth(0, "timeline/revoiceicon.png"));
  wait(2000);
  shot("card-revoiced");
  for (int i = 0; i < 3; ++i) phone.drag({320, 900}, {0, -780});
  shot("home-timeline-reading", 2000);
}

TEST_P(Tour, Post) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  phone.tap("HomeTabTimeline");
  wait(2500);
  phone.tap(nth(0, "timeline/menueicon.png"));
  shot("card-menu");
  phone.tap("タグ付け");
  settle();
  phone.type(say("すてき", "lovely"));
  phone.tap("RegisterTag");
  shot("card-tag-popup");
  phone.tap("close");
  settle();
  phone.tap(nth(0, "timeline/menueicon.png"));
  phone.tap("VoicePage");
  shot("post-page");
  phone.tap("ReplyToReply");
  settle();
  phone.type(say("よろしくお願いします！とても聞きやすい声ですね。また聞かせてください。",
                 "Nice to meet you! What a friendly voice. Please post some more."));
  phone.submit();
  settle();
  phone.tap(nth(0, "ReplyToReply"));
  shot("post-replies");
  phone.openLink("voxiro://open?page=singleComment&status=13");
  shot("post-page-picture", 1500);
  fromHome(phone);
  phone.open("Controller.timelineReply", Json::object({{"mid", 1}}));
  shot("post-replies-none");
}

TEST_P(Tour, PostDetails) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  phone.get<timeline::TimelineCommentOption>().open();
  shot("post-details");
  phone.tap("EnterComment");
  shot("post-details-comment");
  phone.type(say("今日のひとこと", "A thought for today"));
  phone.back();
  settle();
  for (const std::string& tag : {say("あいさつ", "hello"), say("音楽", "music")}) {
    phone.tap(tag);
    wait(1500);
  }
  shot("post-details-filled");
}

TEST_P(Tour, Contents) {
  Phone& phone = newUser(say("はなこ", "Hannah"));
  phone.tap("HomeTabTimeline");
  wait(2500);
  phone.tap(nth(0, "timeline/menueicon.png"));
  phone.tap("ContentsTree");
  shot("contents-tree", 2000);
  phone.back();
  settle();
  phone.tap("HomeTabPortal");
  settle();
  phone.scrollTo(say("人気イラスト", "Popular illustrations"));
  phone.tap(say("人気イラスト", "Popular illustrations"));
  shot("illustrations", 2500);
  phone.tap({W / 6, 250});
  shot("illustration-post", 2000);
  phone.back();
  settle();
  phone.back();
  settle();
  phone.scrollTo(say("素材", "Materials"));
  phone.tap(say("素材", "Materials"));
  shot("materials", 2500);
}

}  // namespace
}  // namespace vx::test
