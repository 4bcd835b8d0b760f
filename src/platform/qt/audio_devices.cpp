#include "platform/qt/audio_devices.h"

#include <utility>

#include "platform/qt/audio/audio_module.h"
#include "platform/qt/module.h"

namespace vx::qt {
namespace {

// Makes the device with the module at first use; after a failure to load it, none.
template <class Device>
class Loaded {
 public:
  Loaded(const Log& log, std::unique_ptr<Device> (*AudioModule::*make)())
      : log_(log), make_(make) {}

  Device* get() {
    if (!std::exchange(tried_, true)) {
      if (const auto* module = loadModule<AudioModule>(log_)) device_ = (module->*make_)();
    }
    return device_.get();
  }
  Device* made() const { return device_.get(); }

 private:
  const Log& log_;
  std::unique_ptr<Device> (*AudioModule::*make_)();
  std::unique_ptr<Device> device_;
  bool tried_ = false;
};

class ModuleSpeaker : public Speaker {
 public:
  explicit ModuleSpeaker(const Log& log) : speaker_(log, &AudioModule::newSpeaker) {}

  void play(Voice voice) override {
    if (Speaker* speaker = speaker_.get()) speaker->play(std::move(voice));
  }
  void stop(const SoundReader& sound) override {
    if (Speaker* speaker = speaker_.made()) speaker->stop(sound);
  }

 private:
  Loaded<Speaker> speaker_;
};

class ModuleMicrophone : public Microphone {
 public:
  explicit ModuleMicrophone(const Log& log) : microphone_(log, &AudioModule::newMicrophone) {}

  std::optional<int> open() override {
    Microphone* microphone = microphone_.get();
    return microphone ? microphone->open() : std::nullopt;
  }
  std::vector<float> read() override {
    Microphone* microphone = microphone_.made();
    return microphone ? microphone->read() : std::vector<float>();
  }
  std::vector<float> close() override {
    Microphone* microphone = microphone_.made();
    return microphone ? microphone->close() : std::vector<float>();
  }

 private:
  Loaded<Microphone> microphone_;
};

}  // namespace

std::unique_ptr<Speaker> newSpeaker(const Log& log) { return std::make_unique<ModuleSpeaker>(log); }
std::unique_ptr<Microphone> newMicrophone(const Log& log) {
  return std::make_unique<ModuleMicrophone>(log);
}

}  // namespace vx::qt
