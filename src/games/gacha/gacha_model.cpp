#include "games/gacha/gacha_model.h"

#include "core/session.h"
#include "core/vxnetwork.h"

namespace vx::games {

void GachaListModel::request(const std::string& sort, const core::Fields& fields) {
  core::Fields all = fields;
  all.push_back({"uid", app_.userInfoData.id});
  all.push_back({"token", app_.userInfoData.token});
  if (const std::string& chosen = sort.empty() ? showed_type : sort; !chosen.empty()) {
    all.push_back({"sort", chosen});
  }
  app_.get<core::Vxnetwork>().request(app_.get<core::Session>().lifetime(),
                                      {.url = "/gacha/get_gacha_list.php",
                                       .fields = std::move(all),
                                       .listener =
                                           [this](const core::ServerReply& reply) {
                                             const Json data = reply["data"];
                                             if (!data.isArray()) return setData(std::nullopt);
                                             std::vector<GachaRecord> list;
                                             for (const Json& item : data.items()) {
                                               if (auto record = GachaRecord::read(item))
                                                 list.push_back(*record);
                                             }
                                             setData(std::move(list));
                                           },
                                       .gaveUp = [this] { setData(std::nullopt); }});
}

void GachaListModel::setData(std::optional<std::vector<GachaRecord>> list) {
  dispatchEvent(GachaListEvent{std::move(list)});
}

void GachaModel::getData(std::int64_t id) {
  app_.get<core::Vxnetwork>().request(
      app_.get<core::Session>().lifetime(),
      {.url = "/gacha/get_gacha_info.php",
       .fields = {{"uid", app_.userInfoData.id}, {"token", app_.userInfoData.token}, {"id", id}},
       .listener =
           [this, id](const core::ServerReply& reply) {
             dispatchEvent(GachaInfoEvent{id, GachaRecord::read(reply.json)});
           },
       .gaveUp =
           [this, id] {
             dispatchEvent(GachaInfoEvent{id, std::nullopt});
           }});
}

void GachaModel::play(std::int64_t id, const std::string& transaction_id,
                      const std::string& deal_token) {
  using Phase = GachaPlayEvent::Phase;
  app_.get<core::Vxnetwork>().request(
      app_.get<core::Session>().lifetime(),
      {.url = "/gacha/play.php",
       .fields = {{"uid", app_.userInfoData.id},
                  {"token", app_.userInfoData.token},
                  {"id", id},
                  {"transaction_id", transaction_id},
                  {"deal_token", deal_token}},
       .listener =
           [this, id](const core::ServerReply& reply) {
             GachaPlayEvent event{.phase = Phase::unreadable, .id = id};
             if (reply.succeeded() && reply["data"].isObject()) {
               event.phase = Phase::finished;
               event.data = GachaCardRecord::read(reply["data"]);
               event.deal_token = reply["next_deal_token"].textOr();
               event.play_count = reply["play_count"].integer();
             } else if (reply.json.isObject() && reply.failed()) {
               event.phase = reply.reason() == kShortOfPoints ? Phase::failed : Phase::unknownEvent;
             }
             dispatchEvent(event);
           },
       .gaveUp = [this, id] { dispatchEvent(GachaPlayEvent{.phase = Phase::gaveUp, .id = id}); }});
}

}  // namespace vx::games
