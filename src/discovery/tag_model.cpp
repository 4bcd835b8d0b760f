#include "discovery/tag_model.h"

#include <algorithm>

#include "contracts/discovery.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "discovery/message_tag_list.h"
#include "ui/btn.h"

namespace vx::discovery {
namespace {

constexpr Size kChipSize{129, 53};
constexpr double kChipRadius = 10;
constexpr double kFontSize = 20;
constexpr double kFlowRight = W - 30;
constexpr double kHeadingRise = 30;
constexpr double kPostRowStep = 60;
constexpr int kPlaceholders = 8;

struct ChipLook {
  Color color;
  Color fontColor;
  double rounded = kChipRadius;
};

constexpr ChipLook kEventLook{{245, 150, 60}, kWhite};
constexpr ChipLook kTrendLook{ui::kHairline, ui::kTextColor};
constexpr ChipLook kPickedLook{kPickedColor, kWhite};
// The suggestions keep the button kit's own corners.
constexpr ChipLook kSuggestionLook{ui::kBackground, ui::kTextColor, 0};
constexpr ChipLook kTypedLook{ui::kSubTextColor, kWhite};

Point gridSlot(std::size_t index, std::size_t columns, double columnStep,
               double rowStep = kChipRowStep) {
  return {static_cast<double>(index % columns) * columnStep,
          static_cast<double>(index / columns) * rowStep};
}

// Draws chips of one look into one group.
struct Chips {
  App& app;
  Group group;
  ChipLook look;
  std::function<void(const std::string&)> action;

  void add(const std::string& tag, std::string label, Point position, double width) const {
    ui::newRect(app, {.group = group,
                      .str = std::move(label),
                      .frame = {position.x, position.y, width, kChipSize.height},
                      .rounded = look.rounded,
                      .color = look.color,
                      .fontSize = kFontSize,
                      .fontColor = look.fontColor,
                      .bold = false,
                      .action = [action = action, tag] { action(tag); }});
  }

  std::string cut(const std::string& label, double width) const {
    return core::textTruncate(app, label, "...", width, kFontSize);
  }

  // Chips of one width, four to a row.
  Group grid(const std::vector<std::string>& tags, Point start, double rowStep) const {
    for (std::size_t i = 0; i < tags.size(); ++i) {
      add(tags[i], cut(tags[i], 118), start + gridSlot(i, 4, 140, rowStep), kChipSize.width);
    }
    return group;
  }

