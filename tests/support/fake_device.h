// A device and a speaker that only remember what they were asked.
#pragma once

#include <deque>

#include "platform/audio/devices.h"
#include "platform/device.h"
#include "support/fail.h"
#include "support/test_clock.h"

namespace vx::test {

class FakeDevice : public Device {
 public:
  FakeDevice(DeviceInfo info, TestClock& clock, Timers& timers)
      : facts(std::move(info)), clock_(clock), timers_(timers) {}

  DeviceInfo facts;
  bool idleTimerEnabled = true;
  int badgeNumber = 0;
  bool opensUrls = true;
  std::vector<std::string> openedUrls;
  std::vector<AlertOptions> alerts;  // those still open, the front one last
  std::vector<MediaSource> pickers;  // every one that was opened

  // Presses a button of the front alert.
  void choose(int button, Here where = Here::current());
  // Answers the picker that is open, or else the next one to open. Nothing cancels it.
  void pick(std::optional<std::string> path);

  const DeviceInfo& info() const override { return facts; }
  void setIdleTimer(bool enabled) override { idleTimerEnabled = enabled; }
  void setBadgeNumber(int count) override { badgeNumber = count; }
  bool openURL(const std::string& url) override;
  void showAlert(Lifetime owner, AlertOptions options) override;
  void pickMedia(Lifetime owner, MediaSource source,
                 std::function<void(std::optional<std::string>)> onPicked) override;

 private:
  void answerPicker();

  TestClock& clock_;
  Timers& timers_;
  Hook<std::optional<std::string>> picker_;
  std::deque<std::optional<std::string>> picks_;
  Scope scope_;
};

// A sound is named by the end of its path; "" stands for any.
class FakeSpeaker : public Speaker {
 public:
  explicit FakeSpeaker(const Clock& clock) : clock_(clock) {}

  // The path of each playback that was started, in order.
  std::vector<std::string> played() const;
  int timesPlayed(std::string_view name = "") const;
  // How many playbacks can be heard now.
  int sounding(std::string_view name = "") const;
  bool isPlaying(std::string_view name = "") const { return sounding(name) > 0; }

  void play(Voice voice) override;
  void stop(const SoundReader& sound) override;

 private:
  // Only the path outlives the sound, so that a long run does not keep every sound it played.
  struct Played {
    std::string path;
    std::weak_ptr<const SoundReader> sound;
    double until = 0;
  };

  const Clock& clock_;
  std::vector<Played> played_;
};

}  // namespace vx::test
