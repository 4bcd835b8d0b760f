// A gacha and its prizes as the server sends them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/app.h"

namespace vx::games {

// The rarity, from 1 to 5. A value outside is brought inside, and one that is no number is 1.
int clampRarity(const Json& reality);

// A prize of a gacha, or the card that a draw gave.
struct GachaCardRecord {
  int reality = 1;
  std::string image_url;
  std::string name;
  bool name_isVisible = false;
  bool is_owned = false;

  static GachaCardRecord read(const Json& json);
};

struct GachaRecord {
  std::int64_t id = 0;
  std::string name;
  std::string index_image;  // a web address or a picture of the app, else empty
  std::string point;        // shown as it came
  std::optional<double> price;
  Point namePosition{202, 42};
  double name_font_size = 36;
  Color name_color = kBlack;
  double point_y = 114;
  double point_font_size = 26;
  Color point_color{244, 0, 14};
  std::vector<GachaCardRecord> gachas;
  std::string deal_token;
  std::optional<std::int64_t> play_count;

  // Nothing without an `id`.
  static std::optional<GachaRecord> read(const Json& json);
};

// Whether a picture named by the server may be shown: a web address, or a picture of the app
// named without an absolute path or a ".." part.
bool isShowablePicture(const std::string& name);

}  // namespace vx::games
