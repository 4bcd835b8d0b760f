#include "support/fake_device.h"

#include <algorithm>
#include <limits>

#include "platform/audio/sound_reader.h"

namespace vx::test {

void FakeDevice::choose(int button, Here where) {
  if (alerts.empty()) failTest("No alert is open.", where);
  const AlertOptions alert = std::move(alerts.back());
  alerts.pop_back();
  if (alert.onChoice) alert.onChoice(button);
  clock_.wait(0);
}

void FakeDevice::pick(std::optional<std::string> path) {
  picks_.push_back(std::move(path));
  answerPicker();
  clock_.wait(0);
}

bool FakeDevice::openURL(const std::string& url) {
  openedUrls.push_back(url);
  return opensUrls;
}

void FakeDevice::showAlert(Lifetime owner, AlertOptions options) {
  if (options.onChoice) options.onChoice = owner.guard(std::move(options.onChoice));
  alerts.push_back(std::move(options));
}

void FakeDevice::pickMedia(Lifetime owner, MediaSource source,
                           std::function<void(std::optional<std::string>)> onPicked) {
  pickers.push_back(source);
  picker_.set(std::move(owner), std::move(onPicked));
  timers_.post(scope_, [this] { answerPicker(); });
}

void FakeDevice::answerPicker() {
  if (!picker_ || picks_.empty()) return;
  const auto path = std::move(picks_.front());
  picks_.pop_front();
  picker_.runOnce(path);
}

std::vector<std::string> FakeSpeaker::played() const {
  std::vector<std::string> paths;
  for (const Played& entry : played_) paths.push_back(entry.path);
  return paths;
}

int FakeSpeaker::timesPlayed(std::string_view name) const {
  return std::ranges::count_if(played_,
                               [&](const Played& entry) { return entry.path.ends_with(name); });
}

int FakeSpeaker::sounding(std::string_view name) const {
  return std::ranges::count_if(played_, [&](const Played& entry) {
    return entry.until > clock_.now() && entry.path.ends_with(name);
  });
}

void FakeSpeaker::play(Voice voice) {
  auto entry = std::ranges::find_if(
      played_, [&](const Played& entry) { return entry.sound.lock() == voice.sound; });
  if (entry == played_.end()) entry = played_.insert(entry, {voice.sound->path(), voice.sound});
  entry->until = voice.loop ? std::numeric_limits<double>::infinity()
                            : clock_.now() + (voice.sound->duration() - voice.from) * 1000;
}

void FakeSpeaker::stop(const SoundReader& sound) {
  for (Played& entry : played_) {
    if (entry.sound.lock().get() == &sound) entry.until = 0;
  }
}

}  // namespace vx::test
