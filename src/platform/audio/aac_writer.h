// Encodes mono sound, as it comes, into an m4a file.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace vx {

class AacWriter {
 public:
  AacWriter(int inputRate, int fileRate);
  ~AacWriter();

  void write(std::span<const float> samples);
  // The bytes of the whole file; nothing when it could not be encoded.
  std::optional<std::string> finish();

 private:
  class Encoder;
  std::unique_ptr<Encoder> encoder_;
};

}  // namespace vx
