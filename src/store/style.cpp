#include "store/style.h"

#include "core/downloads.h"
#include "core/library.h"

namespace vx::store {
namespace {

constexpr char kTextFolder[] = "styleText";
constexpr char kRoomFolder[] = "styleImage";
constexpr char kCellFolder[] = "styleIndex";
constexpr char kHashFile[] = "styleText/styleHash.txt";
constexpr char kCellMask[] = "Images/Mask/cellMask.png";

constexpr int kOwnPicture = 0;
constexpr int kPlainStyle = 1;
constexpr double kFadeTime = 1500;
constexpr double kRoomPictureDelay = 100;

std::string recordFile(std::int64_t style) {
  return std::string(kTextFolder) + '/' + std::to_string(style) + ".txt";
}

std::string pictureFile(const char* folder, std::string_view url) {
  return std::string(folder) + '/' + core::basename(url);
}

Json readJson(const Files& files, std::string_view name) {
  return Json::parse(files.readText(name).value_or(""));
}

void fadeIn(const Image& picture) {
  picture.faded(0).transitionTo({.time = kFadeTime, .alpha = 1});
}

}  // namespace

StyleRecord StyleRecord::read(const Json& json) {
  return {.id = json["id"].integer(),
          .name = json["name"].textOr(),
          .bgi = json["bgi"].textOr(),
          .index_bgi = json["index_bgi"].textOr(),
          .edit_bgi = json["edit_bgi"].textOr(),
          .bgm = json["bgm"].textOr()};
}

Style::Style(App& app) : app_(app) { newCreateDirectory(); }

void Style::newCreateDirectory() const {
  for (const char* folder : {kRoomFolder, kCellFolder, kTextFolder}) {
    if (!app_.files().existsDirectory(folder)) app_.files().createDirectory(folder);
  }
}

Group Style::styleShow(const Group& parent, int style) {
  const Group group = parent.newGroup();
  if (style != kOwnPicture && !drawCached(group, style, "bgi", kRoomFolder)) {
    fetchRoomPicture(group, style);
  }
  return group;
}

void Style::fetchRoomPicture(const Group& group, int style) {
  const auto draw = [this, group](const core::Download& file) {
    app_.timers().performWithDelay(group.lifetime(), kRoomPictureDelay, [=] {
      fadeIn(group.newImage(file.name, file.dir).at(Anchor::bottomLeft, {}));
    });
  };
  app_.get<core::Vxnetwork>().request(
      app_.lifetime(), styleRequest(style, [=, this](const StyleRecord& record) {
        store(style, record);
        app_.get<core::Downloads>().checkDownload2(group.lifetime(), record.bgi, kRoomFolder, draw);
      }));
}

Group Style::indexShow(const Group& parent, int style, const std::string& cellImageUrl) {
  const Group group = parent.newGroup();
  if (style == kOwnPicture && !cellImageUrl.empty()) {
    showOwnCellPicture(group, cellImageUrl);
    return group;
  }
  if (style == kOwnPicture) style = kPlainStyle;
  if (const Image picture = drawCached(group, style, "index", kCellFolder)) {
    fadeIn(picture);
  } else {
    fetchCellPicture(group, style);
  }
  return group;
}

void Style::fetchCellPicture(const Group& group, int style) {
  app_.get<core::Vxnetwork>().networkRequest2(
      app_.lifetime(), styleRequest(style, [=, this](const StyleRecord& record) {
        store(style, record);
        app_.get<core::Downloads>().checkDownload2(
            group.lifetime(), record.index_bgi, kCellFolder,
            [group](const core::Download& file) { fadeIn(group.newImage(file.name, file.dir)); });
      }));
}

void Style::showOwnCellPicture(const Group& group, const std::string& url) {
  const Image placeholder = drawCached(group, kPlainStyle, "index", kCellFolder);
  app_.get<core::Downloads>().checkDownload(group.lifetime(), url, [=](const core::Download& file) {
    const Image picture = group.newImage(file.name, file.dir);
    if (!picture) return;
    picture.setMask(kCellMask);
    fadeIn(picture);
    placeholder.transitionTo(
        {.time = kFadeTime, .alpha = 0, .onComplete = [placeholder] { placeholder.removeSelf(); }});
  });
}

Group Style::showBgi(const Group& parent, int style) {
  const Group group = parent.newGroup();
  const auto draw = [this, group](const StyleRecord& record) {
    app_.get<core::Downloads>().checkDownload(
        group.lifetime(), record.bgi,
        [group](const core::Download& file) { group.newImage(file.name, file.dir); });
  };
  if (const auto known = data_.find(style); known != data_.end()) {
    draw(known->second);
  } else {
    core::Request request =
        styleRequest(style, [=, this](const StyleRecord& record) { draw(data_[style] = record); });
    // The group room's form names the user and the style before the token.
    request.fields = {
        {"uid", app_.userInfoData.id}, {"type", style}, {"token", app_.userInfoData.token}};
    app_.get<core::Vxnetwork>().request(app_.lifetime(), std::move(request));
  }
  return group;
}

void Style::fetchStyle() {
  if (!app_.files().checkDocument(kHashFile)) app_.files().writeText(kHashFile, "");
  const auto compare = [this](const core::ServerReply& reply) {
    if (!reply["style"].isArray()) return;
    const Json hash = Json::object({{"hash", reply["reload_hash"]}});
    if (hash == readJson(app_.files(), kHashFile)) return;
    app_.files().writeText(kHashFile, hash.dump());
    for (const Json& style : reply["style"].items()) refresh(StyleRecord::read(style));
  };
  app_.get<core::Vxnetwork>().networkRequest2(
      app_.lifetime(),
      {.url = "/style/get_all_background.php",
       .fields = {{"token", app_.userInfoData.token}, {"uid", app_.userInfoData.id}},
       .listener = compare});
}

void Style::refresh(const StyleRecord& style) {
  if (!style.id) return;
  // A style that was never shown is fetched when it first is.
  const Json stored = readJson(app_.files(), recordFile(*style.id));
  if (!stored.isObject()) return;
  if (stored["bgi_url"].textOr() == style.bgi && stored["index_url"].textOr() == style.index_bgi) {
    return;
  }
  store(*style.id, style);
  auto& downloads = app_.get<core::Downloads>();
  downloads.checkDownload2(app_.lifetime(), style.bgi, kRoomFolder, {});
  downloads.checkDownload2(app_.lifetime(), style.index_bgi, kCellFolder, {});
}

core::Request Style::styleRequest(int style, StyleListener listener) const {
  return store::styleRequest(app_, style, std::move(listener));
}

core::Request styleRequest(const App& app, int style,
                           std::function<void(const StyleRecord&)> listener, bool withLanguage) {
  core::Fields fields = {{"token", app.userInfoData.token}, {"uid", app.userInfoData.id}};
  if (withLanguage) fields.push_back({"language", app.isLanguage});
  fields.push_back({"type", style});
  return {.url = "/style/get_background.php",
          .fields = std::move(fields),
          .listener = [listener = std::move(listener)](const core::ServerReply& reply) {
            const Json first = reply["style"].at(0);
            if (first.isObject()) listener(StyleRecord::read(first));
          }};
}

Image Style::drawCached(const Group& group, int style, const char* key, const char* folder) const {
  const Json record = readJson(app_.files(), recordFile(style));
  if (!record.isObject()) {
    app_.files().deleteDocument(recordFile(style));
    return {};
  }
  return group.newImage(pictureFile(folder, record[key].textOr()), Dir::documents);
}

void Style::store(std::int64_t number, const StyleRecord& style) const {
  const Files& files = app_.files();
  const Json stored = readJson(files, recordFile(number));
  // A download skips a name that is there, so a picture whose address has changed must go first.
  const auto dropIfMoved = [&](const char* key, const char* folder, const std::string& url) {
    const std::string file = pictureFile(folder, url);
    if (stored[key].textOr(url) != url && files.checkDocument(file)) files.deleteDocument(file);
  };
  dropIfMoved("bgi_url", kRoomFolder, style.bgi);
  dropIfMoved("index_url", kCellFolder, style.index_bgi);

  const Json record = Json::object({{"name", style.name},
                                    {"id", style.id.value_or(number)},
                                    {"index", core::basename(style.index_bgi)},
                                    {"bgi", core::basename(style.bgi)},
                                    {"index_url", style.index_bgi},
                                    {"bgi_url", style.bgi}});
  // Nothing is written this time when the folder has gone; the next fetch finds it again.
  if (!files.writeText(recordFile(number), record.dump())) newCreateDirectory();
}

}  // namespace vx::store