  // Chips as wide as their tags, wrapped at the screen's edge. Answers the top of the last row.
  double flow(const std::vector<std::string>& tags, Point start) const {
    Point cursor = start;
    for (const std::string& tag : tags) {
      const std::string label = cut(tag, kFlowRight - start.x - 30);
      const double width = app.stage().measureText({.text = label, .size = kFontSize}).width + 20;
      if (cursor.x + width + 10 > kFlowRight) cursor = {start.x, cursor.y + kChipRowStep};
      add(tag, label, cursor, width);
      cursor.x += width + 10;
    }
    return cursor.y;
  }
};

void removeFirst(std::vector<std::string>& data, const std::string& tag) {
  if (const auto found = std::ranges::find(data, tag); found != data.end()) data.erase(found);
}

std::vector<std::string> readTags(const Json& list) {
  std::vector<std::string> tags;
  for (const Json& item : list.items()) {
    if (std::string tag = item["tag"].textOr(); !tag.empty()) tags.push_back(std::move(tag));
  }
  return tags;
}

}  // namespace

struct TagModel::TrendTags {
  std::optional<std::vector<std::string>> events;
  std::vector<std::string> tags;
};

Group newTagHeading(App& app, const Group& parent, std::string_view icon, std::string_view key,
                    Color color) {
  const Group heading = parent.newGroup();
  const double textX = heading.newImage(icon).at(Anchor::centerLeft, {}).width() + 8;
  heading.newText({.text = core::tr(app, key), .size = 24, .color = color, .bold = true})
      .at(Anchor::centerLeft, {textX, 0});
  return heading;
}

void TagModel::requestTrendTags(Lifetime owner,
                                std::function<void(const TrendTags&)> listener) const {
  const auto arrived = [listener](const core::ServerReply& reply) {
    TrendTags trends{.tags = readTags(reply["tags"])};
    if (reply["events"].isArray()) trends.events = readTags(reply["events"]);
    listener(trends);
  };
  app_.get<core::Vxnetwork>().networkRequest2(
      std::move(owner),
      {.url = "/messagetag/get_trend_tags.php",
       .fields = {{"token", app_.userInfoData.token}, {"uid", app_.userInfoData.id}},
       .listener = arrived,
       .gaveUp = [listener] { listener({}); }});
}

Group TagModel::create(ChipOptions options) const {
  const Group group = options.group.newGroup();
  options.action = [&app = app_, action = options.action,
                    over = options.overAction](const std::string& tag) {
    std::vector<std::string>& data = app.get<contracts::Discovery>().data;
    if (data.size() < kMostPickedTags) {
      data.push_back(tag);
    } else if (over) {
      over();
    }
    if (action) action(tag);
  };
  for (int i = 0; i < kPlaceholders; ++i) {
    const Point slot = options.position + gridSlot(i, 4, 140);
    group.newRoundedRect({slot.x, slot.y, kChipSize.width, kChipSize.height}, kChipRadius,
                         kTrendLook.color);
  }
  requestTrendTags(group.lifetime(), [&app = app_, group, options](const TrendTags& trends) {
    group.removeChildren();
    Point cursor = options.position;
    const Point rise{0, kHeadingRise};
    if (trends.events) {
      newTagHeading(app, group, "Images/icon/eventTag.jpg", "EventTags", kEventLook.color)
          .at(cursor - rise);
      cursor.y = Chips{app, group, kEventLook, options.action}.flow(*trends.events, cursor) + 120;
    }
    newTagHeading(app, group, "Images/icon/favTag.jpg", "FavoriteTags", ui::kSubTextColor)
        .at(cursor - rise);
    Chips{app, group, kTrendLook, options.action}.flow(trends.tags, cursor);
    if (options.endAction) options.endAction();
  });
  return group;
}

Group TagModel::inputTag(ChipOptions options) {
  const Group group = options.group.newGroup();
  requestTrendTags(group.lifetime(), [this, group, options](const TrendTags& trends) {
    const auto tapped = [this, action = options.action](const std::string& tag) {
      word = '#' + tag;
      if (action) action(tag);
    };
    const Chips chips{app_, group, kSuggestionLook, tapped};
    for (std::size_t i = 0; i < trends.tags.size(); ++i) {
      const std::string& tag = trends.tags[i];
      chips.add(tag, chips.cut('#' + tag, 130), options.position + gridSlot(i, 3, 155), 139);
    }
    if (options.endAction) options.endAction();
  });
  return group;
}

Group TagModel::createOnly(const std::vector<std::string>& tags, const ChipOptions& options) const {
  const Group group = options.group.newGroup();
  const auto tapped = [&app = app_, group, action = options.action](const std::string& tag) {
    removeFirst(app.get<contracts::Discovery>().data, tag);
    group.removeSelf();
    if (action) action(tag);
    app.stage().dismissKeyboard();
  };
  if (tags.empty()) return group;
  // Only the newest chip, in the slot that the length of the list gives it.
  const Chips chips{app_, group, kPickedLook, tapped};
  const std::string& tag = tags.back();
  chips.add(tag, chips.cut(tag, 118), options.position + gridSlot(tags.size() - 1, 4, 140),
            kChipSize.width);
  return group;
}

Group TagModel::singleComment(const std::vector<std::string>& tags,
                              const ChipOptions& options) const {
  return timelineChips(tags, options, kPostRowStep);
}

Group TagModel::tagGrid(const std::vector<std::string>& tags, const ChipOptions& options) const {
  return timelineChips(tags, options, kChipRowStep);
}

Group TagModel::textTag(const std::string& text, const ChipOptions& options) const {
  const Group group = options.group.newGroup();
  if (text.empty()) return group;
  std::vector<std::string>& data = app_.get<contracts::Discovery>().data;
  data.push_back(text);
  const auto tapped = [&data, group, action = options.action](const std::string& tag) {
    removeFirst(data, tag);
    group.removeSelf();
    if (action) action(tag);
  };
  Chips{app_, group, kTypedLook, tapped}.flow({text}, options.position);
  return group;
}

Group TagModel::replace(const std::string& text, const ChipOptions& options) const {
  const Group group = options.group.newGroup();
  std::vector<std::string>& data = app_.get<contracts::Discovery>().data;
  const auto tapped = [this, &data, group, text, options](const std::string& tag) {
    removeFirst(data, tag);
    group.removeSelf();
    textTag(text, options);
    if (options.action) options.action(tag);
  };
  Chips{app_, group, kPickedLook, tapped}.flow(data, options.position);
  return group;
}

std::string TagModel::createHash(std::string_view text) const {
  std::string hash = "#" + std::string(text);
  core::vxprint(app_, hash);
  return hash;
}

std::string TagModel::createHash2(std::string_view text) const {
  std::string hash = " #" + std::string(text);
  core::vxprint(app_, hash);
  return hash;
}

Group TagModel::timelineChips(const std::vector<std::string>& tags, const ChipOptions& options,
                              double rowStep) const {
  const auto tapped = [&app = app_, options](const std::string& tag) {
    Json params = Json::object({{"tags", tag}});
    if (options.data.exists()) params = params.with("data", options.data);
    if (options.voiceData.exists()) params = params.with("voiceData", options.voiceData);
    app.get<core::SceneLibrary>().gotoScene(kMessageTagList, params);
    if (options.action) options.action(tag);
  };
  const Chips chips{app_, options.group.newGroup(), kTrendLook, tapped};
  return chips.grid(tags, options.position, rowStep);
}

}  // namespace vx::discovery
