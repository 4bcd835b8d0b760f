#include "sharing/comment_share.h"

#include "contracts/ads.h"
#include "core/library.h"
#include "core/services.h"
#include "core/translations.h"
#include "sharing/share_controls.h"
#include "sharing/share_model.h"
#include "sharing/share_page_view.h"
#include "sharing/share_text.h"
#include "ui/page_view.h"

namespace vx::sharing {
namespace {

constexpr double kBodyTop = ui::kTitleBarHeight + kSideMargin;
// Over the lower right of the body's text, beside its edit mark.
constexpr Point kOverLimit{W - kSideMargin - 64, kBodyTop + 272};

std::string preparedText(App& app, ShareOptions options) {
  // Here the tags follow the template, and do not fill its "@tag".
  std::vector<std::string> tags = std::exchange(options.tag, {});
  for (std::string& tag : tags) tag.insert(0, "#");
  return app.get<ShareModel>().createDefaultCommet(options).value_or("") + core::join(tags, " ");
}

class ShareBody {
 public:
  ShareBody(App& app, const ui::Sheet& sheet, const Group& group, const ShareOptions& options)
      : app_(app),
        sheet_(sheet),
        group_(group),
        options_(options),
        prepared_(preparedText(app, options)) {
    build("");
  }

 private:
  // Built again whenever the text page has been left, with what was typed there.
  void build(const std::string& edited) {
    text_ = edited.empty() ? prepared_ : edited;
    body_.removeSelf();
    body_ = group_.newGroup().at({0, kBodyTop});
    const auto view = body_.attach<SharePageView>(
        app_, SharePageOptions{.type = options_.type,
                               .status = std::to_string(options_.status ? options_.status : 1),
                               .sns = options_.sns});
    view->commentTmpText = text_;
    view->postedAction = [this] { postedAction(); };
    view->fakeboxAction = [this] { fakeboxAction(); };
    view->createShare(body_);
    overLimit_.removeSelf();
    overLimit_ = group_.newText({core::tr(app_, "NumberOfCharactersIsOver"), 24, ui::kRed})
                     .at(Anchor::bottomRight, kOverLimit)
                     .hidden();
  }

  void fakeboxAction() {
    const auto keep = [this](const std::string& text) { build(text); };
    openTextPage(app_, {.owner = sheet_.lifetime(),
                        .text = text_,
                        .boxHeight = 200,
                        .suggestsTags = true,
                        .onDone = keep,
                        .onBack = keep});
  }

  void postedAction() const {
    // A refused text keeps the sheet up; the caller's action waits for its close.
    if (!fitsLimit(text_)) return overLimit_.setVisible(true);
    auto& model = app_.get<ShareModel>();
    model.post({.type = options_.type,
                .status = std::to_string(options_.status ? options_.status : 1),
                .comment = text_,
                .twitter = model.connectCheck(Sns::twitter),
                .endAction = options_.endAction});
    sheet_.close();
  }

  App& app_;
  ui::Sheet sheet_;
  Group group_;
  ShareOptions options_;
  std::string prepared_;
  std::string text_;  // what is shown and sent
  Group body_;
  Text overLimit_;
};

}  // namespace

void CommentShare::createPopup(Lifetime owner, ShareOptions options) {
  if (sheet_) return sheet_.close();
  app_.get<core::Analytics>().logEvent("commentSharePage");
  if (options.endAction) options.endAction = owner.guard(options.endAction);

  const bool rises = options.moved == 0;
  const auto onClose = [this, owner, action = options.action] {
    app_.get<contracts::Ads>().display("rewardedVideo");
    if (owner && action) action();
  };
  sheet_ = ui::Sheet(app_, {.motion = rises ? ui::Motion::fromBottom : ui::Motion::fromRight,
                            .time = rises || options.moved == 1 ? sceneTimer[0] : 0,
                            .closeTime = rises ? 2 * sceneTimer[1] : sceneTimer[1],
                            .filter = std::nullopt,
                            .holdAutoPlay = true,
                            .onClose = onClose});
  const ui::PageView page = ui::newPageView(
      app_, {.group = sheet_.group().named("shareSheet"),
             .title = core::tr(app_, options.type == "openspace" ? "AnnounceSpace" : "Share"),
             .back = ui::BackStyle::cross,
             .backAction = sheet_.closer()});
  page.content.attach<ShareBody>(app_, sheet_, page.content, options);
  app_.get<contracts::Ads>().hide();
}

}  // namespace vx::sharing
