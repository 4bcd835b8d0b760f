// "Controller.mangaUpload": the flip-book composer. Each page is a picked picture with a voice
// recorded over it in the dubbing scene; the finished book is posted with tags and a comment.
// Given the `mid` of a flip-book post, it lists that book's pages to be dubbed one by one.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "contracts/app.h"
#include "contracts/timeline.h"
#include "core/back_library.h"
#include "platform/display/scroll_view.h"
#include "playback/manga_upload_cell.h"
#include "recording/manga_model.h"
#include "ui/page_view.h"

namespace vx::playback {

class MangaUpload : public Scene {
 public:
  static constexpr auto kName = "Controller.mangaUpload";

  explicit MangaUpload(App& app) : app_(app) {}

  void willEnterScene(const Json& params) override;
  void exitScene() override;

 private:
  bool afreco() const { return static_cast<bool>(parent_mid_); }
  void create();
  void showContents(const recording::MangaPages& pages);
  void showNoContents();
  void hideNoContents() { noImage_.removeSelf(); }
  void hideUpload();
  void upload();
  void rowTapped(const std::string& value, const MangaPageRecord& page);
  void closingPost(const contracts::Timeline::PostDetails& details);
  void leave() const;

  App& app_;
  std::string id_;
  PostId parent_mid_;
  std::shared_ptr<recording::PendingManga> model_;
  ui::PageView page_;
  Group post_;
  Group upload_;
  Group noImage_;
  Group loading_;
  Group contents_;
  ScrollView scrollView_;
  std::map<int, Ref<MangaUploadCell>> cell_;
  bool uploadHidden_ = false;
  core::BackEntry back_;
};

}  // namespace vx::playback
