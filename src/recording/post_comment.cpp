#include "recording/post_comment.h"

#include "contracts/drawers.h"
#include "contracts/sharing.h"
#include "core/library.h"
#include "core/session.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "core/vxnetwork.h"
#include "recording/uploads.h"
#include "ui/btn.h"
#include "ui/page_view.h"
#include "ui/response_popup.h"

namespace vx::recording {
namespace {

using Phase = PostCommentEvent::Phase;
using Outcome = UploadResult::Outcome;

StatusType statusTypeOf(PostKind kind) {
  switch (kind) {
    case PostKind::stamp:
      return StatusType::stamp;
    case PostKind::picture:
      return StatusType::picture;
    case PostKind::pictureWithVoice:
      return StatusType::pictureWithVoice;
    case PostKind::spaceLink:
      return StatusType::spaceLink;
    case PostKind::revoice:
      return StatusType::revoice;
    case PostKind::voice:
    case PostKind::textVoice:
      break;
  }
  return StatusType::voice;
}

const char* endpointOf(std::optional<Place> place) {
  if (place == Place::openspace) return "/openspace/post.php";
  return place == Place::closespace ? "/closespace/post.php" : "/timeline/update.php";
}

// The speaking voices read a wave as a word, where the writer means a long vowel.
std::string speakable(const std::string& text) {
  return core::replaceAll(core::replaceAll(text, "~", "ー"), "〜", "ー");
}

}  // namespace

PostComment::PostComment(App& app) : app_(app) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] { voicePic = false; });
}

void PostComment::post(PostOption option, const std::string& voiceName) {
  const std::string& page = app_.G.nowPage;
  if (option.replyID && page != "tweet" && page != "closeSpaceTweet" && page != "home") {
    ui::toast(app_, ui::Toast::replied);
    report("post");
  }
  const PostKind kind = option.type;
  if (kind != PostKind::spaceLink && kind != PostKind::revoice) postingActionStart();

  option.statusType = statusTypeOf(kind);
  // The post takes the picture now: its page may be left before the voice has been uploaded.
  if ((kind == PostKind::voice || kind == PostKind::textVoice) && std::exchange(voicePic, false)) {
    option.statusType = StatusType::pictureWithVoice;
  }
  bool sent = true;
  if (kind == PostKind::voice) {
    sent = sendVoice(std::move(option), voiceName);
  } else if (kind == PostKind::textVoice) {
    sendTextVoice(std::move(option));
  } else if (kind == PostKind::picture || kind == PostKind::pictureWithVoice) {
    sent = sendPicture(std::move(option));
  } else {
    postComment(option);
  }
  if (kind == PostKind::revoice) timelineRefresh();

  app_.G.replyID = {};
  if (sent) app_.runtime().dispatchEvent(PostCommentEvent{Phase::started});
}

void PostComment::postComment(const PostOption& option) {
  const auto replyTo = option.replyID ? std::optional(option.replyID) : std::nullopt;
  app_.get<core::Vxnetwork>().request(
      session(),
      {.url = endpointOf(option.place),
       .fields = core::userFields(app_, {{"type", static_cast<int>(option.statusType)},
                                         {"status", option.status},
                                         {"reply_to", replyTo},
                                         {"tags", option.tags},
                                         {"tweetText", option.postStr},
                                         {"sub_status", option.subStatus},
                                         {"duration", option.duration},
                                         {"sid", option.sid},
                                         {"micType", micType},
                                         {"comment", option.comment}}),
       .listener = [this, option](const core::ServerReply& reply) { posted(option, reply); },
       .gaveUp = [this] { fail(); }});
}

void PostComment::timelineRefresh() {
  if (app_.G.nowPage != "home") revoiceAction();
}

bool PostComment::sendVoice(PostOption option, const std::string& voiceName) {
  const VoiceUpload upload{voiceName, option.effect, option.sid.value_or(SpaceId()).value};
  const auto done = [this, option, voiceName](const UploadResult& result) mutable {
    if (result.outcome == Outcome::lost) return fail();
    app_.files().deleteDocument(voiceName, Dir::temporary);
    if (!result.stored()) return voiceRefused();
    if (result.duration < kShortestVoice) return fail(/*withToast=*/false);
    option.status = result.abs_url;
    option.duration = result.duration;
    voiceStored(std::move(option));
  };
  if (uploadVoice(app_, session(), upload, done)) return true;
  voiceRefused();
  return false;
}

