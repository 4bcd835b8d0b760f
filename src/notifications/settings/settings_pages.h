// The settings hub and the small settings pages that it opens: social accounts, microphone, and
// the interests, which only a server's layout opens.
#pragma once

#include "account/genre_setting_view.h"
#include "contracts/app.h"
#include "contracts/sharing.h"
#include "core/back_library.h"

namespace vx::notifications {

inline constexpr auto kSettingManagePage = "leftMenu_lib.settingManagePage";
inline constexpr auto kSocialSettingPage = "leftMenu_lib.socialSettingPage";
inline constexpr auto kRecordSettingPage = "leftMenu_lib.recordSettingPage";
inline constexpr auto kGenreSettingPage = "leftMenu_lib.genreSettingPage";

// Seven rows, each of which opens a page or an editor. It stores and sends nothing itself.
class SettingManagePage : public Scene {
 public:
  explicit SettingManagePage(App& app) : app_(app) {}

  void createScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;

 private:
  App& app_;
  core::BackEntry back_;
};

// Facebook and Twitter, each a toggle that shows the connection as the account has it.
class SocialSettingPage : public Scene {
 public:
  explicit SocialSettingPage(App& app) : app_(app) {}

  void createScene(const Json& params) override;
  void enterScene(const Json& params) override;

 private:
  void drawToggle(Sns sns);

  App& app_;
  Group toggles_[2];
};

// The microphone mode; the record buttons follow it when the page is left.
class RecordSettingPage : public Scene {
 public:
  explicit RecordSettingPage(App& app) : app_(app) {}

  void createScene(const Json& params) override;
  void enterScene(const Json& params) override;

 private:
  App& app_;
};

// The interests grid, saved when the page is left once the stored choice has come.
class GenreSettingPage : public Scene {
 public:
  explicit GenreSettingPage(App& app) : app_(app) {}

  void createScene(const Json& params) override;
  void enterScene(const Json& params) override;

 private:
  App& app_;
  Ref<account::GenreSettingView> grid_;
};

}  // namespace vx::notifications
