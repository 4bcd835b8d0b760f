#include "openspace/matching/matching_model.h"

#include "core/library.h"
#include "core/vxnetwork.h"
#include "openspace/room/last_match.h"
#include "platform/crypto.h"

namespace vx::openspace {
namespace {

using Phase = MatchingEvent::Phase;

LastMatch readMatch(const Json& reply) {
  LastMatch match{.matching_user_data = ProfileRecord::read(reply["user"])};
  if (reply["event_time"].isArray()) {
    match.matching_event_time.clear();
    for (const Json& time : reply["event_time"].items()) {
      if (time.integer()) match.matching_event_time.push_back(time.intOr());
    }
  }
  return match;
}

}  // namespace

void MatchingModel::startMatching() {
  dispatchEvent({.phase = Phase::started});
  send("/matching/match_polling.php", {}, searchToken_, &MatchingModel::searchAnswered);
}

void MatchingModel::cancel() {
  request_.cancel();
  searchToken_.clear();
  checkToken_.clear();
  // The form has a token of its own behind the one that the request frame puts first.
  app_.get<core::Vxnetwork>().request(
      app_.lifetime(),
      {.url = "/matching/cancel.php",
       .fields = {{"token", app_.userInfoData.token}, {"uid", app_.userInfoData.id}}});
}

// Around the request frame: a search is neither resent nor cut off.
void MatchingModel::send(const char* path, const core::Fields& more, std::string& token,
                         void (MatchingModel::*listener)(const Json&)) {
  token = randomText();
  core::MultipartFormData form({{"token", app_.userInfoData.token}, {"uid", app_.userInfoData.id}});
  for (const core::Field& field : more) form.addField(field.name, field.value);
  request_.cancel();
  request_ =
      app_.network().request(scope_, form.post(app_.config.urlBase + path),
                             [this, &token, sent = token, listener](const NetworkEvent& event) {
                               if (event.isError()) core::vxprint(app_, "matching: network error");
                               if (token != sent) return;
                               (this->*listener)(Json::parse(event.response));
                             });
}

void MatchingModel::searchAnswered(const Json& reply) {
  if (const auto id = reply["matching_id"].text()) {
    send("/matching/check.php", {{"matching_id", *id}}, checkToken_, &MatchingModel::checkAnswered);
  } else {
    dispatchEvent({.phase = Phase::finished});
  }
}

void MatchingModel::checkAnswered(const Json& reply) {
  const auto sid = reply["space_id"].id<SpaceId>();
  if (reply["result"].textOr() != "success" || !sid) return startMatching();
  app_.get<LastMatch>() = readMatch(reply);
  dispatchEvent(
      {.phase = Phase::finished,
       .room = RoomParams{.sid = sid,
                          .permission = RoomParams::kTimed,
                          .limit_time = reply["limit_time"].intOr(RoomParams::kDefaultLimitTime),
                          .create_date = reply["create_date"].textOr()}});
}

}  // namespace vx::openspace
