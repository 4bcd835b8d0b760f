#include "core/vxanalysis.h"

#include <algorithm>
#include <cmath>

#include "core/library.h"
#include "core/session.h"

namespace vx::core {
namespace {

constexpr std::size_t kBatchSize = 10;
constexpr auto kSessionFile = "sessionEvent.txt";

template <class T>
Json orNull(const std::optional<T>& value) {
  return value ? Json(*value) : Json("NULL");
}

}  // namespace

RecordQueue::RecordQueue(App& app, std::string path) : app_(app), path_(std::move(path)) {
  app.get<Session>().logoutActions.add(app.lifetime(), [this] { records_.clear(); });
}

void RecordQueue::add(Json record) {
  records_.push_back(std::move(record));
  if (records_.size() >= kBatchSize) send(take());
}

void RecordQueue::send(const std::vector<Json>& records) const {
  Fields fields{{"language", app_.isLanguage}};
  if (app_.userInfoData.signedIn()) fields = userFields(app_);
  fields.push_back({"country", app_.isCountry});
  fields.push_back({"data", url_encode(Json::array(records).dump())});
  app_.get<Vxnetwork>().networkRequest2(app_.lifetime(), {.url = path_, .fields = fields});
}

Vxanalysis::Vxanalysis(App& app)
    : app_(app),
      events_(app, "/event/post.php"),
      sessions_(app, "/event/post_event.php"),
      startTime_(app.timers().wallTime()) {}

int Vxanalysis::secondsSinceStart() const {
  return static_cast<int>(app_.timers().wallTime() - startTime_);
}

void Vxanalysis::event(const AnalysisEvent& event) {
  const UserInfoData& user = app_.userInfoData;
  const auto ofUser = [&](const Json& value) { return user.signedIn() ? value : Json("NULL"); };
  const Json record = Json::object({{"uid", ofUser(user.id)},
                                    {"duration", secondsSinceStart()},
                                    {"event_name", event.name},
                                    {"status1", orNull(event.status1.text)},
                                    {"status2", orNull(event.status2.text)},
                                    {"status3", orNull(event.status3.text)},
                                    {"date", formatDate(app_.timers().wallTime())},
                                    {"follow_count", orNull(user.follow)},
                                    {"follower_count", orNull(user.follower)},
                                    {"tw_connected", ofUser(user.connectTwitter)},
                                    {"fb_connected", ofUser(user.connectFacebook)}});
  if (event.direct) {
    events_.send({record});
  } else {
    events_.add(record);
  }
}

void Vxanalysis::session(const std::string& name, std::optional<int> usageTime) {
  sessions_.add(Json::object({{"event_name", std::exchange(previous_, name)},
                              {"after_event", name},
                              {"device_id", app_.deviceID},
                              {"date", formatDate(app_.timers().wallTime())},
                              {"usage_time", usageTime ? Json(*usageTime) : Json("")}}));
}

void Vxanalysis::suspend() {
  resume();  // an exit after a suspend must not overwrite what that one wrote
  session("session_end", secondsSinceStart());
  previous_ = "session_start";
  app_.files().writeText(kSessionFile, Json::array(sessions_.take()).dump());
}

void Vxanalysis::resume() {
  const auto stored = app_.files().readText(kSessionFile);
  if (!stored) return;
  app_.files().deleteDocument(kSessionFile);
  startTime_ = app_.timers().wallTime();
  for (const Json& record : Json::parse(*stored).items()) sessions_.add(record);
}

Vxlisten::Vxlisten(App& app) : app_(app), listens_(app, "/event/post_listen_data.php") {}

void Vxlisten::playStart(PostId id) { starts_[id] = app_.timers().wallTime(); }

void Vxlisten::isset(PostId id, double duration, const std::string& pattern) {
  Json played = "";
  if (const auto start = starts_.extract(id)) {
    played = std::min(std::floor(app_.timers().wallTime() - start.mapped()), duration);
  }
  listens_.add(Json::object({{"comment_id", id},
                             {"type", playType},
                             {"user_id", app_.userInfoData.id},
                             {"date", formatDate(app_.timers().wallTime())},
                             {"play_location", playLocation},
                             {"play_pattern", pattern},
                             {"played_time", played},
                             {"duration", duration}}));
}

}  // namespace vx::core
