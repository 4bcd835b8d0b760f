// A post's play and stop buttons, and how they follow its voice.
#pragma once

#include <string_view>

#include "postcells/cells/cell_state.h"

namespace vx::postcells {

// `viewer` is the wide button of the large picture viewer, whose seconds stand further out.
enum class PlayButton { normal, wide, viewer, stamp, single };

// Of the pictures of a voice's button.
constexpr double playButtonWidth(PlayButton look) {
  if (look == PlayButton::single) return 200;
  return look == PlayButton::wide || look == PlayButton::viewer ? 156 : 136;
}

// The stacked buttons; but for a stamp also the seconds left and the loading marks.
class VoiceControls {
 public:
  VoiceControls(const CellState& cell, const Group& group, PlayButton look, bool takesTaps);

  void showLoading() const;
  void showPlaying();
  void showIdle();

 private:
  void swap(bool playing) const;
  void showSeconds(double seconds) const;
  double secondsAtRest() const;

  App& app_;
  double duration_;
  double countdownFrom_;
  bool fromZero_;
  bool bySecond_;
  Group play_;
  Group stop_;
  Text seconds_;
  Group loading_;
  std::string_view loadingImage_;  // none on a stamp
  Timer countdown_;
};

// The controls that a voice drives: the viewer's while that is open, else the cell's. The voice
// may outlast both.
struct VoiceDisplay {
  enum class Start { none, inCell, inViewer };

  Ref<VoiceControls> inCell;
  Ref<VoiceControls> inViewer;
  Start started = Start::none;  // where the voice that plays began
};

// Rounds the record's `duration` up to what a cell shows, at least 1 second, and answers the
// seconds it held before.
double roundDuration(PostRecord& post);

// Makes the cell's player, which starts to download the voice.
void addVoice(CellState& cell);

// Draws the controls of the cell's voice, centred on `center`.
Ref<VoiceControls> addVoiceControls(const CellState& cell, const Group& parent, Point center,
                                    PlayButton look, bool takesTaps = true);

}  // namespace vx::postcells
