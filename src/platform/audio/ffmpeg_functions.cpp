#include "platform/audio/ffmpeg_functions.h"

#include <stdexcept>
#include <string>

#include <dlfcn.h>

namespace vx::ffmpeg {

void* addressOf(const char* function) {
  // A look-up also searches what a library depends on, which for the first is all the rest of
  // FFmpeg but the scaler of pictures.
  static void* const library =
      dlopen("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), RTLD_LAZY);
  static void* const scaler =
      dlopen("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR), RTLD_LAZY);
  void* address = library ? dlsym(library, function) : nullptr;
  if (!address && scaler) address = dlsym(scaler, function);
  if (!address) throw std::runtime_error(std::string("FFmpeg cannot be loaded for ") + function);
  return address;
}

}  // namespace vx::ffmpeg
