#include "sharing/share_page_view.h"

#include "core/translations.h"
#include "core/vxanalysis.h"
#include "sharing/facebook_maneger.h"
#include "sharing/share_model.h"
#include "sharing/share_page_model.h"
#include "sharing/share_text.h"
#include "sharing/twitter_maneger.h"
#include "ui/palette.h"
#include "ui/resource_maneger.h"

namespace vx::sharing {
namespace {

constexpr Rect kCard{kSideMargin, kSideMargin, W - 2 * kSideMargin, 250};
constexpr double kPageTextSize = 29;

// The body: a grey panel whose top is the text.
constexpr double kPanelHeight = 420;
constexpr Rect kBodyText{kSideMargin, 0, W - 2 * kSideMargin, 280};
constexpr double kBodyTextSize = 20;
constexpr double kTwitterY = kPanelHeight - 65;
// Where the LINE area starts, before checkConnect and showRecBtn have moved it.
constexpr double kBodyLineY = kPanelHeight + 10;
constexpr double kLineAreaHeight = 270;

constexpr double kShowRecShift = 110;
constexpr double kHiddenRecShift = 140;

void recordShare(App& app, bool line) {
  const char* event = nullptr;
  if (app.G.nowPage == "firstEdit") event = line ? "A19" : "A015";
  if (app.G.nowPage == "invitePage") event = line ? "C0205" : "C0203";
  if (event) app.get<core::Vxanalysis>().event({.name = event, .status1 = app.deviceID});
}

}  // namespace

Group SharePageView::createPage(const Group& parent) {
  const Group page = parent.newGroup();
  underArea_ = page.newGroup();
  card_.emplace(app_, underArea_, kCard, kPageTextSize, [this] { edit(); });
  setText(app_.get<ShareModel>().createDefaultCommet({.type = options_.type}).value_or(""));
  const double y = kCard.bottom() + 80;
  newTwitterButton(app_, {.group = underArea_, .y = y, .post = [this] { share(false); }});
  addLineArea(underArea_, y - 55 + 10, false);
  showRecBtn();
  app_.get<SharePageModel>().getSharePageData(
      page.lifetime(), options_.type,
      [this, page](const std::string& layout) { showBanner(page, layout); });
  return page;
}

Group SharePageView::createShare(const Group& parent) {
  const Group body = parent.newGroup();
  underArea_ = body;
  body.newRect({0, 0, W, kPanelHeight}, ui::kBackground);
  card_.emplace(app_, body, kBodyText, kBodyTextSize, [this] {
    if (fakeboxAction) fakeboxAction();
  });
  card_->show(commentTmpText);
  const auto offers = [this](Sns sns) { return options_.sns.value_or(sns) == sns; };
  if (!offers(Sns::twitter) && !offers(Sns::line)) return body;
  if (offers(Sns::twitter)) {
    newTwitterButton(app_, {.group = body, .y = kTwitterY, .post = [this] {
                              if (postedAction) postedAction();
                            }});
  }
  if (offers(Sns::line)) {
    addLineArea(body, kBodyLineY, true);
    checkConnect();
    showRecBtn();
  }
  return body;
}

void SharePageView::addLineArea(const Group& parent, double y, bool forBody) {
  underLineArea_ = parent.newGroup().at({0, y});
  if (!forBody) {
    const Action line = [this] { share(true); };
    newDivider(underLineArea_, 31, core::tr(app_, "Or_2"));
    newLineButton(app_, underLineArea_, 127, line);
    return;
  }
  underLineArea_.newRect({0, 0, W, kLineAreaHeight}, ui::kBackground).swallowInput();
  newNote(underLineArea_, 28, core::tr(app_, "NeverPostsUnasked"));
  newDivider(underLineArea_, 70, core::tr(app_, "Or"));
  newNote(underLineArea_, 124, core::tr(app_, "LineIgnoresText"));
  newLineButton(app_, underLineArea_, 215, [this] {
    app_.get<ShareModel>().post({.type = options_.type,
                                 .status = options_.status,
                                 .comment = commentTmpText,
                                 .line = true});
  });
}

void SharePageView::showRecBtn() const { underLineArea_.setY(underLineArea_.y() + kShowRecShift); }

void SharePageView::hiddenRecBtn() const {
  underLineArea_.setY(underLineArea_.y() - kHiddenRecShift);
}

void SharePageView::checkConnect() const {
  const bool twitter = app_.get<TwitterManeger>().loginCheck();
  const bool facebook = app_.get<FacebookManeger>().loginCheck();
  twitter || facebook ? showRecBtn() : hiddenRecBtn();
}

void SharePageView::fakeTextReload(const std::string& text) const {
  if (card_) card_->show(text);
}

void SharePageView::showBanner(const Group& group, const std::string& layout) {
  insentiveGroup_ = group.newGroup();
  insentiveGroup_.toBack();
  app_.get<ui::ResourceManeger>().embed(
      insentiveGroup_, layout, [banner = insentiveGroup_, underArea = underArea_] {
        if (banner.height() > 0) underArea.transitionTo({.time = 100, .y = banner.height()});
      });
}

void SharePageView::setText(const std::string& text) {
  text_ = text;
  card_->show(text);
}

void SharePageView::edit() {
  if (insentiveGroup_) ended(insentiveGroup_.height());
  openTextPage(app_, {.owner = underArea_.lifetime(),
                      .text = text_,
                      .onDone = [this](const std::string& text) { setText(text); }});
}

void SharePageView::share(bool line) {
  auto& model = app_.get<ShareModel>();
  // Only a template can be too long here: the editor lets no such text out.
  if (!fitsLimit(text_)) {
    return model.announce({.text = core::tr(app_, "NumberOfCharactersIsOver")});
  }
  model.post({.type = options_.type, .comment = text_, .twitter = !line, .line = line});
  recordShare(app_, line);
  app_.get<SharePageModel>().postedShare(options_.type);
  if (!line && options_.shareEndAction) options_.shareEndAction();
}

void SharePageView::insentiveUsers() {
  if (std::exchange(posted, true)) return showNotice(app_, core::tr(app_, "invite_AlreadySent"));
  showNotice(app_, core::tr(app_, "SharePosted"), false,
             [&app = app_] { showNotice(app, core::tr(app, "invite_GotPresent")); });
}

}  // namespace vx::sharing
