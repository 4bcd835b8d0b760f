#include "discovery/portal_section.h"

#include "core/downloads.h"
#include "core/translations.h"
#include "playback/playlist_list_model.h"
#include "timeline/timeline_model.h"
#include "ui/palette.h"

namespace vx::discovery {
namespace {

constexpr double kHeaderHeight = 70;
constexpr double kHeaderTextSize = 28;
constexpr double kPictureWidth = 196;
constexpr double kPicturesTop = 90;
constexpr std::array kPictureLefts{10.0, 220.0, 430.0};
constexpr double kTitleSize = 22;
constexpr double kTitleGap = 8;

}  // namespace

PortalSection::PortalSection(App& app, PortalSectionOptions options)
    : app_(app), options_(options), scope_(app.lifetime()) {
  using Contents = PortalSectionOptions::Contents;
  if (options_.contents == Contents::playlists) {
    app.runtime().addEventListener<playback::PlaylistListEvent>(
        scope_, [this](const playback::PlaylistListEvent& event) { eventHundler(event); });
  } else if (options_.contents == Contents::illusts) {
    app.get<timeline::TimelineModel>().addEventListener<timeline::GetIllustEvent>(
        scope_, [this](const timeline::GetIllustEvent& event) { eventHundler(event); });
  }
}

void PortalSection::eventHundler(const playback::PlaylistListEvent& event) {
  std::vector<PortalPicture> list;
  for (const auto& playlist : event.data)
    list.push_back({playlist.bgi, playlist.title.value_or("")});
  setConetns(list);
}

void PortalSection::eventHundler(const timeline::GetIllustEvent& event) {
  std::vector<PortalPicture> list;
  for (const Json& item : event.data.items()) list.push_back({item["bgi"].textOr(), {}});
  setConetns(list);
}

Group PortalSection::show(const Group& parent) {
  group_.removeSelf();
  group_ = parent.newGroup();
  group_.newRect({0, 0, W, options_.bandHeight});
  group_.newRect({0, 0, W, kHeaderHeight}, ui::kBackground);
  const double middle = kHeaderHeight / 2;
  group_
      .newText({.text = core::tr(app_, options_.titleKey),
                .size = kHeaderTextSize,
                .color = ui::kTextColor,
                .bold = true})
      .at(Anchor::centerLeft, {20, middle});
  group_
      .newText({.text = core::tr(app_, "PortalMore"),
                .size = kHeaderTextSize,
                .color = ui::kSubTextColor})
      .at(Anchor::centerRight, {W - 20, middle});
  contentsArea_ = group_.newGroup();
  return group_;
}

void PortalSection::setConetns(const std::vector<PortalPicture>& list) {
  if (!group_.isOnScreen()) return;
  contentsArea_.removeChildren();
  for (std::size_t i = 0; i < std::min(list.size(), kPictureLefts.size()); ++i) {
    const Point corner{kPictureLefts[i], kPicturesTop};
    const PortalPicture& item = list[i];
    const Group slot = contentsArea_.newGroup();
    app_.get<core::Downloads>().checkDownload(
        slot.lifetime(), item.bgi, [slot, corner, title = item.title](const core::Download& file) {
          if (!file.ok) return;
          const Image picture = slot.newImage(file.name, file.dir);
          picture.setSize({kPictureWidth, picture.height() * kPictureWidth / picture.width()});
          picture.at(Anchor::topLeft, corner);
          if (title.empty()) return;
          slot.newText({.text = title,
                        .size = kTitleSize,
                        .color = ui::kTextColor,
                        .bold = true,
                        .width = kPictureWidth})
              .at(Anchor::topLeft, {corner.x, corner.y + picture.height() + kTitleGap});
        });
  }
}

}  // namespace vx::discovery
