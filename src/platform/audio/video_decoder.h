// Decodes the pictures of a video file on a thread of its own, a few frames ahead of the one that
// shows. The event thread takes them as their time comes; the sound is left to the mixer.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vx {

// Four bytes to a pixel, blue, green, red and an opaque alpha, row after row.
struct VideoFrame {
  double time = 0;  // seconds from the start
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

class VideoDecoder {
 public:
  static constexpr std::size_t kPlayingAhead = 4;

  // Frames come out scaled to fit inside `width` x `height` pixels, in the picture's own shape.
  // It decodes `ahead` frames before they are taken: one will do for a look at the first.
  VideoDecoder(std::string path, int width, int height, std::size_t ahead = kPlayingAhead);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  enum class State { opening, ready, failed };
  State state() const;
  // Known once ready; 0 before.
  double duration() const;

  // The latest frame due at `time`, with those before it dropped. `orNext` also takes the first
  // frame still to come when none is due. `wait` blocks until the decoding has caught up with
  // `time`: for a clock that is driven by hand.
  std::optional<VideoFrame> take(double time, bool orNext, bool wait);
  // Decodes from the frame that shows at `time`.
  void seek(double time);
  void setAhead(std::size_t ahead);
  // Every frame has been taken, and none follows.
  bool isDrained() const;

 private:
  struct Stream;
  void run(std::string path);
  bool settledLocked() const;

  const int width_;
  const int height_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t ahead_;
  State state_ = State::opening;
  double duration_ = 0;
  std::deque<VideoFrame> frames_;
  bool endOfStream_ = false;
  std::optional<double> seekTo_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace vx
