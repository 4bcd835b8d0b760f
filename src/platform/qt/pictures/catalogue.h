// The app's own pictures, by name: the entries of assets/json/pictures/ and the SVG files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/json.h"
#include "platform/qt/paint/drawable.h"
#include "platform/qt/pictures/icon_fonts.h"
#include "platform/read_ahead.h"

namespace vx {
class Log;
}

namespace vx::qt {

class Catalogue {
 public:
  using Translate = std::function<std::string(std::string_view key)>;
  static constexpr std::string_view kFolder = "json/pictures";

  // Starts reading the entries on a thread of its own.
  Catalogue(const Files& files, const Log& log);

  // Null for an unknown name. A mistake in the entry is logged as an error.
  std::shared_ptr<const QtBitmap> picture(std::string_view name, const Translate& translate);

 private:
  class Reader;

  using Entries = std::map<std::string, std::string, std::less<>>;
  struct Reading {
    Entries entries;
    std::vector<std::string> errors;
  };
  static Reading read(const Files& files);
  // Waits for the reading the first time.
  const Entries& entries();

  // The entry of that name, or one for the SVG file that stands in for it.
  Json entryNamed(std::string_view name);

  const Files& files_;
  const Log& log_;
  IconFonts icons_;
  // Each entry as its text, parsed when its picture is first asked for: a parsed tree of all of
  // them would take several times the memory.
  ReadAhead<Reading> reading_;
  // A picture that nothing shows any more is read again when it is asked for, so that what is
  // drawn of it can leave the cache of rasters with the screens that showed it.
  std::map<std::string, std::weak_ptr<const QtBitmap>, std::less<>> pictures_;
  std::size_t sweepAt_ = 0;
};

}  // namespace vx::qt
