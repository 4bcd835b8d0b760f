#include "platform/crypto.h"

#include <array>
#include <cstdint>
#include <random>

#include <sys/random.h>

#include "platform/openssl_functions.h"

namespace vx {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

std::string digest(std::string_view bytes, const EVP_MD* kind) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> sum{};
  unsigned size = 0;
  EVP_Digest(bytes.data(), bytes.size(), sum.data(), &size, kind, nullptr);
  std::string hex;
  for (unsigned i = 0; i < size; ++i) hex += {kHexDigits[sum[i] / 16], kHexDigits[sum[i] % 16]};
  return hex;
}

void fillRandomly(std::array<std::uint32_t, 16>& words) {
  auto* bytes = reinterpret_cast<char*>(words.data());
  std::size_t filled = 0;
  while (filled < sizeof words) {
    const ssize_t got = getrandom(bytes + filled, sizeof words - filled, 0);
    if (got <= 0) break;
    filled += static_cast<std::size_t>(got);
  }
  if (filled == sizeof words) return;
  std::random_device entropy;
  for (auto& word : words) word = entropy();
}

}  // namespace

std::string sha1(std::string_view bytes) { return digest(bytes, EVP_sha1()); }
std::string sha256(std::string_view bytes) { return digest(bytes, EVP_sha256()); }

std::string newUuid() {
  const auto hex = [](int count) { return randomText(count, kHexDigits); };
  return hex(8) + "-" + hex(4) + "-4" + hex(3) + "-" + randomText(1, "89ab") + hex(3) + "-" +
         hex(12);
}

// From the system's source of randomness, a block at a time: a source opened for each letter took
// 0.1 ms for a multipart form's boundary, and the launch sends seven forms.
std::string randomText(int count, std::string_view alphabet) {
  std::string text;
  if (alphabet.empty() || count <= 0) return text;
  const std::uint64_t size = alphabet.size();
  // A word at or above the last whole multiple of the size is drawn again, so that every letter
  // is as likely.
  const std::uint64_t limit = (std::uint64_t{1} << 32) / size * size;
  std::array<std::uint32_t, 16> words{};
  std::size_t next = words.size();
  while (std::ssize(text) < count) {
    if (next == words.size()) {
      fillRandomly(words);
      next = 0;
    }
    const std::uint32_t word = words[next++];
    if (word < limit) text += alphabet[word % size];
  }
  return text;
}

// SplitMix64, which gives the same run with every standard library.
int Random::between(int low, int high) {
  if (high <= low) return low;
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  bits ^= bits >> 31;
  const std::uint64_t count = std::int64_t{high} - low + 1;
  return static_cast<int>(low + static_cast<std::int64_t>(bits % count));
}

}  // namespace vx
