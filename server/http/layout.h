// Builds the layouts that the app draws for the server. docs/server.md describes the format.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "server/util/json.h"

namespace server {

// In content units on a screen 640 wide, from the top left.
struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

using Color = std::array<int, 3>;
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kInk{60, 64, 68};

struct TextStyle {
  int size = 24;
  bool bold = false;
  Color color = kInk;
  const char* align = "left";
};

class Layout {
 public:
  static constexpr int kWidth = 640;

  // Each returns the new element, to be given an "action" before the next one is added.
  Json& add(const char* type, Box box, Json keys = Json::object());
  Json& rect(Box box, Color color, int rounded = 0);
  Json& image(Box box, const std::string& url);
  // One line, cut short where it would leave its box.
  Json& line(Box box, std::string_view text, const TextStyle& style = {});

  void onTap(Box box, Json action);

  const Json& json() const { return elements_; }

 private:
  Json elements_ = Json::array();
};

Json sceneAction(const char* page, Json params = Json::object());
Json linkAction(const std::string& deepLink);

}  // namespace server
