#include "platform/openssl_functions.h"

#include <stdexcept>
#include <string>

#include <dlfcn.h>

namespace vx::openssl {

void* addressOf(const char* function) {
  static void* const library =
      dlopen(("libcrypto.so." + std::to_string(OPENSSL_SHLIB_VERSION)).c_str(), RTLD_LAZY);
  void* address = library ? dlsym(library, function) : nullptr;
  if (!address) throw std::runtime_error(std::string("OpenSSL cannot be loaded for ") + function);
  return address;
}

}  // namespace vx::openssl
