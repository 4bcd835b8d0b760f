// The outlines of Material Icons and Font Awesome glyphs, by name.
#pragma once

#include <QPainterPath>
#include <QRawFont>
#include <memory>
#include <optional>
#include <string>

#include "platform/qt/mapped_file.h"

namespace vx::qt {

class IconFonts {
 public:
  // "thumb_up" or "fa-twitter", centred on the origin in a box of side 1.
  std::optional<QPainterPath> outline(const std::string& name);
  // Opens both fonts now rather than at their first glyphs.
  void open();

 private:
  // A font and the style sheet that names its characters, both mapped at first use, so that only
  // the pages that are looked at take memory.
  struct Font {
    const char* fontFile;
    const char* namesFile;
    bool opened = false;
    std::shared_ptr<const MappedFile> fontMap;
    std::shared_ptr<const MappedFile> namesMap;
    QRawFont glyphs;
    QByteArray names;

    void open();
    // The glyph whose hexadecimal code follows `prefix` in the style sheet.
    std::optional<QPainterPath> outlineAfter(const std::string& prefix);
  };

  Font material_{
      "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
      "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss"};
  Font awesome_{"/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf",
                "/usr/share/fonts-font-awesome/scss/_variables.scss"};
};

}  // namespace vx::qt
