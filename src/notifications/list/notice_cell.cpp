#include "notifications/list/notice_cell.h"

#include <algorithm>
#include <memory>

#include "core/library.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "notifications/list/notice_targets.h"
#include "ui/btn.h"
#include "ui/menu.h"
#include "ui/screen_helpers.h"
#include "ui/userimage.h"
#include "users/relations/follow_model.h"

namespace vx::notifications {
namespace {

// As wide as the screen; the drawer shows its left part.
constexpr Rect kCell{0, 0, W, 160};
constexpr Color kUnreadTint{237, 244, 228};
constexpr Color kAgeColor{197, 198, 202};
constexpr double kFontSize = 22;
constexpr double kNameWidth = 96;
constexpr Point kTypeIcon{65, 22};
constexpr Point kMessagePosition{120, 20};
constexpr Size kMessageBox{348, 56};
constexpr Size kOfficialBox{356, 140};
constexpr double kAgeWidth = 70;

constexpr std::size_t kMaxFaces = 5;
constexpr double kFaceSize = 70;
constexpr double kFacePitch = 75;
constexpr Point kFirstFace{110, 80};
constexpr double kLargeFaceSize = 115;

constexpr Point kFollowButton{W - 142, 120};  // the centre of its picture
constexpr Rect kFollowArea{W - 170, 86, 84, 75};

struct Kind {
  std::string_view type;
  std::string_view text;  // the key of the template; with "s" added, of that for several users
  bool hasPlural = false;
  std::string_view icon;
  NoticeTarget target = NoticeTarget::none;
  // A template shown as it stands in every language, for one user and for several; it takes the
  // place of the key.
  std::string_view fixed;
  std::string_view fixedPlural;
};

using enum NoticeTarget;
constexpr Kind kKinds[] = {
    {"timeline_favorite", "Good_push", true, "good", post},
    {"timeline_reply", "Reply_push", true, "replay", post},
    {"timeline_comment", "Comment_push", true, "comment", post},
    {"timeline_comment_reply", "Comment_reply_push", true, "replay", post},
    {"timeline_revoice", "Revoice_push", true, "revoice", post},
    {"message", "Message_push", false, "", groupSpace},
    {"closespace_invite", "Invite_push", false, "invaite", groupSpace},
    {"closespace_post", "PostSpace_push", false, "comment", groupSpace},
    {"closespace_reply", "Reply_push", true, "replay", groupSpace},
    {"favorite_closespacetweet", "", true, "good", groupSpace,
     "usernameさんがspace_titleであなたの投稿に「いいね！」と言っています。",
     "usernameさんと他num人がspace_titleであなたの投稿に「いいね！」と言っています。"},
    {"openspace_reply", "ReplySpace_push", true, "replay", spacePost},
    {"favorite_openspace", "", true, "good", openSpace,
     "usernameさんがspace_titleに「いいね！」と言っています。",
     "usernameさんと他num人がspace_titleに「いいね！」と言っています。"},
    {"favorite_openspacetweet", "Good_push", true, "good", spacePost},
    {"openspace_create", "", false, "space", openSpace, "usernameさんがspace_titleを作りました。"},
    {"knock", "", false, "knock", openSpace, "usernameさんがあなたを呼んでいます！"},
    {"follow", "Follow_push", true, "follow", followers},
};

Kind kindOf(const NoticeRecord& notice) {
  const auto* kind = std::ranges::find(kKinds, notice.type, &Kind::type);
  return kind == std::end(kKinds) ? Kind{} : *kind;
}

std::size_t faceCount(const NoticeRecord& notice) {
  return std::min(notice.users.size(), kMaxFaces);
}

using Placeholders = std::vector<std::pair<std::string_view, std::string>>;

// In one pass, so that a name like "numa" is not taken for a placeholder itself.
std::string fill(std::string_view pattern, const Placeholders& values) {
  std::string text;
  while (!pattern.empty()) {
    const auto value = std::ranges::find_if(
        values, [&](const auto& entry) { return pattern.starts_with(entry.first); });
    const bool found = value != values.end();
    text += found ? std::string_view(value->second) : pattern.substr(0, 1);
    pattern.remove_prefix(found ? value->first.size() : 1);
  }
  return text;
}

std::string messageOf(App& app, const NoticeRecord& notice, const Kind& kind) {
  if (notice.type == "official") return notice.detail;
  const auto cut = [&app](const std::string& name) {
    return core::textTruncate(app, name, "...", kNameWidth, kFontSize);
  };
  Placeholders values{{"num", std::to_string(std::ssize(notice.users) - 1)}};
  if (notice.title) {
    values.emplace_back("space_title", "「" + cut(*notice.title) + "」");
  }
  if (!notice.users.empty()) {
    values.emplace_back("username", cut(notice.users[faceCount(notice) - 1].user_name));
  }
  if (notice.comment) values.emplace_back("comment", *notice.comment);

  const bool plural = kind.hasPlural && notice.users.size() > 1;
  if (!kind.fixed.empty()) return fill(plural ? kind.fixedPlural : kind.fixed, values);
  if (kind.text.empty()) return "";
  return fill(core::tr(app, std::string(kind.text) + (plural ? "s" : "")), values);
}

void addFaces(App& app, const Group& cell, const NoticeRecord& notice) {
  const bool large = notice.type == "message" || notice.type == "official";
  for (std::size_t i = 0; i < faceCount(notice); ++i) {
    ui::newCircle(app, {.group = cell,
                        .image_url = notice.users[i].user_image,
                        .position = large ? Point(0, (kCell.height - kLargeFaceSize) / 2)
                                          : kFirstFace + Point(kFacePitch * i, 0),
                        .size = large ? kLargeFaceSize : kFaceSize,
                        .notBackground = true,
                        .sub_icon = notice.users[i].sub_icon});
  }
}

// The choice made here stays in this cell: other rows about the same user keep theirs.
void addFollowButton(App& app, const Group& cell, const NoticeRecord& notice) {
  struct Pair {
    Group follow;
    Group followed;
    void show(bool following) const {
      follow.setVisible(!following);
      followed.setVisible(following);
    }
  };
  const auto pair = std::make_shared<Pair>();
  const UserId uid = notice.user_id;
  const auto button = [&](const char* image, Action action) {
    return ui::newPushImage(app, {.group = cell,
                                  .image = image,
                                  .focus = kFollowButton,
                                  .filter = kFollowArea,
                                  .action = std::move(action)});
  };
  pair->follow = button("Images/icon/newsFollowIcon.png", [&app, pair, uid] {
    pair->show(true);
    app.get<users::FollowModel>().following(uid);
    app.get<core::Vxanalysis>().session("follow_switch");
  });
  const Action unfollow = [&app, pair, uid] {
    pair->show(false);
    app.get<users::FollowModel>().unfollow(uid);
    app.get<core::Vxanalysis>().session("deffolt_follow");
  };
  pair->followed = button("Images/icon/newsFollowedIcon.png", [&app, cell, unfollow,
                                                               name = notice.user_name] {
    ui::newMenu(app, cell.lifetime(),
                {{.str = name, .fontSize = 30, .fontColor = ui::rgbFunction(9)},
                 {.str = core::tr(app, "UnFollow"), .fontColor = ui::kRed, .action = unfollow}});
  });
  pair->show(false);
}

}  // namespace

ui::TableCell createNoticeCell(App& app, const Group& parent, const NoticeRecord& notice) {
  const Kind kind = kindOf(notice);
  const Group cell = parent.newGroup();
  const Group background = ui::newRect(app, {.group = cell,
                                             .frame = kCell,
                                             .color = ui::rgbFunction(2),
                                             .pushedColor = ui::kPaleGreen,
                                             .edgeColor = ui::kHairline});
  const Shape tint = cell.newRect(kCell.grown(-1), kUnreadTint).named("unread");
  tint.setVisible(!notice.is_readed);
  background.onTap([&app, cell, tint, notice, target = kind.target] {
    tint.setVisible(false);
    openTarget(app, cell.lifetime(), target, notice);
  });

  addFaces(app, cell, notice);
  if (!kind.icon.empty()) {
    cell.newImage("Images/icon/push_" + std::string(kind.icon) + ".png")
        .at(Anchor::topLeft, kTypeIcon);
  }
  const Size box = notice.type == "official" ? kOfficialBox : kMessageBox;
  cell.newText({.text = messageOf(app, notice, kind),
                .size = kFontSize,
                .color = ui::rgbFunction(15),
                .width = box.width,
                .height = box.height})
      .at(Anchor::topLeft, kMessagePosition);
  ui::shrinkToWidth(kAgeWidth,
                    cell.newText({core::diffTime(app, notice.date), kFontSize, kAgeColor})
                        .at(Anchor::centerRight, {W - 95, kMessagePosition.y + 16}));
  if (notice.following == false && notice.users.size() == 1 && notice.user_id) {
    addFollowButton(app, cell, notice);
  }
  return {.group = cell, .id = notice.id, .height = kCell.height};
}

}  // namespace vx::notifications