void PostComment::sendTextVoice(PostOption option) {
  option.postStr = speakable(option.postStr.value_or(""));
  uploadTextVoice(app_, session(), option, [this, option](const UploadResult& result) mutable {
    if (!result.stored()) {
      if (result.outcome == Outcome::refused) report("textVoice");
      return fail(/*withToast=*/true, option.failAction);
    }
    option.status = result.abs_url;
    option.duration = result.duration;
    voiceStored(std::move(option));
  });
}

void PostComment::voiceStored(PostOption option) {
  if (option.statusType != StatusType::pictureWithVoice) return postComment(option);
  option.type = PostKind::pictureWithVoice;
  sendPicture(std::move(option));
}

bool PostComment::sendPicture(PostOption option) {
  const auto done = [this, option](const UploadResult& result) mutable {
    if (!result.stored()) return fail(/*withToast=*/result.outcome == Outcome::lost);
    if (option.type == PostKind::picture) {
      option.status = result.abs_url;
    } else {
      option.subStatus = result.abs_url;
    }
    postComment(option);
  };
  if (uploadPicture(app_, session(), {option.place, option.sid}, done)) return true;
  fail();
  return false;
}

void PostComment::posted(const PostOption& option, const core::ServerReply& reply) {
  if (reply.failed() || !reply.json.isObject()) {
    postedActionEnd();
    return fail();
  }
  if (option.place.value_or(Place::timeline) == Place::timeline) {
    app_.userInfoData.tweet = app_.userInfoData.tweet.value_or(0) + 1;
    app_.get<contracts::Drawers>().changeInfo();
  }
  const auto shareUrl = reply["share_url"].text();
  if (option.endAction && shareUrl) option.endAction(*shareUrl, reply["tweet_id"].id<PostId>());
  postEndAction();
  if (reply["today_first_comment"].truthy()) app_.get<contracts::Sharing>().firstCommentPopup();
  postedActionEnd();
  app_.runtime().dispatchEvent(PostCommentEvent{Phase::finished});
}

// Most often the recording is missing or empty because the app may not use the microphone.
void PostComment::voiceRefused() {
  report("voiceUpload");
  fail();
  createMicPermission();
}

void PostComment::fail(bool withToast, const Action& ownFailAction) {
  if (withToast) ui::toast(app_, ui::Toast::failedToPost);
  failAction();
  if (ownFailAction) ownFailAction();
  app_.runtime().dispatchEvent(PostCommentEvent{Phase::erroroccurred});
}

void PostComment::report(const char* step) {
  app_.get<core::Vxanalysis>().event({.name = "H002", .status1 = app_.G.nowPage, .status2 = step});
}

Lifetime PostComment::session() const { return app_.get<core::Session>().lifetime(); }

void PostComment::createMicPermission() {
  const bool wasSuspended = std::exchange(suspendApplication, false);
  if (!app_.osIos() || wasSuspended || micPermission_ || micPermissionDelay_) return;
  // The toast of the failure is read first.
  micPermissionDelay_ = app_.timers().performWithDelay(session(), 1000, [this] {
    micPermission_ = ui::Sheet(app_, {.motion = ui::Motion::fromBottom, .easeIn = Easing::inQuad});
    const ui::PageView page = ui::newPageView(
        app_, {.group = micPermission_.group(), .back = ui::BackStyle::none, .background = kWhite});
    ui::newText(app_, {.group = page.titleBarGroup,
                       .str = core::tr(app_, "Close"),
                       .position = {W - 65, 87},
                       .fontSize = 33,
                       .action = [this] { closeMicPermission(); }});
    page.content.newImage("Images/background/micPermission.jpg").at({W / 2, app_.H / 2 + SH + 20});
  });
}

bool PostComment::closeMicPermission() {
  micPermissionDelay_.cancel();
  micPermission_.close();
  return true;
}

}  // namespace vx::recording
