#include "store/presents/item_kind.h"

#include "core/scene_library.h"

namespace vx::store {

std::optional<std::vector<ItemRowRecord>> ItemRowRecord::readList(const Json& reply,
                                                                  const ItemKind& kind) {
  const Json rows = reply[kind.rows];
  if (!rows.isArray()) return std::nullopt;
  std::vector<ItemRowRecord> records;
  for (const Json& row : rows.items()) {
    if (!row.isObject()) continue;
    records.push_back({.type = row[kind.typeKey].textOr(),
                       .id = row[kind.idKey].textOr(),
                       .image = row["image"].textOr(),
                       .comment = row["comment"].textOr(),
                       .third = row[kind.thirdKey].textOr()});
  }
  return records;
}

void openItemPage(App& app, const ItemKind& kind, const std::string& type, const std::string& id) {
  app.G.DownloadType = type;
  app.G.DownloadID = id;
  app.get<core::SceneLibrary>().gotoScene(
      kind.pageScene, Json::object({{"downloadType", type}, {"downloadID", id}}), Effect::fromRight,
      sceneTimer[1]);
}

}  // namespace vx::store
