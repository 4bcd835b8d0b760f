// Random names and tokens, digests and password hashes.
#pragma once

#include <string>
#include <string_view>

namespace server {

// `bytes` unguessable bytes as lower-case hexadecimal digits.
std::string randomHex(std::size_t bytes);

std::string sha256Hex(std::string_view data);

// A salted scrypt hash, with its salt in front.
std::string hashPassword(std::string_view password);
bool passwordMatches(std::string_view password, std::string_view hash);

}  // namespace server
