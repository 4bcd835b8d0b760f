#include "users/relations/follow_toggle.h"

#include "core/library.h"
#include "core/session.h"
#include "core/translations.h"
#include "ui/btn.h"
#include "ui/menu.h"
#include "users/relations/follow_model.h"

namespace vx::users {
namespace {

// So large that a tap just beside the button does not reach the row under it.
constexpr Size kTouchArea{140, 100};
constexpr Color kUnfollowColor{223, 74, 66};

}  // namespace

class FollowToggle::State {
 public:
  State(App& app, const Group& group, FollowToggleOptions options)
      : app_(app), group_(group), options_(std::move(options)) {
    off_ = group.newImage(options_.offImage).at(Anchor::center, {});
    on_ = group.newImage(options_.onImage).at(Anchor::center, {});
    group.newHitArea(Rect::around({}, kTouchArea));
    show(options_.following);
    ui::makeButton(
        app, group, [group](bool pressed) { group.setAlpha(pressed ? 0.5 : 1); },
        [this] { tapped(); });
    if (options_.onTap == FollowToggleOptions::OnTap::choose) return;
    app.get<FollowModel>().addEventListener(group.lifetime(), [this](const FollowEvent& event) {
      if (event.uid == options_.uid) show(event.following);
    });
  }

  void tapped() {
    if (!options_.registeredOnly) return flip();
    core::guestPermission(app_, [this] { flip(); });
  }

 private:
  void flip() {
    using enum FollowToggleOptions::OnTap;
    if (options_.onTap == nothing) return;
    if (options_.onTap == markOnly) return show(true);
    if (options_.onTap == choose) {
      const bool chosen = !on_.isVisible();
      show(chosen);
      if (options_.send) options_.send(chosen);
      return;
    }
    if (!on_.isVisible()) return send(true);
    confirmUnfollow(app_, group_.lifetime(), options_.username, [this] { send(false); });
  }

  void send(bool follow) {
    if (options_.send) return options_.send(follow);
    app_.get<FollowModel>().post(options_.uid, follow);
  }

  void show(bool following) const {
    on_.setVisible(following);
    off_.setVisible(!following);
  }

  App& app_;
  Group group_;
  FollowToggleOptions options_;
  Image off_;
  Image on_;
};

FollowToggle::FollowToggle(App& app, FollowToggleOptions options)
    : Group(options.group.newGroup().at(options.position)) {
  if (options.uid != app.userInfoData.id) state_ = attach<State>(app, *this, std::move(options));
}

void FollowToggle::flip() const {
  if (state_) state_->tapped();
}

void confirmAbout(App& app, Lifetime owner, const std::string& username, std::string_view key,
                  Action action) {
  constexpr double kNameSize = 30;
  ui::newMenu(
      app, std::move(owner),
      {{.str = core::textTruncate(app, username, "...", W - 100, kNameSize),
        .fontSize = kNameSize,
        .fontColor = ui::rgbFunction(9)},
       {.str = core::tr(app, key), .fontColor = kUnfollowColor, .action = std::move(action)}});
}

void confirmUnfollow(App& app, Lifetime owner, const std::string& username, Action unfollow) {
  confirmAbout(app, std::move(owner), username, "UnFollow", std::move(unfollow));
}

}  // namespace vx::users
