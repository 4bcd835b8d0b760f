#include "users/lists/user_row.h"

#include "core/library.h"
#include "ui/btn.h"
#include "ui/userimage.h"

namespace vx::users {
namespace {

constexpr double kIconSize = ui::kIconSize * 0.9;
constexpr double kTextLeft = 144;
constexpr double kNameWidth = W - 320;
constexpr double kProfileWidth = 436;

}  // namespace

std::vector<UserRowRecord> UserRowRecord::readList(const Json& json) {
  std::vector<UserRowRecord> users;
  for (const Json& row : json.items()) {
    const auto uid = row["uid"].id<UserId>();
    const auto username = row["username"].text();
    if (!uid || !username) continue;
    const Json following = row["following"];
    users.push_back(
        {.uid = uid,
         .username = *username,
         .alias = row["alias"].textOr(),
         .profile = row["profile"].textOr(),
         .userimage = row["userimage"].textOr(),
         .sub_icon = SubIcon::read(row["sub_icon"]),
         .following = following.exists() ? std::optional(following.truthy()) : std::nullopt});
  }
  return users;
}

Json UserRowRecord::toJson() const {
  Json row = Json::object(
      {{"uid", uid}, {"username", username}, {"alias", alias}, {"userimage", userimage}});
  if (!profile.empty()) row = row.with("profile", profile);
  return following ? row.with("following", *following) : row;
}

std::vector<TrendCategoryRecord> TrendCategoryRecord::readList(const Json& json) {
  std::vector<TrendCategoryRecord> categories;
  for (const Json& item : json.items()) {
    if (!item.isObject()) continue;
    categories.push_back({.title = item["title"].textOr(),
                          .barColor = readColor(item["barColor"]).value_or(ui::kGreen),
                          .titleColor = readColor(item["titleColor"]).value_or(kWhite),
                          .users = UserRowRecord::readList(item["users"])});
  }
  return categories;
}

double profileHeight(App& app, const std::string& profile) {
  constexpr double kLineWidth = 456;
  const double width = app.stage().measureText({core::utf8Prefix(profile, 200), 23}).width;
  return width < kLineWidth ? 30 : width < 2 * kLineWidth ? 59 : 84;
}

Group newUserRow(App& app, const UserRowRecord& user, const UserRowOptions& options) {
  const Rect frame{0, 0, W, kUserRowHeight + options.profileHeight};
  // Clipped, so that the rows off the screen cost nothing to paint.
  const Group row = options.group.newContainer(frame).at({0, options.y});
  ui::newRect(
      app, {.group = row, .frame = frame, .pushedColor = ui::kPaleGreen, .action = options.action});
  row.newRect({0, frame.height - 2, W, 2}, ui::kBackground);

  const double middle = options.showsProfile ? kUserRowHeight / 2 : frame.height / 2;
  ui::newCircle(app, {.group = row,
                      .image_url = user.userimage,
                      .position = {28, middle - kIconSize / 2},
                      .size = kIconSize,
                      .sub_icon = user.sub_icon});
  row.newText({core::textTruncate(app, user.username, "...", options.nameWidth.value_or(kNameWidth),
                                  options.nameMeasure.value_or(26), options.nameBold),
               26, options.nameColor, true})
      .at(Anchor::bottomLeft, {kTextLeft, middle + 2});
  row.newText(
         {core::textTruncate(app, '@' + user.alias, "...", kNameWidth, 23), 23, ui::kSubTextColor})
      .at(Anchor::topLeft, {kTextLeft, middle});
  if (options.showsProfile) {
    row.newText({.text = user.profile,
                 .size = 23,
                 .color = ui::kSubTextColor,
                 .width = kProfileWidth,
                 .height = options.profileHeight + 20})
        .at(Anchor::topLeft, {kTextLeft, middle + 40});
  }
  return row;
}

core::Fields listFields(const App& app, const core::Fields& more) {
  core::Fields fields{{"token", app.userInfoData.token},
                      {"uid", app.userInfoData.id},
                      {"country", app.isCountry},
                      {"language", app.isLanguage}};
  fields.insert(fields.end(), more.begin(), more.end());
  return fields;
}

}  // namespace vx::users
