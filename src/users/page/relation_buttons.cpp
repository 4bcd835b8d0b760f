#include "users/page/relation_buttons.h"

#include "core/session.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "groupspace/directmessage_model.h"
#include "ui/btn.h"
#include "users/profile/user_model.h"
#include "users/relations/block_model.h"
#include "users/relations/follow_model.h"
#include "users/relations/follow_toggle.h"
#include "users/relations/spam.h"

namespace vx::users {
namespace {

// The centres of the buttons, which line up with the header's counters.
constexpr double kMessageX = 64;
constexpr double kPushX = 163;
constexpr double kRelationX = 422;
constexpr Rect kMenuArea{W - 120, SH, 120, 90};

}  // namespace

RelationButtons::RelationButtons(App& app, const Group& row, const Group& titleBar,
                                 const ProfileRecord& profile, Lifetime visit)
    : app_(app),
      row_(row),
      visit_(std::move(visit)),
      uid_(profile.uid),
      username_(profile.username),
      following_(profile.following),
      push_(profile.push) {
  ui::newPushImage(app, {.group = titleBar,
                         .image = "Images/Btn/userpageMenuBtn.png",
                         .focus = Point(W - 52, ui::kTitleY),
                         .filter = kMenuArea,
                         .action = [this] { openMenu(); }});
  const Lifetime owner = row.lifetime();
  app.runtime().addEventListener<BlockFinishEvent>(owner, [this](const auto&) { changeBtn(); });
  app.runtime().addEventListener<UnblockFinishEvent>(owner, [this](const auto&) { changeBtn(); });
  app.get<FollowModel>().addEventListener(owner, [this](const FollowEvent& event) {
    if (event.uid != uid_) return;
    following_ = event.following;
    changeBtn();
  });
  changeBtn();
}

void RelationButtons::changeBtn() {
  const auto add = [this](const std::string& name, double x, Action action) {
    ui::newPushImage(app_, {.group = row_,
                            .image = "Images/Btn/" + name + ".png",
                            .focus = Point(x, 0),
                            .action = std::move(action)});
  };
  const auto relate = [this] { core::guestPermission(app_, [this] { toggleRelation(); }); };

  row_.removeChildren();
  add("userpageMsgBtn", kMessageX, [this] { groupspace::startDirectMessage(app_, visit_, uid_); });
  if (app_.get<BlockModel>().checkBlocked(uid_)) return add("userpageBlockBtn", kRelationX, relate);
  add(push_ ? "pushOnBtn" : "pushOffBtn", kPushX, [this] { togglePush(); });
  if (following_)
    add(*following_ ? "userpageFollowedBtn" : "userpageFollowBtn", kRelationX, relate);
}

void RelationButtons::toggleRelation() {
  const auto follow = [this](const char* session, bool follow) {
    app_.get<core::Vxanalysis>().session(session);
    app_.get<FollowModel>().post(uid_, follow);
  };
  if (app_.get<BlockModel>().checkBlocked(uid_)) {
    confirmAbout(app_, visit_, username_, "Unblock", [this] {
      app_.get<BlockModel>().unblock(uid_, [this] {
        following_ = false;
        changeBtn();
      });
    });
  } else if (following_ == true) {
    confirmUnfollow(app_, visit_, username_, [follow] { follow("deffolt_follow", false); });
  } else {
    follow("follow_switch", true);
  }
}

void RelationButtons::togglePush() {
  UserModel& cache = app_.get<UserModels>().userPage;
  push_ = !push_;
  if (push_) {
    cache.setLoginPush(uid_);
  } else {
    cache.removeLoginPush(uid_);
  }
  changeBtn();
}

void RelationButtons::openMenu() const {
  const Report report{.name = username_, .typeId = uid_.value, .spamUid = uid_};
  ui::newMenu(app_, visit_,
              {{.str = core::tr(app_, "Report"),
                .fontColor = ui::rgbFunction(15),
                .close = false,
                .action = [&app = app_, report] { app.get<Spam>().popup(report); }},
               app_.get<BlockModel>().createBlockBtn(uid_)});
}

}  // namespace vx::users
