#include "timeline/card/tag_field.h"

#include <algorithm>

#include "core/library.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "platform/display/native_views.h"
#include "timeline/timeline_model.h"
#include "ui/btn.h"
#include "ui/response_popup.h"
#include "ui/sheet.h"

namespace vx::timeline {
namespace {

constexpr int kLongestTag = 20;
constexpr Rect kPanel{10, 80, W - 20, 350};
constexpr double kFieldY = 130;  // the middle of the row of the cross, the field and the button
constexpr Point kFieldCentre{W / 2 - 30, kFieldY};
constexpr double kFontSize = 24;
constexpr Color kInk = Color::grey(50);
constexpr Color kPale = Color::grey(200);
constexpr double kTagsLeft = 50;
constexpr double kTagsRight = W - 30;
constexpr double kTagGap = 30;
constexpr double kTagRowStep = 50;

class TagFieldPopup : public EventDispatcher {
 public:
  TagFieldPopup(App& app, ui::Sheet sheet, const PostRecord& post)
      : app_(app), sheet_(sheet), mid_(post.mid), panel_(sheet.group().newGroup()) {
    for (const PostTagRecord& tag : post.tags.value_or(std::vector<PostTagRecord>())) {
      tags_.push_back(tag.title);
    }
    panel_.newRect(kPanel);
    addControls();
    setTags();
    panel_.setReferencePoint(kPanel.center());
    panel_.scaled(0.2).transitionTo(
        {.time = 300, .xScale = 1, .yScale = 1, .easing = Easing::outBack, .onComplete = [this] {
           dispatchEvent(TagFieldShowEvent{});
           textField_.setKeyboardFocus();
           // Only the answers that come while the popup is open add to its list.
           app_.get<TagField>().addEventListener<TagField::PostEvent>(
               sheet_.lifetime(),
               [this](const TagField::PostEvent& event) { eventHandler(event.data); });
         }});
  }

 private:
  void addControls() {
    const Group close = panel_.newGroup().at({60, kFieldY}).named("close");
    close.newHitArea(Rect::around({}, {100, 100}));
    close.newImage("Images/image/close-white.png").at(Anchor::center, {}).setFillColor(kInk);
    close.onTap([this] {
      app_.stage().dismissKeyboard();
      sheet_.close();
    });
    ui::newRect(app_, {.group = panel_,
                       .str = core::tr(app_, "RegisterTag"),
                       .frame = Rect::around({W - 80, kFieldY}, {100, 60}),
                       .rounded = 4,
                       .color = Color::grey(180),
                       .pushedColor = Color::grey(100),
                       .fontSize = 28,
                       .fontColor = kInk,
                       .action = [this] { tapPostEventHandler(); }});
    panel_.newRect(Rect::around(kFieldCentre, {365, 54}), kPale);
    panel_.newRect(Rect::around(kFieldCentre, {360, 50}));
    // Its own, so that it goes for good at the first input.
    placeholder_ =
        panel_
            .newText({.text = core::tr(app_, "TagPlaceholder"), .size = kFontSize, .color = kPale})
            .at(Anchor::center, kFieldCentre);
    textField_ = newTextField(panel_, {.frame = Rect::around(kFieldCentre, {360, 50}),
                                       .fontSize = kFontSize,
                                       .listener = [this](const TextFieldEvent& event) {
                                         // The focus that the popup gives is no input yet.
                                         if (event.phase != TextFieldEvent::Phase::began) {
                                           placeholder_.setVisible(false);
                                         }
                                       }});
  }

  // Left-aligned from 50, 70 below the field's middle, 30 apart; a tag that would start or run
  // past 30 from the right edge begins a new row 50 lower.
  void setTags() {
    tagsGroup_ = panel_.newGroup();
    Point cursor{kTagsLeft, kFieldY + 70};
    for (const std::string& tag : tags_) {
      const Text title = tagsGroup_.newText(
          {.text = core::textTruncate(app_, tag, "...", kTagsRight - kTagsLeft, kFontSize),
           .size = kFontSize,
           .color = kInk});
      if (cursor.x > kTagsLeft && cursor.x + title.width() > kTagsRight) {
        cursor = {kTagsLeft, cursor.y + kTagRowStep};
      }
      title.place(Anchor::centerLeft, cursor);
      cursor.x += title.width() + kTagGap;
    }
  }

  void tapPostEventHandler() {
    // The server keeps the tag without the blanks around it, and each tag once.
    const std::string tag = core::trim(textField_.text());
    if (tag.empty()) return;
    if (core::utf8len(tag) > kLongestTag) {
      ui::toast(app_, core::tr(app_, "TagTooLong"));
      return;
    }
    app_.get<TagField>().post(mid_, tag);
    textField_.setText("");
  }

  void eventHandler(const core::ServerReply& reply) {
    if (const auto tag = reply["tag"].text(); tag && reply.succeeded()) {
      if (std::ranges::count(tags_, *tag) > 0) return;
      tags_.push_back(*tag);
      setTags();
    } else if (reply.failed() && reply.reason() == "invalid string") {
      ui::responsePopup(app_, {.type = ui::Toast::twoLines,
                               .text = core::tr(app_, "TagRefused"),
                               .subText = core::tr(app_, "TagRefused_2")});
    }
  }

  App& app_;
  const ui::Sheet sheet_;
  const PostId mid_;
  const Group panel_;
  std::vector<std::string> tags_;
  TextField textField_;
  Text placeholder_;
  Owned<Group> tagsGroup_;
};

}  // namespace

void TagField::post(PostId mid, const std::string& tag) {
  const UserInfoData& user = app_.userInfoData;
  app_.get<core::Vxnetwork>().request(
      app_.lifetime(),
      {.url = "/messagetag/update.php",
       .fields = {{"token", user.token}, {"uid", user.id}, {"tag", tag}, {"mid", mid}},
       .listener = [this](const core::ServerReply& reply) { dispatchEvent(PostEvent{reply}); }});
  app_.get<TimelineModel>().setTag(mid, tag);
}

Ref<EventDispatcher> openTagField(App& app, Lifetime owner, const PostRecord& post) {
  const ui::Sheet sheet(app, {.owner = std::move(owner),
                              .easeOut = Easing::inBack,
                              .filter = Color::grey(0, 200),
                              .backEntry = false,
                              .holdNotices = false});
  return sheet.group().attach<TagFieldPopup>(app, sheet, post);
}

}  // namespace vx::timeline
