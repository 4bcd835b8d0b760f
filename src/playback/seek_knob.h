// The knob of a seek bar: a two-frame picture, the knob and a loading mark, which shows its second
// frame and turns while the track under it downloads.
#pragma once

#include <string>

#include "contracts/app.h"

namespace vx::playback {

class SeekKnob {
 public:
  SeekKnob() = default;
  // Centred on the origin of `knob`.
  SeekKnob(const Group& knob, const std::string& picture)
      : clip_(knob.newMovieClip({picture, "Images/tweet/autoplayLoading.png"})
                  .at(Anchor::center, {0, 0})) {}

  void showLoading(bool loading) {
    if (!clip_ || loading == (clip_.frame() == 1)) return;
    clip_.setFrame(loading ? 1 : 0);
    // Only this spin stops: the knob keeps the turn that it has reached.
    if (loading) {
      spin_ = clip_.transitionTo({.time = kSpinTime, .rotation = kSpinTurn});
    } else {
      spin_.cancel();
    }
  }

 private:
  static constexpr double kSpinTurn = 20000;  // degrees
  static constexpr double kSpinTime = 100000;

  Image clip_;
  Transition spin_;
};

}  // namespace vx::playback
