#include "support/screen.h"

#include <algorithm>
#include <cmath>

#include "platform/display/node.h"
#include "platform/display/stage.h"
#include "support/fake_views.h"

namespace vx::test {
namespace {

Sight sightOf(const std::shared_ptr<Node>& node, Rect bounds) {
  Sight sight{.object = DisplayObject(node), .bounds = bounds, .name = node->name};
  if (const auto* text = std::get_if<TextContent>(&node->content)) sight.text = text->options.text;
  if (const auto* image = std::get_if<ImageContent>(&node->content)) {
    sight.picture = image->frame().name;
  }
  if (const auto* native = std::get_if<NativeContent>(&node->content)) {
    sight.field = std::dynamic_pointer_cast<FakeTextField>(native->view);
    if (sight.field) sight.text = sight.field->text();
  }
  return sight;
}

void collect(const Node& parent, Rect window, std::vector<Sight>& sights) {
  for (const auto& node : parent.children) {
    const bool shown = node->visible && node->alpha > 0;
    if (!node->localBounds() || (!shown && !node->hitTestable)) continue;
    const Transform toScreen = node->toScreen();
    const auto clip = node->window();
    const Rect inner = clip ? window.intersected(toScreen.map(*clip)) : window;
    const Rect bounds = inner.intersected(toScreen.map(*node->localBounds()));
    if (bounds.width <= 0 || bounds.height <= 0) continue;
    if (shown) {
      sights.push_back(sightOf(node, bounds));
      collect(*node, inner, sights);
    } else {  // a touch area, which only its name can tell
      sights.push_back({.object = DisplayObject(node), .bounds = bounds, .name = node->name});
    }
  }
}

bool reads(const std::string& text, const std::string& word, bool partial) {
  return !word.empty() && (partial ? text.find(word) != text.npos : text == word);
}

bool isMeant(const Sight& sight, const Target& target, const std::string& translation) {
  if (target.object) return sight.object == *target.object;
  const auto says = [&](const std::string& text) {
    return reads(text, target.word, target.partial) || reads(text, translation, target.partial);
  };
  return says(sight.text) || (sight.field && says(sight.field->options.placeholder)) ||
         reads(sight.name, target.word, false) ||
         (!target.word.empty() && ("/" + sight.picture).ends_with("/" + target.word));
}

}  // namespace

Target containing(std::string word) {
  Target target(std::move(word));
  target.partial = true;
  return target;
}

Target nth(std::size_t index, Target target) {
  target.index = index;
  return target;
}

std::vector<Sight> sightsOn(const Stage& stage) {
  std::vector<Sight> sights;
  collect(stage.root(), stage.screen(), sights);
  return sights;
}

std::vector<Sight> matching(std::vector<Sight> sights, const Target& target,
                            const std::string& translation) {
  std::erase_if(sights, [&](const Sight& sight) { return !isMeant(sight, target, translation); });
  if (!target.index) return sights;
  if (*target.index >= sights.size()) return {};
  sortInReadingOrder(sights);
  return {sights[*target.index]};
}

void sortInReadingOrder(std::vector<Sight>& sights) {
  std::ranges::stable_sort(sights, {}, [](const Sight& sight) {
    return std::pair(std::round(sight.bounds.center().y), sight.bounds.x);
  });
}

std::string describe(std::vector<Sight> sights) {
  sortInReadingOrder(sights);
  std::string lines;
  for (const Sight& sight : sights) {
    std::string line;
    if (sight.field) line += " field (" + sight.field->options.placeholder + ")";
    if (!sight.text.empty()) line += " \"" + sight.text + "\"";
    if (!sight.picture.empty()) line += " " + sight.picture;
    if (!sight.name.empty()) line += " named " + sight.name;
    if (line.empty()) continue;
    const Point center = sight.bounds.center();
    lines += "\n  " + std::to_string(std::lround(center.x)) + "," +
             std::to_string(std::lround(center.y)) + line;
  }
  return lines;
}

}  // namespace vx::test
