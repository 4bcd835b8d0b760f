// The digest library's functions, bound at their first call. Linked the usual way, it would be
// loaded and relocated at every start, some 1.4 MiB and a millisecond, although home takes no
// digest. Inside our namespace these names hide the library's own.
#pragma once

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "platform/loaded_function.h"

namespace vx {
namespace openssl {

// Loads the library if need be. Throws when it, or the function, is not there.
void* addressOf(const char* function);

}  // namespace openssl

#define VX_OPENSSL(name) VX_LOADED_FUNCTION(openssl::addressOf, name)
VX_OPENSSL(EVP_Digest);
VX_OPENSSL(EVP_EncodeBlock);
VX_OPENSSL(EVP_sha1);
VX_OPENSSL(EVP_sha256);
VX_OPENSSL(HMAC);
#undef VX_OPENSSL

}  // namespace vx
