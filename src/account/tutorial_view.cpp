#include "account/tutorial_view.h"

#include "account/tutorial.h"
#include "contracts/postcells.h"
#include "contracts/recording.h"
#include "core/back_library.h"
#include "core/session.h"
#include "core/translations.h"
#include "ui/btn.h"
#include "ui/loading.h"

namespace vx::account {
namespace {

using core::tr;

constexpr double kCardMargin = 40;
constexpr double kCardWidth = W - 2 * kCardMargin;
constexpr double kPadding = 40;
constexpr double kButtonHeight = 88;
constexpr double kPracticeHeight = 520;
constexpr double kFailedHeight = 360;
constexpr double kPostedHeight = 500;
constexpr auto kHome = "home";

}  // namespace

TutorialView::TutorialView(App& app) : app_(app) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] {
    waiting_.end();
    steps_.end();
    shown_ = false;
  });
}

void TutorialView::afterFirstRun() {
  if (app_.get<Tutorial>().practiced()) return;
  const Lifetime waiting = waiting_.renew();
  app_.timers().onEnterFrame(waiting, [this] {
    const Scenes& scenes = app_.scenes();
    if (scenes.getCurrentSceneName() != kHome || scenes.isChanging()) return;
    waiting_.end();
    practice();
  });
}

TutorialView::Card TutorialView::openStep(const char* titleKey, const char* textKey, double height,
                                          Action onBack) {
  if (!shown_) {
    shown_ = true;
    steps_.renew();
    app_.G.nowPage = kPage;
    app_.get<Tutorial>().practiceDone();
  }
  const ui::Sheet previous = step_;
  step_ = ui::Sheet(app_, {.owner = steps_.lifetime(), .filter = ui::kDim, .backEntry = false});
  previous.remove();
  // The back key does what the step's own way out does.
  app_.get<core::BackLibrary>().save(step_.lifetime(), std::move(onBack));

  const Rect frame{kCardMargin, (app_.H - height) / 2, kCardWidth, height};
  const Group card = step_.group().newGroup().at({frame.x, frame.y});
  card.newRoundedRect({0, 0, frame.width, frame.height}, 32);
  card.newHitArea({0, 0, frame.width, frame.height});
  const Text title = card.newText({.text = tr(app_, titleKey), .size = 36, .bold = true})
                         .at(Anchor::topCenter, {frame.width / 2, kPadding});
  const Text text =
      card.newText({.text = tr(app_, textKey),
                    .size = 28,
                    .color = Color::grey(90),
                    .width = frame.width - 2 * kPadding,
                    .align = Align::center})
          .at(Anchor::topCenter, {frame.width / 2, title.contentBounds().bottom() - frame.y + 20});
  return {card, text.contentBounds().bottom() - frame.y};
}

void TutorialView::practice() {
  const Action skip = [this] { destroyAll(); };
  const Card card =
      openStep("tutorialPracticeTitle", "tutorialPracticeText", kPracticeHeight, skip);
  const Group holder = card.group.newGroup();
  app_.get<contracts::Recording>().practiceButton(holder);
  holder.setPosition({(kCardWidth - 140) / 2, card.bottom + 40});
  ui::newText(app_, {.group = card.group,
                     .str = tr(app_, "Skip"),
                     .position = {kCardWidth / 2, kPracticeHeight - 56},
                     .fontSize = 30,
                     .fontColor = Color::grey(120),
                     .action = skip});
}

void TutorialView::addClosingButton(const Card& card, double height, const char* key,
                                    const Action& action) const {
  ui::newButton(app_, {.group = card.group,
                       .str = tr(app_, key),
                       .frame = {kPadding, height - kPadding - kButtonHeight,
                                 kCardWidth - 2 * kPadding, kButtonHeight},
                       .action = action});
}

void TutorialView::failed() {
  // A recording may end after the steps have been skipped.
  if (!shown_) return;
  const Action again = [this] { practice(); };
  const Card card = openStep("tutorialFailedTitle", "tutorialFailedText", kFailedHeight, again);
  addClosingButton(card, kFailedHeight, "TryAgain", again);
}

void TutorialView::uploading() {
  if (step_) ui::loadingModal(app_, {.group = step_.group()});
}

void TutorialView::posted(const PostRecord& post, Action done) {
  const Card card = openStep("tutorialPostedTitle", "tutorialPostedText", kPostedHeight, done);
  const Group holder = card.group.newGroup();
  app_.get<contracts::Postcells>().newLocalCell(holder, post);
  holder.setPosition({(kCardWidth - 470) / 2, card.bottom + 30});
  addClosingButton(card, kPostedHeight, "OK", done);
}

void TutorialView::destroyAll() {
  waiting_.end();
  if (!std::exchange(shown_, false)) return;
  steps_.end();
  step_ = {};
  if (app_.G.nowPage == kPage) app_.G.nowPage = app_.scenes().getCurrentSceneName();
}

void TutorialModel::normal(const std::string& voicePath) {
  TutorialView& view = app_.get<TutorialView>();
  view.uploading();
  app_.get<contracts::Recording>().uploadPracticeVoice(
      view.lifetime(), voicePath,
      [this, &view](bool stored, const std::string& absUrl, double seconds) {
        if (!stored) return view.failed();
        const UserInfoData& user = app_.userInfoData;
        PostRecord post;
        post.status = absUrl;
        post.duration = seconds;
        post.user_id = user.id;
        post.user_name = user.username;
        post.user_image = user.userImageUrl;
        view.posted(post, [this] { postedAction.runOnce(); });
      });
}

void TutorialModel::listener() { app_.get<TutorialView>().failed(); }

}  // namespace vx::account
