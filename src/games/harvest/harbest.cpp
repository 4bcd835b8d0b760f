#include "games/harvest/harbest.h"

#include "contracts/ads.h"
#include "contracts/sharing.h"
#include "core/back_library.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "platform/device.h"
#include "store/transaction.h"
#include "ui/response_popup.h"

namespace vx::games {
namespace {

constexpr char kPickSound[] = "Audio/sound/harbest_get.mp3";
constexpr char kMusic[] = "Audio/sound/harbest_bgm.mp3";

}  // namespace

void Harbest::willEnterScene(const Json& params) {
  view_.create(view());
  view_.addEventListener<HarvestBack>(
      visit(), [this](const HarvestBack&) { app_.get<core::BackLibrary>().action(); });
  view_.addEventListener<HarvestPotionTap>(
      visit(), [this](const HarvestPotionTap& tap) { pick(tap.value); });
  view_.addEventListener<HarvestReviewTap>(visit(), [this](const HarvestReviewTap&) {
    ask(view_.reviewBtn, "HarvestReviewTitle", "HarvestReviewMessage", "HarvestReviewYes", "Cancel",
        [this] { app_.get<HarbestModel>().review(); });
  });
  view_.addEventListener<HarvestTweetTap>(visit(), [this](const HarvestTweetTap&) {
    ask(view_.twitterBtn, "HarvestShareTitle", "HarvestShareMessage", "Yes", "No",
        [this] { app_.get<HarbestModel>().share(); });
  });
  auto& model = app_.get<HarbestModel>();
  model.init();
  model.getInfo();
  app_.get<core::SceneLibrary>().enterPage(visit(), {kHarbest, params});
}

void Harbest::enterScene(const Json&) {
  app_.get<core::Vxanalysis>().session("in_open");
  app_.get<core::Analytics>().logEvent("harbestPage");
  app_.get<store::Transaction>().check();
  playMusic();
}

void Harbest::exitScene() {
  auto& model = app_.get<HarbestModel>();
  model.postMelo();
  model.stopIncrement();
  app_.get<core::Vxanalysis>().session("leave_harbest");
  view_.destroy();
  if (music_) music_->stop();
  music_.reset();
}

void Harbest::pick(const std::string& key) {
  auto& model = app_.get<HarbestModel>();
  if (!model.hasDealToken()) {
    ui::toast(app_, core::tr(app_, "HarvestError"));
    return app_.get<core::BackLibrary>().action();
  }
  view_.removePotion(key);
  app_.get<recording::Vxaudio>().playSound(kPickSound);
  model.getedMelo();
}

// With the bonus buttons hidden from view by the ads, a tap only takes the button away: nothing
// is raised, so nothing says so.
void Harbest::ask(Group button, const char* title, const char* message, const char* yes,
                  const char* no, Action accepted) {
  if (app_.get<contracts::Ads>().hidden_wall) return view_.hideButton(button);
  app_.device().showAlert(visit(), {.title = core::tr(app_, title),
                                    .message = core::tr(app_, message),
                                    .buttons = {core::tr(app_, yes), core::tr(app_, no)},
                                    .onChoice = [accepted](int choice) {
                                      if (choice == 0) accepted();
                                    }});
}

// Round and round while the field is open.
void Harbest::playMusic() {
  const auto path = app_.files().pathForFile(kMusic, Dir::resource);
  if (!path) return;
  music_ = app_.get<recording::Vxaudio>().newPlayerWithFile(
      *path, visit(), [this](const recording::AudioPlayerEvent& event) {
        if (event.phase == recording::AudioPlayerEvent::Phase::finished && music_ &&
            event.player == music_) {
          music_->play();
        }
      });
  if (music_) music_->play();
}

}  // namespace vx::games
