#include "server/util/crypto.h"

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace server {
namespace {

constexpr std::size_t kSaltBytes = 16;
constexpr std::uint64_t kScryptCost = 1 << 15;
constexpr std::uint64_t kScryptBlockSize = 8;
constexpr std::uint64_t kScryptMemory = 64 << 20;

using Digest = std::array<unsigned char, 32>;

void check(int result) {
  if (result != 1) throw std::runtime_error("OpenSSL failed");
}

std::string toHex(std::span<const unsigned char> bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  for (const unsigned char byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
  return text;
}

std::string scrypt(std::string_view password, const std::string& salt) {
  Digest key;
  check(EVP_PBE_scrypt(password.data(), password.size(),
                       reinterpret_cast<const unsigned char*>(salt.data()), salt.size(),
                       kScryptCost, kScryptBlockSize, 1, kScryptMemory, key.data(), key.size()));
  return salt + "$" + toHex(key);
}

}  // namespace

std::string randomHex(std::size_t bytes) {
  std::vector<unsigned char> random(bytes);
  check(RAND_bytes(random.data(), static_cast<int>(bytes)));
  return toHex(random);
}

std::string sha256Hex(std::string_view data) {
  Digest digest;
  check(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_sha256(), nullptr));
  return toHex(digest);
}

std::string hashPassword(std::string_view password) {
  return scrypt(password, randomHex(kSaltBytes));
}

bool passwordMatches(std::string_view password, std::string_view hash) {
  const std::string other = scrypt(password, std::string(hash.substr(0, hash.find('$'))));
  return other.size() == hash.size() && CRYPTO_memcmp(other.data(), hash.data(), hash.size()) == 0;
}

}  // namespace server
