#include "openspace/room/field.h"

#include <algorithm>
#include <set>

namespace vx::openspace {
namespace {

constexpr int kRows = 3;
constexpr int kColumns = 5;
constexpr double kPitch = 120;
constexpr Size kCellSize{110, 110};
constexpr double kFirstColumnX = 75;
constexpr double kFirstRowRise = 395;  // above the screen's bottom
constexpr double kWalkAreaHeight = 480;
// Far more than can be told apart; each one costs a request and its share of every frame.
constexpr std::size_t kMostActors = 100;

}  // namespace

Field::Field(App& app, const Group& group) : app_(app), userOption_(app, group.lifetime()) {
  group.newHitArea({0, app.H - kWalkAreaHeight, W, kWalkAreaHeight}).onTap([this] {
    walkOwnAvatar();
  });
  avatarGroup_ = group.newGroup();
  for (const Point center : cellCenters()) {
    group.newHitArea(Rect::around(center, kCellSize)).onTapEvent([this, center](const TapEvent&) {
      tappedCell_ = center;
      return false;
    });
  }
}

void Field::followUsers(const std::vector<PresenceRecord>& users) {
  leaveUsers(users);
  for (const PresenceRecord& user : users) {
    if (!user.uid) continue;
    // Until its figure stands, an actor keeps the latest status to show then.
    if (FieldActor* known = find(user.uid)) known->noteStatus(user.status);
    if (actors_.size() >= kMostActors) continue;
    actors_.try_emplace(user.uid, app_, avatarGroup_, user,
                        [this, uid = user.uid] { createdAvatar(uid); });
  }
}

void Field::leaveUsers(const std::vector<PresenceRecord>& users) {
  std::set<UserId> present;
  for (const PresenceRecord& user : users) present.insert(user.uid);
  std::erase_if(actors_, [&](const auto& actor) {
    if (present.contains(actor.first)) return false;
    userOption_.setAvatar(actor.first, nullptr);
    playingMarks_.erase(actor.first);
    return true;
  });
}

void Field::setPlaying(UserId uid, bool playing) {
  FieldActor* actor = find(uid);
  if (!actor || !actor->isStanding()) return;
  if (const auto mark = playingMarks_.extract(uid)) userOption_.removeObject(uid, mark.mapped());
  if (!playing) return actor->endedEventOfChat();
  actor->chat();
  if (auto id = userOption_.setObject(uid, actor->newPlayingMark(), std::nullopt)) {
    playingMarks_[uid] = std::move(*id);
  }
}

FieldActor* Field::find(UserId uid) {
  const auto entry = actors_.find(uid);
  return entry == actors_.end() ? nullptr : &entry->second;
}

std::vector<Point> Field::cellCenters() const {
  std::vector<Point> centers;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      centers.emplace_back(kFirstColumnX + column * kPitch, app_.H - kFirstRowRise + row * kPitch);
    }
  }
  return centers;
}

Point Field::returnRandomPosition() {
  if (pool_.empty()) pool_ = cellCenters();
  const auto drawn = pool_.begin() + app_.random().between(0, static_cast<int>(pool_.size()) - 1);
  const Point center = *drawn;
  pool_.erase(drawn);
  return center;
}

void Field::createdAvatar(UserId uid) {
  FieldActor& actor = actors_.at(uid);
  actor.stand(returnRandomPosition());
  userOption_.setAvatar(uid, &actor);
  userOption_.setStatus(uid, actor.user().status);

  // Whoever stands lower on the screen is nearer.
  std::vector<const FieldActor*> standing;
  for (const auto& [other, actor] : actors_) {
    if (actor.isStanding()) standing.push_back(&actor);
  }
  std::ranges::stable_sort(standing, {}, &FieldActor::y);
  for (const FieldActor* actor : standing) actor->toFront();
}

void Field::walkOwnAvatar() {
  FieldActor* own = find(app_.userInfoData.id);
  if (own && tappedCell_) own->walkToTarget(tappedCell_->x);
}

}  // namespace vx::openspace
