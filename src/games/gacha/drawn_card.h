// The card that a draw ends on: the prize on a card whose frame, glow and letters grow with its
// rarity, with a sound, and buttons to draw again or to leave.
#pragma once

#include "games/gacha/gacha_record.h"

namespace vx::games {

struct CardEnded {
  static constexpr std::string_view name = "card_view-ended";
};
struct CardRetry {
  static constexpr std::string_view name = "card_view-retry";
};
struct CardCancel {
  static constexpr std::string_view name = "card_view-cancel";
};

// Makes the cards, and announces what happens to them.
class DrawnCards : public EventDispatcher {
 public:
  static constexpr double kCardY = 398;

  explicit DrawnCards(App& app) : app_(app) {}

  // The full-screen card in `parent`; sends CardEnded before it returns.
  Group createCard(const Group& parent, const GachaCardRecord& card);
  // The letters that drop onto a card of this rarity.
  static std::vector<std::string> lettersOf(int reality);
  // Sends CardEnded.
  void endedEffect() { dispatchEvent(CardEnded{}); }

 private:
  Group createCardView(const Group& parent, const GachaCardRecord& card, bool flash);
  void removeCard(const Group& card) const;

  App& app_;
};

}  // namespace vx::games
