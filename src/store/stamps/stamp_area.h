// Posting a stamp or a picture from whichever page is on show: joins the panel, the preview and
// the picture cards to the post pipeline.
#pragma once

#include "contracts/stamps.h"
#include "platform/device.h"
#include "recording/post_option.h"
#include "store/stamps/stamp_model.h"
#include "ui/sheet.h"

namespace vx::store {

class StampArea : public contracts::Stamps {
 public:
  explicit StampArea(App& app);

  void open() override;
  void close() override;
  void closeSetVoice() override;
  void openCameraMenu() override;
  void genreDownload() override { model_.genreDownload(); }
  // Does nothing: the stamp tab keeps no state that a page could set back.
  void setDefault() const {}

  void createCameraGroup();
  void createVideoGroup();
  // Saves a picture from the album as the post's picture, without showing its card.
  void showManga(const Action& done = {});
  // Posts `option` with the tags and the comment that the details sheet collects.
  void addCommentPage(const recording::PostOption& option);

 private:
  void showPreview(const StampRecord& stamp);
  void postStamp(const StampRecord& stamp);
  void raiseBubble() const;
  void pick(MediaSource source);
  void postPicture();
  // A post of that kind to the page on show.
  recording::PostOption optionFor(recording::PostKind type) const;
  Action afterMenu(Action action) const;

  App& app_;
  StampModel& model_;
  ui::Sheet panel_;
  ui::Sheet preview_;
  ui::Sheet card_;
  ui::Sheet prompt_;
  Scope page_;  // owns the menus and the picks, until the page is left
};

}  // namespace vx::store
