// The small buttons that offer the server's event and trend tags, and those of the picked tags.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/app.h"

namespace vx::discovery {

inline constexpr double kChipRowStep = 64;
inline constexpr Color kPickedColor{255, 92, 78};

struct ChipOptions {
  Group group;
  Point position{65, 500};  // of the first chip's top-left corner
  // A chip was tapped. The label may be cut; this is the whole tag, without "#".
  std::function<void(const std::string& tag)> action;
  Action endAction;   // the server's tags have been drawn
  Action overAction;  // the picker's tap was refused, since the picked tags are full
  // A post's chips hand these to the tag timeline: the record of the page they stand on.
  Json data;
  Json voiceData;
};

// The most tags that the picker lets the user pick.
inline constexpr std::size_t kMostPickedTags = 30;

class TagModel {
 public:
  explicit TagModel(App& app) : app_(app) {}

  // The picker: grey boxes at first, then the event tags and the trend tags under their headings.
  // A tap picks its tag while fewer than kMostPickedTags are picked, and runs `overAction`
  // otherwise; `action` follows in both cases.
  Group create(ChipOptions options) const;
  // The suggestions for a share text: the trend tags as "#tag", three to a row. A tap also
  // keeps its whole "#tag" in `word`.
  Group inputTag(ChipOptions options);
  // A red chip for the last of `tags`, in the slot of a grid of four to a row that the length of
  // the list gives it. A tap takes its tag off the picked tags, with its chip, and closes the
  // keyboard.
  Group createOnly(const std::vector<std::string>& tags, const ChipOptions& options) const;

  // A grey chip for each of a post's tags, four to a row. A tap leads to the tag's timeline.
  Group singleComment(const std::vector<std::string>& tags, const ChipOptions& options) const;
  // The same, with the rows of the trend tags page.
  Group tagGrid(const std::vector<std::string>& tags, const ChipOptions& options) const;

  // Picks `text`, when there is one, and shows it as a grey chip; a tap takes it off the picked
  // tags again, with its chip.
  Group textTag(const std::string& text, const ChipOptions& options) const;
  // A red chip for each picked tag. A tap takes that tag off, and the chips give way to textTag()
  // with the same text and options.
  Group replace(const std::string& text, const ChipOptions& options) const;
  // Draws nothing.
  void removeTag(const ChipOptions& /*options*/) const {}

  // The suggestion tapped last, as "#tag"; nothing before the first.
  std::optional<std::string> word;

  // "#tag" and " #tag", for a text that tags follow.
  std::string createHash(std::string_view text) const;
  std::string createHash2(std::string_view text) const;

 private:
  Group timelineChips(const std::vector<std::string>& tags, const ChipOptions& options,
                      double rowStep) const;
  struct TrendTags;

  void requestTrendTags(Lifetime owner, std::function<void(const TrendTags&)> listener) const;

  App& app_;
};

// An icon and a coloured text, from the middle of their left edge.
Group newTagHeading(App& app, const Group& parent, std::string_view icon, std::string_view key,
                    Color color);

}  // namespace vx::discovery
