#include "games/gacha/gacha_play.h"

#include "contracts/drawers.h"
#include "core/back_library.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "store/store_view.h"
#include "store/transaction.h"
#include "ui/response_popup.h"

namespace vx::games {

void GachaPlay::willEnterScene(const Json& params) {
  id_ = params["id"].integer().value_or(0);
  deal_token_ = params["deal_token"].textOr();
  price_ = params["price"].number();
  busy_ = false;
  stage_ = std::make_unique<DrawStage>(app_);
  stage_->create(view(), id_);

  stage_->addEventListener<StagePlay>(
      visit(), [this](const StagePlay& event) { pick(event.genre_id, false); });
  app_.get<DrawnCards>().addEventListener<CardRetry>(visit(),
                                                     [this](const CardRetry&) { pick(id_, true); });
  app_.get<DrawnCards>().addEventListener<CardEnded>(visit(),
                                                     [this](const CardEnded&) { putBack(); });
  app_.get<DrawnCards>().addEventListener<CardCancel>(visit(), [this](const CardCancel&) {
    stage_->defaultView();
    stage_->close();
    putBackAndGoBack();
    busy_ = false;
  });
  app_.get<GachaModel>().addEventListener<GachaPlayEvent>(visit(),
                                                          [this](const GachaPlayEvent& event) {
                                                            if (event.id == id_) played(event);
                                                          });
  app_.get<store::StoreView>().addEventListener<store::ShortPointShown>(
      visit(), [this](const store::ShortPointShown&) {
        putBackAndGoBack();
        // The back key then closes the popup, and leaves the detail too.
        auto& popups = app_.get<store::StoreView>();
        app_.get<core::BackLibrary>().save(popups.shortPointLifetime(), [&app = app_, id = id_] {
          app.get<store::StoreView>().closeShortPointPopup();
          app.get<core::SceneLibrary>().goScene({.params = Json::object({{"id", id}})});
        });
      });
  // The way back is the draw's own, run on every way out; the back key is dead from here until a
  // card shows, and again from each retry until the next one.
  entry_ = app_.get<core::SceneLibrary>().enterPage(visit(), {kGachaPlay, params});
  app_.get<core::BackLibrary>().setAside();
}

void GachaPlay::enterScene(const Json&) {
  app_.get<core::Vxanalysis>().session("in_open");
  app_.get<core::Analytics>().logEvent("gachaPlayPage");
  app_.get<store::Transaction>().check();
}

void GachaPlay::exitScene() {
  app_.get<core::Vxanalysis>().session("leave_gacha");
  putBack();
  busy_ = false;
  stage_.reset();
}

void GachaPlay::pick(std::int64_t genre_id, bool retry) {
  app_.get<core::BackLibrary>().setAside();
  if (!price_ || app_.userInfoData.point < *price_) {
    return app_.get<store::StoreView>().showShortPointPopup();
  }
  if (!busy_) {
    auto& journal = app_.get<store::Transaction>();
    auto& model = app_.get<GachaModel>();
    transaction_id_ = journal.newId(model.playCount).value_or("-1");
    // Without a token that the journal can keep, nothing may be paid: back to the detail for one.
    // A token that has its entry already, from a draw sent with it before, keeps that entry.
    if (deal_token_.empty() ||
        (!journal.holds(deal_token_) && journal.save(transaction_id_, deal_token_) != 0)) {
      ui::toast(app_, core::tr(app_, "GachaDrawFailed"));
      busy_ = false;
      return putBackAndGoBack();
    }
    stage_->cardLoadingAction();
    model.play(genre_id ? genre_id : id_, transaction_id_, deal_token_);
    busy_ = true;
  }
  if (retry) {
    stage_->defaultView();
    busy_ = false;
  }
}

void GachaPlay::played(const GachaPlayEvent& event) {
  using Phase = GachaPlayEvent::Phase;
  switch (event.phase) {
    case Phase::finished: {
      stage_->flyCoin();
      app_.get<store::Transaction>().destroy(deal_token_);
      deal_token_ = event.deal_token;
      if (event.play_count) app_.get<GachaModel>().playCount = *event.play_count;
      app_.timers().performWithDelay(visit(), kCardDelay, [this, card = event.data] {
        stage_->getCard(card);
        app_.get<contracts::Drawers>().changeInfo();
      });
      return;
    }
    case Phase::failed:
      putBackAndGoBack();
      app_.get<store::StoreView>().showShortPointPopup();
      busy_ = false;
      return;
    case Phase::unknownEvent:
    case Phase::unreadable:
      if (event.phase == Phase::unknownEvent) {
        stage_->showResPopup();
      } else {
        ui::toast(app_, core::tr(app_, "GachaDrawFailed"));
      }
      app_.timers().performWithDelay(visit(), kCardDelay, [this] { putBackAndGoBack(); });
      busy_ = false;
      return;
    case Phase::gaveUp:
      // The journal keeps the play, which the next check reports.
      busy_ = false;
      return putBackAndGoBack();
  }
}

void GachaPlay::putBack() { app_.get<core::BackLibrary>().putBack(); }

// Its own entry, not the top one: whatever came over the stage meanwhile keeps its own.
void GachaPlay::putBackAndGoBack() {
  putBack();
  entry_.run();
}

}  // namespace vx::games
