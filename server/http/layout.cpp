#include "server/http/layout.h"

#include <cctype>
#include <utility>

#include "server/util/text.h"

namespace server {
namespace {

// The server has no font, so it reckons with generous widths, in units of the text size.
double widthOf(unsigned char byte) {
  const bool continuesCharacter = (byte & 0xC0) == 0x80;
  if (continuesCharacter) return 0;
  if (byte >= 0x80) return 1.05;
  return std::isupper(byte) || byte == 'm' || byte == 'w' ? 0.85 : std::isalnum(byte) ? 0.57 : 0.4;
}

std::string shortened(std::string text, double room) {
  double width = 0;
  std::size_t fitsWithEllipsis = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const double next = widthOf(text[i]);
    if (next > 0 && width + 1 <= room) fitsWithEllipsis = i;
    width += next;
  }
  return width <= room ? text : text.substr(0, fitsWithEllipsis) + "…";
}

}  // namespace

Json& Layout::add(const char* type, Box box, Json keys) {
  keys.update(
      {{"type", type}, {"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}});
  return elements_.emplace_back(std::move(keys));
}

Json& Layout::rect(Box box, Color color, int rounded) {
  return add("rect", box, {{"color", color}, {"rounded", rounded}});
}

Json& Layout::image(Box box, const std::string& url) { return add("image", box, {{"image", url}}); }

Json& Layout::line(Box box, std::string_view text, const TextStyle& style) {
  const double room = static_cast<double>(box.width) / style.size;
  return add("text", box,
             {{"text", shortened(replaceAll(std::string(text), "\n", " "), room)},
              {"size", style.size},
              {"bold", style.bold},
              {"color", style.color},
              {"align", style.align}});
}

void Layout::onTap(Box box, Json action) { add("action", box, {{"action", std::move(action)}}); }

Json sceneAction(const char* page, Json params) {
  return {{"type", "scene"}, {"page", page}, {"params", std::move(params)}};
}

Json linkAction(const std::string& deepLink) { return {{"type", "link"}, {"url", deepLink}}; }

}  // namespace server
