#include "store/stamps/picture_cards.h"

#include <algorithm>
#include <cmath>

#include "contracts/postcells.h"
#include "core/back_library.h"
#include "core/translations.h"
#include "platform/display/graphics.h"
#include "recording/post_comment.h"
#include "ui/btn.h"
#include "ui/response_popup.h"
#include "ui/screen_helpers.h"
#include "ui/vxpopup.h"

namespace vx::store {
namespace {

constexpr Rect kCard = Rect::around({W / 2, 395}, {540, 630});
constexpr Rect kCardPicture = Rect::around({W / 2, 280}, {500, 340});
constexpr Rect kAddSound{90, 478, 460, 62};
constexpr Rect kNoSound{90, 553, 460, 62};
constexpr Rect kCardCancel{90, 629, 460, 62};

constexpr Rect kPrompt = Rect::around({W / 2, 300}, {540, 480});
constexpr Rect kRestingPicture = Rect::around({W / 2, 280}, {500, 330});
constexpr Rect kRecordingPicture = Rect::around({W / 2, 230}, {500, 230});
constexpr Point kPromptText{W / 2, 90};
constexpr Rect kPromptCancel{70, 460, 500, 62};

void addBox(App& app, const Group& group, Rect frame) {
  ui::vxpopup::create(app, {.group = group, .size = frame.size(), .position = frame.center()});
}

Image addPicture(const Group& group, Rect room) {
  const Image picture = group.newImage(recording::kPictureFile, Dir::temporary).at(room.center());
  ui::scaleToFit(room.size(), picture);
  return picture;
}

// White 28-point text on a coloured bar.
void addButton(App& app, const Group& group, const char* key, Rect frame, Color color,
               Action action) {
  ui::newRect(app, {.group = group,
                    .str = core::tr(app, key),
                    .frame = frame,
                    .rounded = frame.height / 2,
                    .color = color,
                    .fontSize = 28,
                    .fontColor = kWhite,
                    .action = std::move(action)});
}

constexpr Color kCancelColor = Color::grey(175);

// The recording tools and the reply box act differently while a picture is on show.
void raisePicVoice(App& app, const Lifetime& shown) {
  app.G.picVoice = true;
  shown.onEnd(app.lifetime().guard([&app] { app.G.picVoice = false; }));
}

// The page's own filters dim it, because they leave its recording tools in reach. They go with
// the prompt, however it ends.
void dimPage(App& app, const Lifetime& shown) {
  SharedState& G = app.G;
  const DisplayObject filter = G.setVoiceFilter();
  filter.setVisible(true);
  if (G.nowPage == "home") G.filter_bar.setVisible(true);
  shown.onEnd(app.lifetime().guard([filter] { filter.setVisible(false); }));
}

}  // namespace

ui::Sheet showPictureCard(App& app, const PictureCardOptions& options) {
  auto& pipeline = app.get<recording::PostComment>();
  const ui::Sheet card(
      app, {.filter = Color::grey(0, 220), .onClose = [&pipeline] { pipeline.voicePic = false; }});
  raisePicVoice(app, card.lifetime());

  const Group group = card.group();
  const auto choice = [&card](const Action& action) {
    return card.lifetime().guard([card, action] {
      card.close();
      action();
    });
  };
  addBox(app, group, kCard);
  addPicture(group, kCardPicture);
  addButton(app, group, "AddSound", kAddSound, ui::kGreen, choice(options.onAddSound));
  addButton(app, group, "NoSound", kNoSound, ui::kBlue, choice(options.onNoSound));
  addButton(app, group, "Cancel", kCardCancel, kCancelColor, card.closer());
  return card;
}

ui::Sheet setVoice(App& app, const Action& closeSetVoice) {
  const ui::Sheet prompt(app, {.filter = std::nullopt, .backEntry = false});
  auto& pipeline = app.get<recording::PostComment>();
  pipeline.voicePic = true;
  raisePicVoice(app, prompt.lifetime());
  dimPage(app, prompt.lifetime());
  app.G.recEndAction.add(prompt.lifetime(), closeSetVoice);
  auto& back = app.get<core::BackLibrary>();
  back.save(prompt.lifetime(), [&app, &pipeline, closeSetVoice] {
    pipeline.voicePic = false;
    closeSetVoice();
    auto& cells = app.get<contracts::Postcells>();
    if (const Group reply = cells.replyGroup()) {
      reply.setVisible(true);
      cells.cancelBtnVisible(true);
    }
  });

  const Group group = prompt.group();
  app.G.setVoiceGroup = group.parent();  // the layer that a recording brings to the front
  addBox(app, group, kPrompt);
  app.G.coverLargePic2 = addPicture(group, kRecordingPicture).faded(0);
  app.G.coverLargePic = addPicture(group, kRestingPicture);
  group.newText({.text = core::tr(app, "PleaseRecordVoice"), .size = 24, .color = ui::kTextColor})
      .at(kPromptText);
  addButton(app, group, "Cancel", kPromptCancel, kCancelColor, [&back] { back.action(); });
  return prompt;
}

}  // namespace vx::store
