#include "store/stamps/stamp_model.h"

#include <memory>

#include "core/downloads.h"
#include "core/session.h"
#include "core/vxnetwork.h"

namespace vx::store {

StampRecord StampRecord::read(const Json& json) {
  return {.id = json["id"].textOr(),
          .name = json["name"].textOr(),
          .thumbnail = json["thumbnail"].textOr(),
          .fullPathImage = json["fullPathImage"].textOr(),
          .sound_url = json["sound_url"].textOr(),
          .text = json.dump()};
}

StampList StampRecord::readList(const Json& json) {
  StampList stamps;
  for (const Json& item : json.items()) {
    if (item.isObject()) stamps.push_back(read(item));
  }
  return stamps;
}

StampModel::StampModel(App& app) : app_(app) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] { genres_.reset(); });
}

void StampModel::genreDownload() {
  app_.get<core::Vxnetwork>().networkRequest2(
      app_.lifetime(),
      {.url = "/stamp/my_genre_data.php",
       .fields = {{"token", app_.userInfoData.token}, {"uid", app_.userInfoData.id}},
       .listener = [this](const core::ServerReply& reply) {
         if (reply["data"].isArray()) setGenres(reply["data"]);
         if (reply["refreshFlag"].intOr() == 1) {
           app_.files().deleteDocument(logFile());
         }
       }});
}

void StampModel::setGenres(const Json& data) {
  genres_.emplace();
  std::vector<std::string> icons;
  for (const Json& genre : data.items()) {
    const auto id = static_cast<std::int64_t>(genre["id"].numberOr());
    if (id == 0) continue;  // that is the tab of the recent stamps
    genres_->push_back({id, genre["normalImage"].textOr(), genre["pushedImage"].textOr()});
    icons.insert(icons.end(), {genres_->back().pushedImage, genres_->back().normalImage});
  }
  const auto missing = std::make_shared<std::size_t>(icons.size());
  for (const std::string& icon : icons) {
    app_.get<core::Downloads>().checkDownload(app_.get<core::Session>().lifetime(), icon,
                                              [this, missing](const core::Download& file) {
                                                // An icon that got no answer at all is not in.
                                                if (!file.answered) return;
                                                if (--*missing == 0) downloadedAction();
                                              });
  }
}

void StampModel::getStamps(Lifetime owner, std::int64_t genre,
                           const std::function<void(const StampList&)>& listener) const {
  // The file holds the reply's text as a JSON string.
  const std::string cache = "stamGenreLog_" + std::to_string(genre) + ".txt";
  const Json file = Json::parse(app_.files().readText(cache, Dir::temporary).value_or(""));
  if (const Json list = Json::parse(file.textOr()); list.isArray()) {
    return listener(StampRecord::readList(list));
  }
  app_.get<core::Vxnetwork>().networkRequest2(
      std::move(owner), {.url = "/stampData.php?genreId=" + std::to_string(genre),
                         .listener = [this, cache, listener](const core::ServerReply& reply) {
                           if (!reply.json.isArray()) return;
                           app_.files().writeText(cache, Json(reply.response).dump(),
                                                  Dir::temporary);
                           listener(StampRecord::readList(reply.json));
                         }});
}

void StampModel::download(const StampList& stamps) const {
  for (const StampRecord& stamp : stamps) {
    app_.get<core::Downloads>().checkDownload(app_.lifetime(), stamp.thumbnail, {});
  }
}

void StampModel::download() const {
  app_.get<core::Vxnetwork>().networkRequest2(
      app_.lifetime(), {.url = "/getStampData.php?uid=" + app_.userInfoData.id.text(),
                        .listener = [this](const core::ServerReply& reply) {
                          download(StampRecord::readList(reply.json));
                        }});
}

std::optional<StampList> StampModel::openStampIDLog() const {
  const Json log = Json::parse(app_.files().readText(logFile()).value_or(""));
  if (!log.isArray()) return std::nullopt;
  StampList stamps;
  for (const Json& entry : log.items()) {
    StampRecord stamp = StampRecord::read(Json::parse(entry.textOr()));
    if (!stamp.id.empty()) stamps.push_back(std::move(stamp));
  }
  return stamps;
}

void StampModel::pushStampIDLog(const StampRecord& stamp) const {
  if (stamp.id.empty()) return;
  std::vector<Json> log{Json(stamp.text)};
  for (const StampRecord& older : openStampIDLog().value_or(StampList())) {
    if (older.id != stamp.id) log.emplace_back(older.text);
  }
  app_.files().writeText(logFile(), Json::array(log).dump());
}

}  // namespace vx::store
