// The stage of a draw: three melodies hang on a tree, the user picks one, and once the server has
// answered, coins fly in, the tree munches, the melody flies off and climbs a ladder into the sky,
// one step for each sound of a scale, as high as the prize is rare. Then the screen flashes white
// and the drawn card shows. The stage only animates and reports the pick.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/gacha/drawn_card.h"

namespace vx::games {

struct StagePlay {
  static constexpr std::string_view name = "gachaPlay_view_play";
  std::int64_t genre_id = 0;
};

struct LadderStep {
  const char* image;
  double x;       // from the middle of the screen
  double offset;  // from the top of the sky
  const char* sound;
};

class DrawStage : public EventDispatcher {
 public:
  static constexpr double kHopTime = 680;
  static constexpr double kHopGap = 10;
  static constexpr double kTierPause = 1850;
  static constexpr double kSkyHeight = 6183;
  static constexpr double kEndDelay = 600;

  // Each rarity climbs this many steps.
  static int stepsFor(int reality) { return reality <= 1 ? 3 : reality == 2 ? 5 : 8; }
  // When the hop to step `k` (from 1) starts, after the first.
  static double hopStart(int k);
  // When the end comes, after the first hop.
  static double endTime(int reality);

  explicit DrawStage(App& app) : app_(app) {}

  Group create(const Group& parent, std::int64_t genre_id);
  // Sends StagePlay for the gacha of the stage.
  void play();
  void cardLoadingAction();
  // The tree keeps the picture of a draw under way, which the next reset takes away.
  void cardLoadingActionCancel() {}
  void defaultTree();
  void flyCoin();
  void getCard(const GachaCardRecord& card);
  void showResPopup();
  void defaultView();
  void close();
  void destroy();

  Group group() const { return group_; }
  bool isPicked() const { return picked_; }

 private:
  void tapMelody(const Image& melody);
  void setTree(const char* picture);
  void mogumogu();
  void flyAbove();
  void createSkyPage();
  void melodyHop(int step);
  void land(int step);
  void shake();
  void stopShaking();
  void shakeOnce(const Lifetime& shaking);
  void animEnd();

  App& app_;
  std::int64_t genre_id_ = 0;
  Group group_;
  Image bg_;
  Image tree_;
  Group melodies_;
  std::vector<Image> melodyImages_;
  std::vector<double> restY_;
  std::vector<std::string> melodyNames_;
  std::string pickedName_;
  Group message_;
  bool picked_ = false;
  Image pickedMelody_;
  std::optional<GachaCardRecord> card_;
  int munches_ = 1;
  Text munch_;
  Group sky_;
  Group skyContent_;
  Image climber_;
  Transition camera_;
  std::array<Transition, 3> hop_;  // across, up and down
  Transition shakeMove_;
  Scope shaking_;
  Scope run_;  // ends with a reset: the coins, munches, hops and the end
  // Ends first when the stage goes, before the pictures whose transitions still call it back.
  Scope alive_;

  template <class Callback>
  auto alive(Callback callback) const {
    return alive_.lifetime().guard(std::move(callback));
  }
};

}  // namespace vx::games
