#include "notifications/settings/push_setting_model.h"

#include "core/session.h"
#include "core/vxnetwork.h"

namespace vx::notifications {
namespace {

constexpr auto kFile = "pushSetting.txt";

std::optional<std::size_t> indexOf(std::string_view key) {
  for (std::size_t i = 0; i < kPushFlags.size(); ++i) {
    if (kPushFlags[i].key == key) return i;
  }
  return std::nullopt;
}

}  // namespace

PushSettingRecord PushSettingRecord::read(const Json& json) {
  PushSettingRecord record;
  for (std::size_t i = 0; i < kPushFlags.size(); ++i) {
    record.values[i] = json[kPushFlags[i].key].textOr(kPushFlags[i].byDefault ? "1" : "0");
  }
  return record;
}

bool PushSettingRecord::on(std::string_view key) const {
  const auto index = indexOf(key);
  return index && values[*index] == "1";
}

void PushSettingRecord::toggle(std::string_view key) {
  if (const auto index = indexOf(key)) values[*index] = values[*index] == "1" ? "0" : "1";
}

std::optional<PushSettingRecord> PushSettingModel::readFile() const {
  const auto text = app_.files().readText(app_.userInfoData.file(kFile));
  if (!text) return std::nullopt;
  const Json json = Json::parse(*text);
  if (!json.isObject()) return std::nullopt;
  return PushSettingRecord::read(json);
}

bool PushSettingModel::take(int request, const std::string& response) {
  const Json json = Json::parse(response);
  if (!json.isObject() || !json["notification"].exists()) return false;
  if (request < written_) return false;
  written_ = request;
  app_.files().writeText(app_.userInfoData.file(kFile), response);
  return true;
}

void PushSettingModel::fetch(Lifetime owner,
                             std::function<void(std::optional<PushSettingRecord>)> onLoaded) {
  const int request = ++sent_;
  const auto answered = [this, request, onLoaded](const core::ServerReply& reply) {
    if (!take(request, reply.response)) return onLoaded(std::nullopt);
    onLoaded(PushSettingRecord::read(reply.json));
  };
  auto& session = app_.get<core::Session>();
  app_.get<core::Vxnetwork>().networkRequest2(
      session.lifetime(),
      {.url = "/push/get_setting.php",
       .fields = core::userFields(app_),
       .listener = owner.guard(std::function<void(const core::ServerReply&)>(answered)),
       .gaveUp = owner.guard(std::function<void()>([onLoaded] { onLoaded(std::nullopt); }))});
}

void PushSettingModel::save(const PushSettingRecord& settings) {
  core::Fields fields{{"uid", app_.userInfoData.id}, {"language", app_.isLanguage}};
  for (std::size_t i = 0; i < kPushFlags.size(); ++i) {
    if (kPushFlags[i].sent) fields.push_back({kPushFlags[i].key, settings.values[i]});
  }
  const int request = ++sent_;
  app_.get<core::Vxnetwork>().request(app_.get<core::Session>().lifetime(),
                                      {.url = "/push/setting.php",
                                       .fields = std::move(fields),
                                       .listener = [this, request](const core::ServerReply& reply) {
                                         take(request, reply.response);
                                       }});
}

}  // namespace vx::notifications
