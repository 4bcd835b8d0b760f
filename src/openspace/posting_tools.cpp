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
constexpr double kToolSize = 84;  // of the stamp's and the text voice's pictures
constexpr Size kToolHitSize{104, 104};
constexpr double kRecorderSize = 140;

}  // namespace

PostingToolsOptions roomToolsBar(App& app) {
  const double top = app.H - kBarRise + 14;
  return {.places = {.stamp = {280, top}, .textVoice = {170, top}, .recorder = {6, app.H - 142}}};
}

PostingFilters addPostingTools(App& app, const Group& room) {
  return addPostingTools(app, room, roomToolsBar(app));
}

// Each filter leaves in reach just the tools that its step can use.
PostingFilters addPostingTools(App& app, const Group& room, PostingToolsOptions options) {
  const auto addTool = [&](const char* image, Point corner, Action action) {
    const Point center = corner + Point(kToolSize / 2, kToolSize / 2);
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
  if (options.bar) {
    room.newImage("Images/contributionBackGroundShort.png")
        .at(Anchor::topLeft, {20, app.H - kBarRise})
        .swallowInput();
  }
  addTool(options.stampImage, options.places.stamp, [&app] {
    app.get<contracts::Users>().closeMiniUserPage();
    app.get<contracts::Stamps>().open();
  });
  filters.setVoice = ui::createBlackFilter(room, app.screen()).hidden();
  addTool(options.textVoiceImage, options.places.textVoice,
          [&app] { app.get<recording::TextVoice>().create(); });

  auto& recButton = app.get<recording::RecButton>();
  recButton.set();
  if (options.recorderCatcher) {
    const Point corner = options.places.recorder;
    room.newHitArea({corner.x, corner.y, kRecorderSize, kRecorderSize}).swallowInput();
  }
  recButton.create(room).setPosition(options.places.recorder);
  return filters;
}

}  // namespace vx::openspace
