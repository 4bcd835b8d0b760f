// The screen on which the user dresses the own avatar: the figure, a row of category tabs, a paged
// grid of the owned parts and, for hair, the colour palette. One view serves both editors.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "avatar/avatar.h"
#include "avatar/editor/avatar_parts_model.h"
#include "core/back_library.h"
#include "ui/sheet.h"

namespace vx::avatar {

// What the two editors differ in.
struct EditorOptions {
  std::string type;  // "face" or "fashion"
  const std::vector<AvatarCategoryRecord>* category = nullptr;
  double scale = 0.5;
  Point position;                     // of the figure's bottom centre
  std::string upper, lower;           // the backgrounds
  std::optional<double> upperBottom;  // where the upper one ends, when it is not the screen's end
};

// The view module: its flags and events, one for the whole app.
struct AvatarEditModule : EventDispatcher {
  // From a save's start until its editor has taken in the new figure. It ends by itself with what
  // it waits for: the save's answers, then the editor's figure, or the editor when it goes first.
  Lifetime saving;
  ui::Sheet tutorialPopupGroup;
};
struct SaveTapEvent {
  static constexpr auto name = "avatarEdit_view-tap-saveBtn";
};
struct ShopTapEvent {
  static constexpr auto name = "avatarEdit_view-tapShopBtn";
};
struct TutorialYesEvent {
  static constexpr auto name = "avatarEdit_view-tutorialPopupGroupYesBtn";
};

class AvatarEditView {
 public:
  AvatarEditView(App& app, EditorOptions options);

  // Builds the screen in `parent`.
  Group create(const Group& parent);
  void destroy() const { group_.removeSelf(); }

  // Leaving: the editor's one back entry runs this, and so does the back button outside the
  // tutorial's confirm.
  void back();
  void saveBtn();
  // The new figure that this editor waits for, while it does.
  const Lifetime& figureAwaited() const { return figureAwaited_; }
  // Leaves the editor, on to the tutorial's next step where there is one.
  void callTutorial();
  void tapShopBtn();
  bool isSaved() const { return isSaved_; }

  static void showTutorialPopupGroup(App& app);
  static void closeTutorialPopupGroup(App& app);

 private:
  struct Cell;
  struct Save;

  void focusCategory(std::size_t index);
  void settingData(const std::vector<AvatarPartOfferRecord>& offers);
  void addCell(const std::shared_ptr<std::vector<AvatarPartOfferRecord>>& offers, std::size_t index,
               const std::string& file, const Lifetime& grid);
  void placed();
  void showPage(int page, bool slide);
  void tapPart(const std::shared_ptr<std::vector<AvatarPartOfferRecord>>& offers,
               std::size_t index);
  void showMarks(std::size_t index, bool shown);
  bool checkChangeParts(bool putOn) const;
  void setPartsColor();
  void tapSwatch(std::size_t index);
  void listenForFigure();
  void createdAvatar(const AvatarCreatedEvent& event);
  void avatarRecreate();
  void reset();
  void changed();
  void loading() const;
  void saveEntry();
  void askToLeave(Action leave);
  static void advanceSave(const std::shared_ptr<Save>& save);

  App& app_;
  EditorOptions options_;
  AvatarPartsModel model_;
  Group group_, this_, grid_, row_, dots_, palette_;
  std::vector<Group> tabs_;
  Ref<Avatar> actor_;
  Group holder_, figure_;
  std::shared_ptr<std::vector<AvatarPartOfferRecord>> offers_;
  std::vector<std::pair<Image, Image>> marks_;  // selection background and check, by offer
  std::size_t focus_ = 0;
  std::size_t pending_ = 0;  // cells whose thumbnails are awaited
  int page_ = 0;
  int pages_ = 1;
  bool listLoaded_ = false, figureReady_ = false, redrawAllowed_ = false, resetEnabled_ = true;
  // Whether the build on its way is the one recovery that a failed figure asks for.
  bool recoveryAsked_ = false, figureGivenUp_ = false;
  bool halfSize_ = false;
  bool isSaved_ = true;
  core::BackEntry entry_;
  Lifetime figureAwaited_;  // ends when the figure on its way arrives, fails or is given up
  Scope parts_, gridScope_, figureScope_, colors_, question_;
};

}  // namespace vx::avatar
