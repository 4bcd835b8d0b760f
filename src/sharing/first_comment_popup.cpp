#include "sharing/first_comment_popup.h"

#include "sharing/share_controls.h"
#include "sharing/share_model.h"
#include "sharing/share_text.h"
#include "ui/btn.h"
#include "ui/palette.h"
#include "ui/screen_helpers.h"

namespace vx::sharing {
namespace {

constexpr char kType[] = "first_login";

}  // namespace

void FirstCommentPopup::open() {
  sheet_.remove();
  sheet_ = ui::Sheet(app_, {.filter = Color::grey(0, 210),
                            .onClose = [&app = app_] { app.stage().dismissKeyboard(); }});
  const Group group = sheet_.group().named("firstCommentPopup");
  const Image picture =
      group.newImage("Images/background/loginPush.jpg").at(Anchor::center, app_.screen().center());
  picture.onTap([this] { app_.stage().dismissKeyboard(); });
  const Rect card = picture.bounds();
  ui::newPushImage(app_, {.group = group,
                          .image = "Images/Btn/popupCloseBtn.png",
                          .focus = Point{card.right() - 46, card.y + 46},
                          .action = sheet_.closer()});

  const std::string text = app_.get<ShareModel>().createDefaultCommet({.type = kType}).value_or("");
  // The picture has the writing area; the box itself has no background.
  const Rect frame{card.x + 36, card.y + 290, card.width - 72, 210};
  const Counter counter(app_, group, {frame.right() - 8, frame.bottom() + 6}, text);
  box_ = newTextBox(group, {.frame = frame.grown(-14),
                            .text = text,
                            .textColor = ui::kTextColor,
                            .listener = [this, counter](const TextFieldEvent& event) {
                              counter.show(event.text);
                              using Phase = TextFieldEvent::Phase;
                              if (event.phase == Phase::ended || event.phase == Phase::submitted) {
                                app_.stage().dismissKeyboard();
                              }
                            }});
  ui::removeWith(sheet_.lifetime(), box_);

  newTwitterButton(app_, {.group = group,
                          .y = card.bottom() - 84,
                          .connectImage = "Images/Btn/twitterConnectBtnOnPopup.jpg",
                          .postImage = "Images/Btn/twitterShareBtn.jpg",
                          .post = [this] { post(); }});
}

void FirstCommentPopup::post() const {
  app_.stage().dismissKeyboard();
  const std::string text = box_.text();
  if (!sheet_ || !fitsLimit(text)) return;
  sheet_.close();
  app_.get<ShareModel>().post({.type = kType, .comment = text, .twitter = true});
}

}  // namespace vx::sharing
