#include "recording/text_voice.h"

#include "contracts/postcells.h"
#include "core/back_library.h"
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
constexpr Rect kPanel{15, 80, W - 30, 340};
constexpr double kHeaderY = 130;
constexpr double kVoiceTop = 92;
constexpr Point kCounter{W - 120, 400};
constexpr Point kComplaint{W / 2, 400};
constexpr Color kCounterColor = Color::grey(100);

// The text box with its hint and its counter. The hint also says why a text cannot be posted.
class TextEntry {
 public:
  TextEntry(App& app, const Group& group) : app_(app), group_(group) {
    hint_ = group.newText({.size = 22});
    showHint("TextVoice_CharactersOrLess");
    counter_ = group.newText({.size = 22}).at(Anchor::centerLeft, kCounter);
    count("");
  }

  // A native view cannot fade, so it comes after the overlay and goes before it.
  void openBox() {
    if (field_) return;
    field_ = newTextBox(
        group_,
        {.frame = {20, 180, W - 40, 200},
         .text = app_.config.isDeveloped ? "こんにちは！ ただいまエンジニアチェック中です！" : "",
         .fontSize = 28,
         .textColor = ui::kTextColor,
         .listener = [this](const TextFieldEvent& event) { edited(event); }});
    field_.setKeyboardFocus();
  }
  void closeBox() { field_.removeSelf(); }

  // The text that the box last reported, or nothing, with the reason on screen, for a text
  // that cannot be posted.
  std::optional<std::string> validText() {
    const std::string text = field_.text();
    if (text.empty()) {
      complain("PleaseInputYourPost");
    } else if (core::utf8len(text) > kMaxCharacters) {
      complain("TextVoice_OverCharacters");
    } else {
      return reported_.value_or(text);
    }
    return std::nullopt;
  }

 private:
  void edited(const TextFieldEvent& event) {
    using Phase = TextFieldEvent::Phase;
    if (event.phase == Phase::began) return;
    const std::string text = event.phase == Phase::editing ? event.text : field_.text();
    count(text);
    hint_.setVisible(event.phase != Phase::editing && text.empty());
    reported_ = text;
  }

  void count(const std::string& text) {
    const int length = core::utf8len(text);
    counter_.setText(std::to_string(length) + '/' + std::to_string(kMaxCharacters));
    counter_.setTextColor(length <= kMaxCharacters ? kCounterColor : ui::rgbFunction(16));
  }

  void showHint(const char* key) {
    hint_.setText(core::tr(app_, key));
    hint_.setTextColor(ui::rgbFunction(4));
    hint_.place(Anchor::topLeft, {40, 190});
  }

  void complain(const char* key) {
    hint_.setText(core::tr(app_, key));
    hint_.setTextColor(ui::rgbFunction(16));
    hint_.place(Anchor::center, kComplaint);
    hint_.setVisible(true);
  }

  App& app_;
  Group group_;
  Text hint_;
  Text counter_;
  TextField field_;
  std::optional<std::string> reported_;
};

// Each voice's plain picture lies over its selected one, and fades away while it is chosen: so
// only the other voice's plain picture answers a touch.
void addVoiceChoice(App& app, const Group& group, Sex& sex) {
  const auto add = [&](const std::string& name, double x) {
    group.newImage("Images/ver3_textvoice/" + name + "Pushed.png")
        .at(Anchor::topCenter, {x, kVoiceTop});
    return group.newImage("Images/ver3_textvoice/" + name + ".png")
        .at(Anchor::topCenter, {x, kVoiceTop});
  };
  const Image man = add("man", W / 2 - 57);
  const Image woman = add("woman", W / 2 + 57);
  const auto alphaOf = [&sex](Sex voice) { return sex == voice ? 0.0 : 1.0; };
  const auto show = [man, woman, alphaOf](double time) {
    man.transitionTo({.time = time, .alpha = alphaOf(Sex::male)});
    woman.transitionTo({.time = time, .alpha = alphaOf(Sex::mei)});
  };
  man.setAlpha(alphaOf(Sex::male));
  woman.setAlpha(alphaOf(Sex::mei));
  const auto answer = [&app, &sex, group, show, alphaOf](const Image& image, Sex voice) {
    image.onTouch([&app, &sex, group, show, alphaOf, image, voice](const TouchEvent& touch) {
      if (sex == voice) return false;
      if (touch.phase == TouchPhase::began) {
        image.transitionTo({.time = 100, .alpha = 0.01});
        app.timers().performWithDelay(group.lifetime(), 100, [show] { show(0); });
      } else if (touch.phase == TouchPhase::ended) {
        sex = voice;
        show(100);
      } else {
        image.transitionTo({.time = 100, .alpha = 1});
      }
      return true;
    });
  };
  answer(man, Sex::male);
  answer(woman, Sex::mei);
}

}  // namespace

void TextVoice::create() {
  if (sheet_) return;
  app_.get<core::Analytics>().logEvent("textVoiceIconTap");
  recStartAction();
  // The back key and the close button close it through its own back entry, a post without it.
  sheet_ = ui::Sheet(app_, {.time = 100, .closeTime = 200, .backEntry = false, .onClose = [this] {
                              recCancelAction();
                            }});
  app_.get<core::BackLibrary>().save(sheet_.lifetime(), [this] {
    app_.stage().dismissKeyboard();
    remove();
    closeAction();
  });
  const Group group = sheet_.group();
  ui::createBlackFilter(group, app_.screen(), Color::grey(0, 200)).onTap([this] {
    app_.stage().dismissKeyboard();
  });
  group.newRect(kPanel).swallowInput();

  const Ref<TextEntry> entry = group.attach<TextEntry>(app_, group);
  app_.timers().performWithDelay(sheet_.lifetime(), 150, [entry] { entry->openBox(); });
  sheet_.lifetime().onEnd([this, entry] {
    app_.stage().dismissKeyboard();
    if (entry) entry->closeBox();
  });

  ui::newText(app_, {.group = group,
                     .str = "×",
                     .position = {50, kHeaderY},
                     .align = Align::left,
                     .fontSize = 45,
                     .fontColor = ui::rgbFunction(13),
                     .pushedColor = ui::rgbFunction(15),
                     .action = [this] { app_.get<core::BackLibrary>().action(); }});
  ui::newText(app_, {.group = group,
                     .str = core::tr(app_, "Post"),
                     .position = {W - 50, kHeaderY},
                     .align = Align::right,
                     .fontSize = 35,
                     .fontColor = ui::kGreen,
                     .action = [this, entry] {
                       app_.stage().dismissKeyboard();
                       if (const auto text = entry->validText()) post(*text);
                     }});
  addVoiceChoice(app_, group, sex);
  group.newLine({{30, 169}, {W - 30, 169}}, ui::kGreen, 1.5);
}

void TextVoice::remove() { sheet_.close(); }

void TextVoice::post(const std::string& text) {
  recEndAction();
  remove();
  closeAction();
  const HostPage page = HostPage::now(app_);
  if (page.isUserPage()) {
    app_.timers().performWithDelay(app_.get<core::Session>().lifetime(), 100,
                                   [this] { hideReplyTools(app_); });
  }
  app_.get<PostComment>().post({.type = PostKind::textVoice,
                                .place = page.place,
                                // A timeline post names the space 0.
                                .sid = page.place == Place::timeline ? SpaceId(0) : page.sid,
                                .replyID = app_.G.replyID,
                                .postStr = text,
                                .sex = sex});
  postAction();
  app_.G.recEndAction.runOnce();
  app_.get<contracts::Postcells>().replyRemove(false);
}

}  // namespace vx::recording
