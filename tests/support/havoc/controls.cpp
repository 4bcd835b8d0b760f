#include "support/havoc/controls.h"

#include <algorithm>
#include <cctype>

#include "platform/display/input.h"
#include "platform/display/node.h"

namespace vx::test {
namespace {

constexpr std::size_t kLongestLabel = 48;

std::string ownLabel(const Node& node) {
  if (!node.name.empty()) return node.name;
  if (const auto* image = std::get_if<ImageContent>(&node.content)) {
    return image->frame().name.starts_with("Images/") ? image->frame().name : "(download)";
  }
  const auto* text = std::get_if<TextContent>(&node.content);
  return text ? text->options.text.substr(0, kLongestLabel) : "";
}

// Whether a finger at `point` gets through to the object.
bool reaches(const Stage& stage, Point point, const Control& control, const DisplayObject& object) {
  const bool onlyTaps = !control.touches && !control.drags;
  for (const DisplayObject& target : stage.input().targetsAt(point)) {
    if (target == object) return true;
    const InputListeners& input = target.node()->input;
    if (input.swallows || (onlyTaps && !input.tap.empty())) return false;
  }
  return false;
}

std::optional<Control> controlOf(const Stage& stage, const Sight& sight) {
  const InputListeners& input = sight.object.node()->input;
  Control control{.point = sight.bounds.center(),
                  .bounds = sight.bounds,
                  .taps = !input.tap.empty(),
                  .touches = !input.touch.empty(),
                  .field = sight.field};
  if (sight.field) {
    control.label = "field " + sight.field->options.placeholder;
    return control;
  }
  if (!input.drag.empty()) control.drags = input.drag.front().axis;
  if (!control.taps && !control.touches && !control.drags) return std::nullopt;

  const Rect& area = sight.bounds;
  for (const Point share : {Point(.5, .5), Point(.1, .15), Point(.9, .85), Point(.9, .15)}) {
    control.point = {area.x + area.width * share.x, area.y + area.height * share.y};
    if (!reaches(stage, control.point, control, sight.object)) continue;
    control.label = control.drags ? "(list)" : labelOf(sight.object);
    if (control.label.empty()) control.label = "(area)";
    return control;
  }
  return std::nullopt;
}

}  // namespace

std::string labelOf(const DisplayObject& object) {
  std::string label = ownLabel(*object.node());
  for (const auto& child : object.node()->children) {
    if (label.empty() && child->visible) label = labelOf(DisplayObject(child));
  }
  std::erase_if(label, [](unsigned char c) { return std::isdigit(c) || std::iscntrl(c); });
  return label;
}

std::vector<Control> controlsOn(const Stage& stage) {
  std::vector<Control> controls;
  for (const Sight& sight : sightsOn(stage)) {
    if (auto control = controlOf(stage, sight)) controls.push_back(std::move(*control));
  }
  return controls;
}

}  // namespace vx::test
