#include "timeline/card/card_tags.h"

#include "contracts/discovery.h"
#include "core/library.h"

namespace vx::timeline {
namespace {

constexpr double kFontSize = 24;
constexpr double kRowWidth = W - 40;
constexpr double kLineStep = 38;
constexpr double kGap = 20;
constexpr double kTapMargin = 10;
constexpr Color kTagColor = Color::grey(107);
constexpr Color kEventColor{236, 89, 82};

struct PlacedTag {
  TextOptions label;
  Rect frame;
  std::string name;  // the whole tag, as its timeline needs it
};

// The leading "#" comes first.
std::vector<PlacedTag> layOut(App& app, const PostRecord& post) {
  if (!post.tags || post.tags->empty()) return {};
  const TextOptions hash{.text = "#", .size = kFontSize, .color = kTagColor};
  const Size hashSize = app.stage().measureText(hash);
  std::vector<PlacedTag> placed{{hash, {0, 0, hashSize.width, hashSize.height}}};
  Point cursor{hashSize.width + 4, 0};
  for (const PostTagRecord& tag : *post.tags) {
    const TextOptions label{
        .text = core::textTruncate(app, tag.title, "...", kRowWidth - 2 * kGap, kFontSize),
        .size = kFontSize,
        .color = tag.event ? kEventColor : kTagColor};
    const double width = app.stage().measureText(label).width;
    if (cursor.x + width > kRowWidth) cursor = {0, cursor.y + kLineStep};
    placed.push_back({label, {cursor.x, cursor.y, width, hashSize.height}, tag.title});
    cursor.x += width + kGap;
  }
  return placed;
}

}  // namespace

double tagsHeight(App& app, const PostRecord& post) {
  const auto placed = layOut(app, post);
  return placed.empty() ? 0 : placed.back().frame.bottom() + 2 * kTapMargin;
}

Group createTags(App& app, const Group& parent, const PostRecord& post) {
  const Group row = parent.newGroup();
  for (const PlacedTag& tag : layOut(app, post)) {
    row.newText(tag.label).at(Anchor::topLeft, tag.frame.at(Anchor::topLeft));
    if (row.numChildren() == 1) continue;
    row.newHitArea(tag.frame.grown(kTapMargin)).onTap([&app, name = tag.name] {
      auto& discovery = app.get<contracts::Discovery>();
      discovery.tagParam = name;
      discovery.openTagTimeline(name);
    });
  }
  return row;
}

}  // namespace vx::timeline
