#include "playback/auto_player.h"

#include <cmath>

#include "core/back_library.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/session.h"
#include "core/vxanalysis.h"
#include "core/vxnetwork.h"
#include "ui/btn.h"

namespace vx::playback {
namespace {

constexpr double kFadeTime = 200;
constexpr Rect kToggleArea{-40, -20, W - 200, 120};

}  // namespace

AutoPlayer::AutoPlayer(App& app)
    : app_(app), queue_(app, app.lifetime(), [this](int num) { request(num); }) {
  queue_.ended.set(scope_, [this] { ended = true; });
  queue_.started.set(
      scope_, [this](const Track& track) { app_.get<core::Vxlisten>().playStart(track.id); });
  queue_.left.set(scope_, [this](const Track& track) {
    app_.get<core::Vxlisten>().isset(track.id, track.duration, "auto");
  });
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] { destroy(); });
}

void AutoPlayer::setSid(SpaceId sid) {
  if (sid == spaceID) return;
  queue_.finalize();
  spaceID = sid;
}

std::string AutoPlayer::soundOf(int type, const std::string& status) const {
  const bool japanese = app_.isLanguage.empty() || app_.isLanguage == "ja";
  const std::string picture = japanese ? "image_voice.mp3" : "image_voice_en.mp3";
  const std::string space = japanese ? "space_voice.mp3" : "space_voice_en.mp3";
  const std::string folder = app_.config.webHost + "/3.0/autoplayer/";
  if (type == static_cast<int>(PostType::picture)) return folder + picture;
  if (type >= static_cast<int>(PostType::spaceLink)) return folder + space;
  return status.empty() ? folder + picture : status;
}

void AutoPlayer::request(int num) {
  const char* path =
      employ == "openspace" ? "/openspace/get_tweets_num.php" : "/closespace/get_tweets_num.php";
  app_.get<core::Vxnetwork>().networkRequest2(
      queue_.requests(),
      {.url = path,
       .fields = core::userFields(app_, {{"sid", spaceID}, {"num", num}}),
       .listener = [this, num](const core::ServerReply& reply) { answered(num, reply.json); },
       .gaveUp = [this, num] { answered(num, {}); }});
}

void AutoPlayer::favorite(PostId tweet_id) {
  const char* path = employ == "openspace" ? "/openspace/favorite.php" : "/closespace/favorite.php";
  app_.get<core::Vxnetwork>().networkRequest2(
      app_.get<core::Session>().lifetime(),
      {.url = path, .fields = core::userFields(app_, {{"tweet_id", tweet_id}, {"sid", spaceID}})});
}

void AutoPlayer::answered(int num, const Json& reply) {
  std::optional<int> sum;
  if (const auto count = toInt(reply["comment_num"].integer())) {
    sum = *count;
    commentCountChanged(*sum);
  }
  const bool received = reply["tweets"].isArray();
  if (received) {
    for (const Json& record : reply["tweets"].items()) {
      const auto track = toInt(record["track"].integer());
      if (!track) continue;
      queue_.setList(
          {.track = *track,
           .id = record["tweet_id"].id<PostId>(),
           .url = soundOf(toInt(std::floor(record["type"].numberOr(0))), record["status"].textOr()),
           .duration = record["duration"].numberOr(0),
           .userimage = record["user_image"].textOr(),
           .username = record["user_name"].textOr()});
    }
  }
  queue_.answered(num, received, sum);
}

void AutoPlayer::playFrom(int cursor) {
  ended = false;
  if (queue_.status() == TrackQueue::Status::stop) return;
  queue_.playFrom(cursor);
}

std::optional<Group> AutoPlayer::create(const Group& parent, const SpaceSummary& space) {
  if (group_) return std::nullopt;
  app_.get<core::Analytics>().logEvent("pastSpacePage");
  ended = false;
  queue_.begin();
  group_ = parent.newGroup();
  setData(space);
  buildPanel(data);
  showAction();
  request(0);
  // A space that seems to have no posts is asked once more, as the count may be out of date.
  if (space.comment_count == 0) request(0);
  return group_;
}

void AutoPlayer::close() {
  queue_.finalize();
  ended = false;
  if (!group_) return;
  group_.transitionTo({.time = kFadeTime, .alpha = 0, .onComplete = [this] { destroy(); }});
}

void AutoPlayer::destroy() {
  group_.removeSelf();
  group_ = {};
  queue_.finalize();
  closeAction();
  playBtn_.setVisible(true);
  stopBtn_.setVisible(false);
}

Group AutoPlayer::setBtn(const Group& parent, Action open) {
  const Group toggle = parent.newGroup();
  toggle.newHitArea(kToggleArea).swallowInput();
  const auto picture = [&](Action action) {
    return ui::newPushImage(app_, {.group = toggle,
                                   .image = "Images/ver3_openspace/allPlay.png",
                                   .action = std::move(action)});
  };
  playBtn_ = picture([this, open] {
    playBtn_.setVisible(false);
    stopBtn_.setVisible(true);
    if (open) open();
  });
  stopBtn_ = picture([this] {
    playBtn_.setVisible(true);
    stopBtn_.setVisible(false);
    app_.get<core::BackLibrary>().action();
  });
  stopBtn_.setVisible(false);
  return toggle;
}

}  // namespace vx::playback
