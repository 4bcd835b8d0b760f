// What a user can see on the stage, and how a test points at it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/display.h"

namespace vx {
class Stage;
}

namespace vx::test {

class FakeTextField;

// A place, an object, or a word. A word finds a text (itself or its translation), a picture by
// the end of its name ("icon/good.png"), a text field by its text or placeholder, or an object by
// the name it was given. Of several, the front-most is meant.
struct Target {
  Target(const char* word) : word(word) {}
  Target(std::string word) : word(std::move(word)) {}
  Target(std::string_view word) : word(word) {}
  Target(Point point) : point(point) {}
  Target(double x, double y) : point(Point(x, y)) {}
  template <std::derived_from<DisplayObject> Object>
  Target(const Object& object) : object(object) {}

  std::string word;
  std::optional<Point> point;
  std::optional<DisplayObject> object;
  bool partial = false;
  std::optional<std::size_t> index;
};

// A text that holds `word`.
Target containing(std::string word);
// One of several, counted from 0 in reading order.
Target nth(std::size_t index, Target target);

// One visible object.
struct Sight {
  DisplayObject object;
  Rect bounds;  // the part that is on screen
  std::string text;
  std::string picture;
  std::string name;
  std::shared_ptr<FakeTextField> field;
};

// From back to front.
std::vector<Sight> sightsOn(const Stage& stage);
// Those that `target` can mean, the best last. `translation` is that of its word, if any.
std::vector<Sight> matching(std::vector<Sight> sights, const Target& target,
                            const std::string& translation);
void sortInReadingOrder(std::vector<Sight>& sights);
std::string describe(std::vector<Sight> sights);

}  // namespace vx::test
