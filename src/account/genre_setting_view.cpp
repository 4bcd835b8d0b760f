#include "account/genre_setting_view.h"

#include "core/translations.h"
#include "ui/btn.h"

namespace vx::account {
namespace {

constexpr int kColumns = 3;
constexpr double kTile = 176;
constexpr double kPitch = kTile + 16;
constexpr double kLeft = (W - kTile - (kColumns - 1) * kPitch) / 2;

}  // namespace

GenreSettingView::GenreSettingView(App& app, Group group, Type type, UserId uid,
                                   const std::string& token)
    : app_(app),
      group_(std::move(group)),
      type_(type),
      user_{{"token", token}, {"uid", uid}},
      loading_(group_.lifetime()) {
  draw();
  app_.get<core::Vxnetwork>().networkRequest2(
      loading_, {.url = "/account/get_category.php",
                 .fields = user_,
                 .listener = [this](const core::ServerReply& reply) {
                   if (!reply["category"].isObject()) return;
                   for (std::size_t i = 0; i < chosen_.size(); ++i) {
                     chosen_[i] = reply["category"][kCategories[i]].truthy();
                   }
                   loaded_ = true;
                   draw();
                 }});
}

void GenreSettingView::draw() {
  group_.removeChildren();
  for (int i = 0; i < std::ssize(chosen_); ++i) {
    const std::string name = kCategories[i];
    const bool on = chosen_[i];
    const auto toggle = [this, i] {
      loading_.end();  // a late answer must not undo the user's choice
      chosen_[i] = !chosen_[i];
      draw();
    };
    ui::newRoundedBtn(
        app_, {.group = group_,
               .connect = on,
               .frame = {kLeft + i % kColumns * kPitch, i / kColumns * kPitch, kTile, kTile},
               .rounded = 24,
               .strokeColor = on ? ui::kGreen : ui::kHairline,
               .image = "Images/genre/" + name + ".png",
               .pushed = "Images/genre/" + name + "On.png",
               .iconPosition = {kTile / 2, 68},
               .text = {core::tr(app_, "genre_" + name), 24, on ? kWhite : ui::kTextColor, true},
               .textPosition = {kTile / 2, 136},
               .action = toggle});
  }
}

void GenreSettingView::complete(std::function<void(bool)> onDone) const {
  core::Fields fields = user_;
  for (std::size_t i = 0; i < chosen_.size(); ++i) {
    fields.push_back({kCategories[i], chosen_[i] ? 1 : 0});
  }
  app_.get<core::Vxnetwork>().networkRequest2(
      group_.lifetime(),
      {.url = type_ == Type::first ? "/account/set_category.php" : "/account/update_category.php",
       .fields = std::move(fields),
       .listener = [onDone](const core::ServerReply& reply) { onDone(reply.succeeded()); },
       .gaveUp = [onDone] { onDone(false); }});
}

}  // namespace vx::account
