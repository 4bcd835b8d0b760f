// A screen as the server describes it, read into elements whose measures are all within reason.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/ids.h"
#include "platform/display/scenes.h"

namespace vx::ui {

struct LayoutAction {
  enum class Type {
    scene,
    link,
    url,
    popup,
    close,
    miniUserPage,
    setStamp,
    setMic,
    stampDL,
    affiliate,
    twFollow  // follows the official Twitter account
  };

  Type type;
  std::string page;
  SceneOptions scene;
  std::string url;
  UserId uid;
};

struct LayoutElement {
  // clang-format off
  enum class Type {
    rect, image, text, web, url, action, userimage, player, useravatar, follow, favorite, revoice, ads
  };
  // clang-format on

  Type type;
  Rect frame;
  std::optional<LayoutAction> action;
  std::optional<Color> color;
  double rounded = 0;
  TextOptions text;
  std::string image;
  std::string url;
  std::string slot;  // of an ad: its `name`
  UserId uid;
  PostId mid;
  double duration = 0;
  double scale = 1;
  bool on = false;  // followed, liked or revoiced
};

using RemoteLayout = std::vector<LayoutElement>;

// Nothing unless the text is a JSON list. Elements and actions of unknown types are left out.
std::optional<RemoteLayout> readRemoteLayout(std::string_view text);

}  // namespace vx::ui
