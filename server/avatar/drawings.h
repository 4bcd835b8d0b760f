// The avatar drawings as pictures. All of them share one coordinate system, whose origin is the
// head picture's top-left corner; a drawing's viewBox is its place on the figure.
#pragma once

#include <string>

#include "server/avatar/catalogue.h"
#include "server/avatar/look.h"
#include "server/media/media_store.h"
#include "server/media/picture.h"

namespace server {

// A part as the app fetches it. The app shows it at twice this size.
struct PartPicture {
  std::string path;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Renders the part into the store, unless it is already there.
PartPicture storePart(const MediaStore& media, const AvatarPart& part);

// The size of the editors' thumbnails, which the app shows at half of it.
inline constexpr PixelSize kThumbnailSize{318, 332};

// A part's thumbnail for the editors' grid, drawn with as much of a figure as shows how it is
// worn, and rendered into the store unless it is already there. Answers its path.
std::string storeThumbnail(const MediaStore& media, const CataloguePart& part);

// The head and shoulders on a plain background, as the bytes of a square PNG.
std::string renderPortrait(const Look& look, Rgb background);

}  // namespace server
