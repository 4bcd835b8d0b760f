// Decodes a sound file bit by bit, so that the work falls to whichever thread plays it.
#pragma once

#include <memory>
#include <span>
#include <string>

namespace vx {

class SoundReader {
 public:
  // Every sound comes out mono at this rate.
  static constexpr int kRate = 44100;

  // Null unless the file holds AAC, MP3 or plain samples, in an m4a, aac, mp3 or wav frame, or a
  // score of the same name stands in for a missing file. What becomes of the file later does not
  // matter, and nothing in it can name another.
  static std::shared_ptr<SoundReader> open(const std::string& path);

  virtual ~SoundReader() = default;

  // These two may be asked while another thread reads.
  virtual const std::string& path() const = 0;
  virtual double duration() const = 0;  // seconds

  // Answers how many samples it filled in: fewer than asked only at the end.
  virtual std::size_t read(std::span<float> samples) = 0;
  virtual void seek(double seconds) = 0;
};

}  // namespace vx
