#include "sharing/comment_share.h"

#include "contracts/ads.h"
#include "core/library.h"
#include "core/services.h"
#include "core/translations.h"
#include "sharing/share_controls.h"
#include "sharing/share_model.h"
#include "sharing/share_text.h"
#include "ui/page_view.h"

namespace vx::sharing {
namespace {

constexpr Rect kCard{kSideMargin, ui::kTitleBarHeight + kSideMargin, W - 2 * kSideMargin, 300};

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
        options_(options),
        prepared_(preparedText(app, options)),
        card_(app, group, kCard, [this] { fakeboxAction(); }),
        overLimit_(group.newText({core::tr(app, "NumberOfCharactersIsOver"), 24, ui::kRed})
                       .at(Anchor::topRight, {kCard.right() - 8, kCard.bottom() + 4})) {
    setText("");
    double y = kCard.bottom() + 92;
    if (offers(Sns::twitter)) {
      newTwitterButton(app, {.group = group, .y = y, .post = [this] { postedAction(); }});
      newNote(app, group, y + 78, "NeverPostsUnasked");
      if (offers(Sns::line)) newDivider(app, group, y + 146, "Or");
      y += 244;
    }
    if (offers(Sns::line)) {
      newLineButton(app, group, y, [this] { shareToLine(); });
      newNote(app, group, y + 96, "LineIgnoresText");
    }
  }

 private:
  bool offers(Sns sns) const { return options_.sns.value_or(sns) == sns; }

  void setText(const std::string& edited) {
    text_ = edited.empty() ? prepared_ : edited;
    card_.show(text_);
    overLimit_.setVisible(false);
  }

  void fakeboxAction() {
    const auto keep = [this](const std::string& text) { setText(text); };
    openTextPage(app_, {.owner = sheet_.lifetime(),
                        .text = text_,
                        .boxHeight = 200,
                        .suggestsTags = true,
                        .onDone = keep,
                        .onBack = keep});
  }

  SharePost share() const {
    return {.type = options_.type,
            .status = std::to_string(options_.status ? options_.status : 1),
            .comment = text_};
  }

  void postedAction() const {
    if (!fitsLimit(text_)) return overLimit_.setVisible(true);
    auto& model = app_.get<ShareModel>();
    SharePost tweet = share();
    tweet.twitter = model.connectCheck(Sns::twitter);
    tweet.endAction = options_.endAction;
    model.post(tweet);
    sheet_.close();
  }

  // The limit is Twitter's: the browser takes a longer text to LINE as it stands.
  void shareToLine() const {
    SharePost message = share();
    message.line = true;
    app_.get<ShareModel>().post(message);
  }

  App& app_;
  ui::Sheet sheet_;
  ShareOptions options_;
  std::string prepared_;
  std::string text_;  // what is shown and sent
  TextCard card_;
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
  const char* title = options.type == "openspace" ? "AnnounceSpace" : "Share";
  const ui::PageView page = ui::newPageView(app_, {.group = sheet_.group().named("shareSheet"),
                                                   .title = core::tr(app_, title),
                                                   .back = ui::BackStyle::cross,
                                                   .backAction = sheet_.closer()});
  page.content.attach<ShareBody>(app_, sheet_, page.content, options);
  app_.get<contracts::Ads>().hide();
}

}  // namespace vx::sharing
