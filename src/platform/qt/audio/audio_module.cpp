#include "platform/qt/audio/audio_module.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <mutex>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_reader.h"

namespace vx::qt {
namespace {

using Sample = qint16;

constexpr int kServeEvery = 10;             // ms
constexpr int kSpeakerBuffer = 100'000;     // µs
constexpr int kSpeakerLinger = 2000;        // ms: the next voice of a list is likely to follow
constexpr int kMicrophoneBuffer = 500'000;  // µs
constexpr int kLongestWaitForTail = 150;    // ms

constexpr auto kServingTimer = "serving";

QAudioFormat monoFormat() {
  QAudioFormat format;
  format.setSampleRate(SoundReader::kRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

// A thread that serves a device, so that a busy screen makes no gap in the sound.
class DeviceThread {
 public:
  DeviceThread() { context_.moveToThread(&thread_); }
  ~DeviceThread() {
    thread_.quit();
    thread_.wait();
  }

  template <class Work>
  void post(Work work, Qt::ConnectionType how = Qt::QueuedConnection) {
    if (!thread_.isRunning()) {
      // Qt's list of devices belongs to the thread that first asks for it.
      QMediaDevices::defaultAudioOutput();
      thread_.start();
    }
    QMetaObject::invokeMethod(&context_, std::move(work), how);
  }
  template <class Work>
  void run(Work work) {
    post(std::move(work), Qt::BlockingQueuedConnection);
  }
  bool wasUsed() const { return thread_.isRunning(); }

 private:
  QThread thread_;
  QObject context_;
};

// Calls `serve` regularly for as long as `device` lives, which includes its destructor: Qt handles
// events in there.
template <class Serve>
void keepServing(QObject& device, Serve serve) {
  auto timer = std::make_unique<QTimer>(&device);
  timer->setObjectName(kServingTimer);
  QObject::connect(timer.get(), &QTimer::timeout, &device, std::move(serve));
  timer.release()->start(kServeEvery);
}

class QtSpeaker : public Speaker {
 public:
  ~QtSpeaker() override {
    if (thread_.wasUsed()) thread_.run([this] { sink_.reset(); });
  }

  void play(Voice voice) override {
    mixer_.play(std::move(voice));
    thread_.post([this, device = QMediaDevices::defaultAudioOutput()] { open(device); });
  }
  void stop(const SoundReader& sound) override { mixer_.stop(sound); }

 private:
  void open(const QAudioDevice& device) {
    idle_.setRemainingTime(kSpeakerLinger);
    if (sink_) return;
    if (device.isNull()) return mixer_.stopAll();
    sink_ = std::make_unique<QAudioSink>(device, monoFormat());
    sink_->setBufferSize(monoFormat().bytesForDuration(kSpeakerBuffer));
    stream_ = sink_->start();
    keepServing(*sink_, [this] { serve(); });
  }

  void serve() {
    if (!sink_) return;
    if (!stream_ || sink_->state() == QAudio::StoppedState) {
      mixer_.stopAll();
      return close();
    }
    if (!mixer_.isSilent()) {
      idle_.setRemainingTime(kSpeakerLinger);
    } else if (idle_.hasExpired()) {
      return close();
    }
    if (unwritten_.isEmpty()) mixMore(sink_->bytesFree() / sizeof(Sample));
    // A device may take less than it offered room for.
    while (!unwritten_.isEmpty()) {
      const qint64 written = stream_->write(unwritten_);
      if (written <= 0) break;
      unwritten_.remove(0, written);
    }
  }

  void mixMore(std::size_t count) {
    std::vector<float> samples(count);
    mixer_.mix(samples);
    for (const float sample : samples) {
      const auto value = static_cast<Sample>(sample * std::numeric_limits<Sample>::max());
      unwritten_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
  }

  void close() {
    stream_ = nullptr;
    unwritten_.clear();
    sink_->findChild<QTimer*>(kServingTimer)->stop();
    sink_.release()->deleteLater();  // its own timer is calling
  }

  Mixer mixer_;
  // These four belong to the thread.
  std::unique_ptr<QAudioSink> sink_;
  QIODevice* stream_ = nullptr;
  QByteArray unwritten_;
  QDeadlineTimer idle_;
  DeviceThread thread_;
};

class QtMicrophone : public Microphone {
 public:
  ~QtMicrophone() override {
    if (thread_.wasUsed()) thread_.run([this] { source_.reset(); });
  }

  std::optional<int> open() override {
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) return std::nullopt;
    format_ = device.isFormatSupported(monoFormat()) ? monoFormat() : device.preferredFormat();
    bool listening = false;
    thread_.run([&] { listening = start(device); });
    return listening ? std::optional(format_.sampleRate()) : std::nullopt;
  }

  std::vector<float> read() override {
    const std::scoped_lock lock(mutex_);
    return std::exchange(heard_, {});
  }

  std::vector<float> close() override {
    thread_.run([this] { finish(); });
    return read();
  }

 private:
  bool start(const QAudioDevice& device) {
    source_ = std::make_unique<QAudioSource>(device, format_);
    stream_ = source_->start();
    if (!stream_ || source_->error() != QAudio::NoError) {
      source_.reset();
      return false;
    }
    frames_ = 0;
    unread_.clear();
    listening_.start();
    keepServing(*source_, [this] { serve(); });
    return true;
  }

  void serve() {
    if (!source_ || source_->state() == QAudio::StoppedState) return;
    unread_ += stream_->read(format_.bytesForDuration(kMicrophoneBuffer));
    const int frames = format_.framesForBytes(unread_.size());
    const std::scoped_lock lock(mutex_);
    for (int frame = 0; frame < frames; ++frame) {
      float sum = 0;
      for (int channel = 0; channel < format_.channelCount(); ++channel) {
        sum += format_.normalizedSampleValue(unread_.constData() + format_.bytesForFrames(frame) +
                                             channel * format_.bytesPerSample());
      }
      heard_.push_back(sum / format_.channelCount());
    }
    unread_.remove(0, format_.bytesForFrames(frames));
    frames_ += frames;
  }

  // The last word is still on its way through the system's buffers.
  void finish() {
    if (!source_) return;
    const qint64 spoken = listening_.elapsed() * format_.sampleRate() / 1000;
    const QDeadlineTimer deadline(kLongestWaitForTail);
    for (serve(); frames_ < spoken && !deadline.hasExpired(); serve()) QThread::msleep(kServeEvery);
    source_.reset();
  }

  QAudioFormat format_;
  std::mutex mutex_;
  std::vector<float> heard_;
  // These five belong to the thread.
  std::unique_ptr<QAudioSource> source_;
  QIODevice* stream_ = nullptr;
  QByteArray unread_;
  qint64 frames_ = 0;
  QElapsedTimer listening_;
  DeviceThread thread_;
};

std::unique_ptr<Speaker> newSpeaker() { return std::make_unique<QtSpeaker>(); }
std::unique_ptr<Microphone> newMicrophone() { return std::make_unique<QtMicrophone>(); }

}  // namespace

extern "C" const AudioModule voxiroAudioModule{newSpeaker, newMicrophone};

}  // namespace vx::qt
