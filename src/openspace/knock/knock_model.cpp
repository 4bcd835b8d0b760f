#include "openspace/knock/knock_model.h"

#include <algorithm>

#include "core/library.h"
#include "core/session.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "ui/response_popup.h"

namespace vx::openspace {
namespace {

// The allowance is the user's own, so it goes with them at logout.
void takeLimit(App& app, const Json& reply) {
  if (const auto limit = toInt(reply["limit_of_day"].integer())) {
    app.get<KnockModule>().limitOfDay = *limit;
  }
}

// The sheet has already said that the knock went out; only a refusal is told now.
void knockAnswered(App& app, const core::ServerReply& reply) {
  if (!reply.succeeded()) return void(ui::toast(app, core::tr(app, "Failed")));
  takeLimit(app, reply.json);
}

}  // namespace

std::vector<KnockCandidate> KnockCandidate::readList(const Json& json) {
  std::vector<KnockCandidate> rows;
  for (const Json& row : json.items()) {
    const auto uid = row["uid"].id<UserId>();
    if (!uid) continue;
    rows.push_back({.uid = uid,
                    .username = row["username"].textOr(),
                    .alias = row["alias"].textOr(),
                    .userimage_url = row["userimage_url"].textOr()});
  }
  return rows;
}

KnockModule::KnockModule(App& app) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] { limitOfDay.reset(); });
}

void KnockModel::getMoreUsersList() {
  if (page_ == 0 || asking_ == page_) return;
  getUsersList(page_);
}

void KnockModel::getUsersList(int page) {
  // A new first page starts the list again, and no older answer may add to it.
  if (page == 1) page_ = 1;
  asking_ = page;
  app_.get<core::Vxnetwork>().request(
      page == 1 ? lists_.renew() : lists_.lifetime(),
      {.url = "/knock/get_knock_users.php",
       .fields = {{"uid", app_.userInfoData.id}, {"page", page}},
       .listener = [this, page](const core::ServerReply& reply) { listArrived(page, reply.json); },
       .gaveUp = [this] { asking_.reset(); }});
}

void KnockModel::listArrived(int page, const Json& reply) {
  asking_.reset();
  if (!reply.isObject()) return;
  const Json users = reply["users"];
  if (page == 1 && users.isArray() && users.size() == 0) {
    app_.get<KnockModule>().dispatchEvent(KnockListEvent{.noUser = true});
  } else {
    setData(users);
  }
  if (const auto next = toInt(reply["next_page"].integer())) page_ = *next;
  takeLimit(app_, reply);
}

void KnockModel::setData(const Json& users) const {
  if (!users.isArray()) {
    return app_.get<KnockModule>().dispatchEvent(
        KnockListEvent{.phase = KnockListEvent::Phase::erroroccued});
  }
  app_.get<KnockModule>().dispatchEvent(KnockListEvent{.data = KnockCandidate::readList(users)});
}

bool KnockModel::insertInKnockList(UserId id) {
  if (!id || std::ranges::find(selection_, id) != selection_.end()) return false;
  selection_.push_back(id);
  return true;
}

bool KnockModel::removeInKnockList(UserId id) { return std::erase(selection_, id) > 0; }

void KnockModel::knock(SpaceId sid, const std::optional<std::string>& message) {
  using enum KnockEvent::Reason;
  auto& module = app_.get<KnockModule>();
  const auto refuse = [&module](KnockEvent::Reason reason) {
    module.dispatchEvent(KnockEvent{.phase = KnockEvent::Phase::erroroccued, .reason = reason});
  };
  if (selection_.empty()) return refuse(not_selected);
  if (module.limitOfDay && std::ssize(selection_) > *module.limitOfDay) {
    return refuse(over_the_limit);
  }
  if (!message) return refuse(messeage_is_null);

  std::vector<Json> users;
  for (const UserId uid : selection_) users.emplace_back(uid.value);
  App& app = app_;
  app.get<core::Vxnetwork>().request(
      app.get<core::Session>().lifetime(),
      {.url = "/knock/knock.php",
       .fields = {{"uid", app.userInfoData.id},
                  {"sid", sid},
                  {"users", core::url_encode(Json::array(users).dump())},
                  {"message", core::url_encode(*message)}},
       .listener = [&app](const core::ServerReply& reply) { knockAnswered(app, reply); }});
  module.dispatchEvent(KnockEvent{});
}

}  // namespace vx::openspace
