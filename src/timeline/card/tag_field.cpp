#include "timeline/card/tag_field.h"

#include <algorithm>

#include "core/library.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "timeline/timeline_model.h"
#include "ui/btn.h"
#include "ui/response_popup.h"
#include "ui/sheet.h"
#include "ui/text_field.h"

namespace vx::timeline {
namespace {

constexpr int kLongestTag = 20;
constexpr Rect kPanel{10, 80, W - 20, 350};
constexpr double kFieldY = 134;
constexpr Rect kTagsArea{50, kFieldY + 50, W - 100, 230};
constexpr double kFontSize = 24;

class TagFieldPopup {
 public:
  TagFieldPopup(App& app, ui::Sheet sheet, const PostRecord& post)
      : app_(app), sheet_(sheet), mid_(post.mid), panel_(sheet.group().newGroup()) {
    for (const PostTagRecord& tag : post.tags.value_or(std::vector<PostTagRecord>())) {
      tags_.push_back(tag.title);
    }
    panel_.newRoundedRect(kPanel, ui::kCardRadius);
    addControls();
    setTags();
    panel_.setReferencePoint(kPanel.center());
    panel_.scaled(0.2).transitionTo(
        {.time = 300, .xScale = 1, .yScale = 1, .easing = Easing::outBack, .onComplete = [this] {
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
    close.newImage("Images/image/close-white.png")
        .at(Anchor::center, {})
        .setFillColor(ui::kTextColor);
    close.onTap([this] {
      app_.stage().dismissKeyboard();
      sheet_.close();
    });
    textField_ =
        ui::newFramedField(panel_, {.frame = Rect::around({W / 2 - 26, kFieldY}, {372, 60}),
                                    .placeholder = core::tr(app_, "TagPlaceholder"),
                                    .fontSize = kFontSize});
    ui::newButton(app_, {.group = panel_,
                         .str = core::tr(app_, "RegisterTag"),
                         .frame = Rect::around({W - 84, kFieldY}, {116, 60}),
                         .action = [this] { tapPostEventHandler(); }});
  }

  void setTags() {
    tagsGroup_ = panel_.newContainer(kTagsArea);
    Point cursor{kTagsArea.x, kFieldY + 76};
    for (const std::string& tag : tags_) {
      const Text title = tagsGroup_.newText(
          {.text = core::textTruncate(app_, tag, "...", kTagsArea.width, kFontSize),
           .size = kFontSize,
           .color = ui::kTextColor});
      if (cursor.x + title.width() > kTagsArea.right()) cursor = {kTagsArea.x, cursor.y + 50};
      title.place(Anchor::centerLeft, cursor);
      cursor.x += title.width() + 30;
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

void openTagField(App& app, Lifetime owner, const PostRecord& post) {
  const ui::Sheet sheet(app, {.owner = std::move(owner),
                              .filter = Color::grey(0, 200),
                              .backEntry = false,
                              .holdNotices = false});
  sheet.group().attach<TagFieldPopup>(app, sheet, post);
}

}  // namespace vx::timeline
