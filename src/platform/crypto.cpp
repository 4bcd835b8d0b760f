#include "platform/crypto.h"

#include <array>
#include <random>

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

}  // namespace

std::string sha1(std::string_view bytes) { return digest(bytes, EVP_sha1()); }
std::string sha256(std::string_view bytes) { return digest(bytes, EVP_sha256()); }

std::string newUuid() {
  const auto hex = [](int count) { return randomText(count, kHexDigits); };
  return hex(8) + "-" + hex(4) + "-4" + hex(3) + "-" + randomText(1, "89ab") + hex(3) + "-" +
         hex(12);
}

std::string randomText(int count, std::string_view alphabet) {
  std::string text;
  if (alphabet.empty()) return text;
  std::random_device entropy;
  std::uniform_int_distribution<std::size_t> index(0, alphabet.size() - 1);
  for (int i = 0; i < count; ++i) text += alphabet[index(entropy)];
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
