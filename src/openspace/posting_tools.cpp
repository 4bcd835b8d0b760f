#include "openspace/posting_tools.h"

#include "contracts/stamps.h"
#include "contracts/users.h"
#include "core/session.h"
#include "recording/rec_button.h"
#include "recording/text_voice.h"
#include "ui/btn.h"
#include "ui/screen_helpers.h"

namespace vx::openspace {
namespace {

constexpr double kBarRise = 122;  // of the bar's top, above the screen's bottom
constexpr double kToolRise = 66;  // of the tools' centres
constexpr Size kToolHitSize{104, 104};

}  // namespace

// Each filter leaves in reach just the tools that its step can use.
PostingFilters addPostingTools(App& app, const Group& room, PostingToolsOptions options) {
  const auto addTool = [&](const char* image, double x, Action action) {
    const Point center(x, app.H - kToolRise);
    if (options.registeredOnly) {
      action = [&app, action = std::move(action)] { core::guestPermission(app, action); };
    }
    ui::newPushImage(app, {.group = room,
                           .image = image,
                           .focus = center,
                           .filter = Rect::around(center, kToolHitSize),
                           .action = std::move(action)});
  };
  PostingFilters filters;
  filters.reply = ui::createBlackFilter(room, app.screen()).hidden();
  room.newImage("Images/contributionBackGroundShort.png")
      .at(Anchor::topLeft, {20, app.H - kBarRise})
      .swallowInput();
  addTool("Images/stampBtn.png", 322, [&app] {
    app.get<contracts::Users>().closeMiniUserPage();
    app.get<contracts::Stamps>().open();
  });
  filters.setVoice = ui::createBlackFilter(room, app.screen()).hidden();
  addTool("Images/textVoiceBtn.png", 212, [&app] { app.get<recording::TextVoice>().create(); });

  auto& recButton = app.get<recording::RecButton>();
  recButton.set();
  recButton.create(room).setPosition({6, app.H - 142});
  return filters;
}

}  // namespace vx::openspace
