// The page of push notifications: a master switch, a daytime-only switch and four groups of
// switches. Every tap, and leaving, saves all flags.
#pragma once

#include <vector>

#include "contracts/app.h"
#include "notifications/settings/push_setting_model.h"
#include "ui/page_view.h"

namespace vx::notifications {

inline constexpr auto kPushSettingPage = "leftMenu_lib.pushSettingPage";

class PushSettingPage : public Scene {
 public:
  explicit PushSettingPage(App& app) : app_(app) {}

  void createScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;

 private:
  struct Row {
    const char* key;
    Group group;
    Image check;
    Text label;
  };
  struct Section {
    Group group;
    std::vector<Row> rows;  // the head first
  };

  // Only flags that came from the file or the server are ever shown, and so saved.
  void show(const PushSettingRecord& settings);
  void addSection(const Group& content, std::vector<const char*> keys);
  void tapped(Row& row);
  void layOut(bool animated);
  void cover(bool animated);
  void refresh(const Row& row) const;

  App& app_;
  ui::PageView page_;
  std::optional<PushSettingRecord> settings_;
  std::vector<Section> sections_;
  Group rows_;
  Group cover_;
};

}  // namespace vx::notifications
