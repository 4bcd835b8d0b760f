#include "recording/text_voice.h"

#include "contracts/postcells.h"
#include "core/library.h"
#include "core/services.h"
#include "core/session.h"
#include "core/translations.h"
#include "platform/display/native_views.h"
#include "recording/host_page.h"
#include "recording/post_comment.h"
#include "ui/btn.h"
#include "ui/palette.h"
#include "ui/screen_helpers.h"

namespace vx::recording {
namespace {

constexpr int kMaxCharacters = 140;
constexpr Rect kPanel{15, 80, W - 30, 350};
constexpr double kHeaderY = 126;
constexpr double kFooterY = 402;
constexpr Color kCounterColor = Color::grey(100);

// The text box with its hint, its counter and the line that says why it cannot be posted.
class TextEntry {
 public:
  TextEntry(App& app, const Group& group) : app_(app), group_(group) {
    hint_ = group
                .newText({.text = core::tr(app, "TextVoice_CharactersOrLess"),
                          .size = 22,
                          .color = ui::rgbFunction(4)})
                .at(Anchor::topLeft, {44, 186});
    counter_ = group.newText({.size = 22}).at(Anchor::centerRight, {W - 40, kFooterY});
    complaint_ = group.newText({.size = 22, .color = ui::kRed});
    complaint_.place(Anchor::centerLeft, {40, kFooterY});
    count("");
  }

  // A native view cannot fade, so it comes after the overlay and goes before it.
  void openBox() {
    field_ = newTextBox(
        group_,
        {.frame = {30, 180, W - 60, 200},
         .text = app_.config.isDeveloped ? "こんにちは！ ただいまエンジニアチェック中です！" : "",
         .textColor = ui::kTextColor,
         .listener = [this](const TextFieldEvent& event) { edited(event); }});
    count(field_.text());
    field_.setKeyboardFocus();
  }
  void closeBox() { field_.removeSelf(); }

  // Nothing, and a complaint on screen, for a text that cannot be posted.
  std::optional<std::string> validText() {
    const std::string text = field_.text();
    if (!text.empty() && core::utf8len(text) <= kMaxCharacters) return text;
    complaint_.setText(
        core::tr(app_, text.empty() ? "PleaseInputYourPost" : "TextVoice_OverCharacters"));
    return std::nullopt;
  }

 private:
  void edited(const TextFieldEvent& event) {
    if (event.phase == TextFieldEvent::Phase::editing) complaint_.setText("");
    count(event.text);
  }

  void count(const std::string& text) {
    const int length = core::utf8len(text);
    counter_.setText(std::to_string(length) + '/' + std::to_string(kMaxCharacters));
    counter_.setTextColor(length <= kMaxCharacters ? kCounterColor : ui::kRed);
    hint_.setVisible(text.empty());
  }

  App& app_;
  Group group_;
  Text hint_;
  Text counter_;
  Text complaint_;
  TextField field_;
};

// Each voice's plain picture lies over its selected one, and fades away while it is chosen.
void addVoiceChoice(const Group& group, Sex& sex) {
  const auto add = [&](const std::string& name, double x, bool chosen) {
    const Point center{x, kHeaderY};
    group.newImage("Images/ver3_textvoice/" + name + "Pushed.png").at(center);
    return group.newImage("Images/ver3_textvoice/" + name + ".png").at(center).faded(!chosen);
  };
  const Image man = add("man", W / 2 - 57, sex == Sex::male);
  const Image woman = add("woman", W / 2 + 57, sex == Sex::mei);
  const auto choose = [man, woman, &sex](Sex chosen) {
    sex = chosen;
    man.transitionTo({.time = 100, .alpha = chosen == Sex::male ? 0 : 1});
    woman.transitionTo({.time = 100, .alpha = chosen == Sex::mei ? 0 : 1});
  };
  man.onTap([choose] { choose(Sex::male); });
  woman.onTap([choose] { choose(Sex::mei); });
}

}  // namespace

void TextVoice::create() {
  if (sheet_) return;
  app_.get<core::Analytics>().logEvent("textVoiceIconTap");
  recStartAction();
  sheet_ = ui::Sheet(app_, {.time = 100, .closeTime = 200, .onClose = [this] {
                              recCancelAction();
                              closeAction();
                            }});
  const Group group = sheet_.group();
  ui::createBlackFilter(group, app_.screen(), Color::grey(0, 200)).onTap([this] {
    app_.stage().dismissKeyboard();
  });
  group.newRoundedRect(kPanel, ui::kCardRadius).swallowInput();
  group.newLine({{30, 169}, {W - 30, 169}}, ui::kGreen, 1.5);

  const Ref<TextEntry> entry = group.attach<TextEntry>(app_, group);
  app_.timers().performWithDelay(sheet_.lifetime(), 150, [entry] { entry->openBox(); });
  sheet_.lifetime().onEnd([entry] {
    if (entry) entry->closeBox();
  });

  ui::newText(app_, {.group = group,
                     .str = "×",
                     .position = {50, kHeaderY},
                     .align = Align::left,
                     .fontSize = 45,
                     .fontColor = ui::kSubTextColor,
                     .action = sheet_.closer()});
  ui::newText(app_, {.group = group,
                     .str = core::tr(app_, "Post"),
                     .position = {W - 50, kHeaderY},
                     .align = Align::right,
                     .fontSize = 35,
                     .fontColor = ui::kDarkGreen,
                     .bold = true,
                     .action = [this, entry] {
                       app_.stage().dismissKeyboard();
                       if (const auto text = entry->validText()) post(*text);
                     }});
  addVoiceChoice(group, sex);
}

void TextVoice::remove() { sheet_.close(); }

void TextVoice::post(const std::string& text) {
  recEndAction();
  remove();
  const HostPage page = HostPage::now(app_);
  if (page.isUserPage()) {
    app_.timers().performWithDelay(app_.get<core::Session>().lifetime(), 100,
                                   [this] { hideReplyTools(app_); });
  }
  app_.get<PostComment>().post({.type = PostKind::textVoice,
                                .place = page.place,
                                .sid = page.sid,
                                .replyID = app_.G.replyID,
                                .postStr = text,
                                .sex = sex});
  postAction();
  app_.G.recEndAction.runOnce();
  app_.get<contracts::Postcells>().replyRemove(false);
}

}  // namespace vx::recording
