// One user of a list, as the server sends it and as every list draws it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/app.h"
#include "core/multipart_form_data.h"
#include "ui/palette.h"

namespace vx::users {

struct UserRowRecord {
  UserId uid;
  std::string username;
  std::string alias;
  std::string profile;
  std::string userimage;
  std::optional<SubIcon> sub_icon;
  std::optional<bool> following;

  // Skips the rows that lack an id or a name.
  static std::vector<UserRowRecord> readList(const Json& json);
  // The row as the server sends it, for the pages that hand it on.
  Json toJson() const;
};

struct TrendCategoryRecord {
  std::string title;
  Color barColor;
  Color titleColor;
  std::vector<UserRowRecord> users;

  static std::vector<TrendCategoryRecord> readList(const Json& json);
};

inline constexpr double kUserRowHeight = 140;
// Where a row's toggle or box stands.
// Its touch area of 140 by 100 then begins 160 from the right edge.
inline constexpr Point kRowControl{W - 90, kUserRowHeight / 2};

struct UserRowOptions {
  Group group;
  double y = 0;
  double profileHeight = 0;  // the room under the names, which makes the row higher
  bool showsProfile = false;
  // The room the name is cut to, measured at `nameMeasure` (its own size by default).
  std::optional<double> nameWidth;
  std::optional<double> nameMeasure;
  bool nameBold = true;  // whether the name is measured in the bold font
  Color nameColor = ui::kTextColor;
  Action action;
};

// The room for one, two or three lines of a bio at the rows' size.
double profileHeight(App& app, const std::string& profile);

// Icon, name and alias on a button as wide as the screen, whose origin is its top-left corner.
Group newUserRow(App& app, const UserRowRecord& user, const UserRowOptions& options);

// What every list request begins with, then `more`.
core::Fields listFields(const App& app, const core::Fields& more = {});

}  // namespace vx::users
