#include "games/harvest/harbest_model.h"

#include <cmath>
#include <ctime>

#include "contracts/sharing.h"
#include "core/session.h"
#include "core/set_user_info.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "platform/device.h"
#include "platform/oauth.h"
#include "store/transaction.h"
#include "ui/response_popup.h"

namespace vx::games {
namespace {

constexpr int kLowestSalt = 1'000'000;
constexpr int kHighestSalt = 99'999'999;

std::string localDate(double wallTime) {
  const auto seconds = static_cast<std::time_t>(wallTime);
  std::tm local{};
  localtime_r(&seconds, &local);
  return std::to_string(local.tm_year + 1900) + '-' + std::to_string(local.tm_mon + 1) + '-' +
         std::to_string(local.tm_mday) + ' ' + std::to_string(local.tm_hour) + ':' +
         std::to_string(local.tm_min) + ':' + std::to_string(local.tm_sec);
}

}  // namespace

std::optional<HarvestInfoRecord> HarvestInfoRecord::read(const Json& json) {
  const auto token = json["deal_token"].text();
  const auto geted = toInt(json["today_geted"].integer());
  const auto recovery = toInt(json["recovery_num"].integer());
  const auto dayLimit = toInt(json["today_limit"].integer());
  const auto fieldLimit = toInt(json["melo_limit"].integer());
  if (!token || token->empty() || !geted || !recovery || !dayLimit || !fieldLimit)
    return std::nullopt;
  return HarvestInfoRecord{.deal_token = *token,
                           .unit_price = json["unit_price"].intOr(1),
                           .melo_num = std::max(0, json["melo_num"].intOr(30)),
                           .is_shared = json["is_shared"].boolean() == true,
                           .is_reviewed = json["is_reviewed"].boolean() == true,
                           .today_geted = *geted,
                           .recovery_num = *recovery,
                           .today_limit = *dayLimit,
                           .melo_limit = *fieldLimit};
}

HarbestModel::HarbestModel(App& app) : app_(app) {
  init();
  app_.runtime().addEventListener<SystemEvent>(scope_, [this](const SystemEvent& event) {
    if (event.type == SystemEvent::Type::applicationResume) onResume();
  });
}

// The token of an earlier visit is spent, and no pick may go under it.
void HarbestModel::init() {
  unit_price = 1;
  melo_num = rest_num = 30;
  sum_melo = 0;
  melo_limit = 30;
  recovery_num = 15;
  day_limit = 1200;
  today_sum = 0;
  is_reviewed = is_shared = false;
  deal_token.clear();
  transaction_id.clear();
}

std::int64_t HarbestModel::nowSeconds() const {
  return static_cast<std::int64_t>(std::floor(app_.timers().now() / 1000));
}

void HarbestModel::getInfo() {
  stopped_ = false;
  app_.get<core::Vxnetwork>().request(
      app_.get<core::Session>().lifetime(),
      {.url = "/harbest/get_info.php",
       .fields = {{"uid", app_.userInfoData.id}, {"token", app_.userInfoData.token}},
       .listener = [this](const core::ServerReply& reply) {
         const auto info = HarvestInfoRecord::read(reply.json);
         if (info) {
           deal_token = info->deal_token;
           unit_price = info->unit_price;
           melo_num = rest_num = info->melo_num;
           is_shared = info->is_shared;
           is_reviewed = info->is_reviewed;
           sum_melo = 0;
           today_sum = info->today_geted;
           recovery_num = info->recovery_num;
           day_limit = info->today_limit;
           melo_limit = info->melo_limit;
           startIncrement();
         }
         dispatchEvent(HarvestInfoEvent{.data = info,
                                        .is_reviewed = reply["is_reviewed"].boolean() == true,
                                        .is_shared = reply["is_shared"].boolean() == true});
       }});
}

void HarbestModel::startIncrement() {
  if (stopped_) return;
  regrowth_.cancel();
  prev_time = nowSeconds();
  regrowth_ = app_.timers().performWithDelay(
      scope_, kRegrowTime, [this] { increment(); }, Timers::kForever);
}

void HarbestModel::stopIncrement() {
  regrowth_.cancel();
  stopped_ = true;
}

void HarbestModel::increment() {
  // Without a positive rate nothing grows back.
  const double product = double(melo_limit) * recovery_num;
  if (!(product > 0)) return;
  const double period = 3600 / product;
  const std::int64_t elapsed = nowSeconds() - prev_time;
  if (elapsed < period || melo_num >= melo_limit || today_sum + melo_num >= day_limit) return;
  const int add =
      std::min(static_cast<int>(std::floor(double(elapsed) / period)), melo_limit - melo_num);
  prev_time = nowSeconds();
  melo_num += add;
  rest_num += add;
  dispatchEvent(HarvestIncrementEvent{add, melo_num, melo_limit});
}

void HarbestModel::getedMelo() {
  ++sum_melo;
  --rest_num;
  --melo_num;
  dispatchEvent(HarvestPickEvent{unit_price});
  if (sum_melo == 1) {
    transaction_id = app_.get<store::Transaction>()
                         .newId(app_.random().between(kLowestSalt, kHighestSalt))
                         .value_or("");
    app_.files().createDirectory(kFolder);
  }
  if (transaction_id.empty()) return app_.log().error("ERROR : not found transaction_id!");
  if (deal_token.empty()) return app_.log().error("ERROR : not found deal_token!");
  writeJournal();
}

// Each visit has its own file, so that one that was never posted is not written over.
std::string HarbestModel::journalFile() const {
  return std::string(kFolder) + '/' + transaction_id + ".json";
}

void HarbestModel::writeJournal() const {
  const Json journal = Json::object({{"transaction_id", transaction_id},
                                     {"deal_token", deal_token},
                                     {"date", localDate(app_.timers().wallTime())},
                                     {"get_melo", sum_melo},
                                     {"rest_melo", rest_num},
                                     {"uid", app_.userInfoData.id}});
  app_.files().writeText(journalFile(), journal.dump());
}

void HarbestModel::postMelo(bool silent) {
  if (!silent) {
    app_.userInfoData.point += unit_price * sum_melo;
    app_.get<core::SetUserInfo>().reload();
  }
  for (const std::string& name : app_.files().list(kFolder)) {
    if (name.ends_with(".json")) post(std::string(kFolder) + '/' + name);
  }
}

void HarbestModel::post(const std::string& file) {
  const Json journal = Json::parse(app_.files().readText(file).value_or(""));
  const auto id = journal["transaction_id"].text();
  const auto token = journal["deal_token"].text();
  if (!id || !token || journal["get_melo"].numberOr() <= 0) return;
  // A journal of before the picker was written down goes with whoever is signed in.
  if (journal["uid"].exists() && journal["uid"].id<UserId>() != app_.userInfoData.id) return;
  app_.get<core::Vxnetwork>().request(
      app_.get<core::Session>().lifetime(),
      {.url = "/harbest/post.php",
       .fields = {{"uid", app_.userInfoData.id},
                  {"token", app_.userInfoData.token},
                  {"deal_token", *token},
                  {"transaction_id", *id},
                  {"get_melo", journal["get_melo"].textOr()},
                  {"rest_melo", journal["rest_melo"].textOr()},
                  {"get_date", journal["date"].textOr()}},
       .listener = [this, file, id = *id](const core::ServerReply& reply) {
         if (reply.failed() && reply.reason() != "invalid deal_token") return;
         // Only the journal that was posted goes, and only if it still is that one.
         const Json now = Json::parse(app_.files().readText(file).value_or(""));
         if (now["transaction_id"].textOr() == id) app_.files().deleteDocument(file);
       }});
}

void HarbestModel::review() {
  reviewOpenedAt_ = nowSeconds();
  const std::string url =
      app_.config.urlBase + "/harbest/review.php?uid=" + app_.userInfoData.id.text() +
      "&token=" + oauth::percentEncode(app_.userInfoData.token) + "&s=" + randomText();
  app_.device().openURL(url);
}

void HarbestModel::onResume() {
  const auto opened = std::exchange(reviewOpenedAt_, std::nullopt);
  if (!opened || reviewCounted_ || nowSeconds() - *opened <= kReviewTime) return;
  reviewCounted_ = true;
  is_reviewed = true;
  ui::responsePopup(app_, {.type = ui::Toast::picture,
                           .text = core::tr(app_, "HarvestReviewBonus"),
                           .image = "local://Images/store/coin1.png"});
  dispatchEvent(HarvestReloadEvent{is_reviewed, is_shared});
}

void HarbestModel::share() {
  app_.get<contracts::Sharing>().createPopup(
      app_.get<core::Session>().lifetime(),
      {.type = "harbest", .sns = Sns::twitter, .endAction = [this] {
         is_shared = true;
         ui::responsePopup(app_, {.type = ui::Toast::picture,
                                  .text = core::tr(app_, "HarvestShareBonus"),
                                  .image = "local://Images/store/coin1.png"});
         dispatchEvent(HarvestReloadEvent{is_reviewed, is_shared});
       }});
}

}  // namespace vx::games
