#include "store/stamps/stamp.h"

#include <algorithm>
#include <cctype>

#include "core/downloads.h"
#include "core/library.h"
#include "core/vxnetwork.h"
#include "store/stamps/stamp_model.h"

namespace vx::store {
namespace {

constexpr auto kImages = "stampImage";
constexpr auto kTexts = "stampText";
constexpr auto kLibrary = "stampLibrary";

bool isWholeNumber(const std::string& id) {
  return !id.empty() && std::ranges::all_of(id, [](unsigned char c) { return std::isdigit(c); });
}

std::string textFile(const std::string& stampId) {
  return std::string(kTexts) + "/" + stampId + ".txt";
}

// The file that a picture is kept in, if its name is a plain one.
std::optional<std::string> imageFile(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != name.npos) {
    return std::nullopt;
  }
  return std::string(kImages) + "/" + name;
}

}  // namespace

Stamp::Stamp(App& app) : app_(app) {
  for (const char* folder : {kImages, kTexts, kLibrary}) app.files().createDirectory(folder);
}

StampShown Stamp::show(const Group& parent, const std::string& stampId, bool image) {
  StampShown shown{.group = parent.newGroup()};
  if (!isWholeNumber(stampId)) {
    core::vxprint(app_, "not a stamp id: " + stampId);
    return shown;
  }
  const std::string file = textFile(stampId);
  if (!app_.files().checkDocument(file)) {
    fetch(shown.group, stampId, image);
    return shown;
  }
  const Json record = Json::parse(app_.files().readText(file).value_or(""));
  if (!record.isObject()) {
    if (app_.files().deleteDocument(file)) fetch(shown.group, stampId, image);
    return shown;
  }
  const auto picture = imageFile(record["image"].textOr());
  if (!picture || !app_.files().checkDocument(*picture)) {
    fetch(shown.group, stampId, image);
    return shown;
  }
  if (image) shown.group.newImage(*picture, Dir::documents).at(Anchor::topLeft, {0, 0});
  shown.sound = record["sound"].textOr();
  return shown;
}

void Stamp::fetch(const Group& group, const std::string& stampId, bool image) {
  app_.get<core::Vxnetwork>().networkRequest2(
      app_.lifetime(), {.url = app_.config.urlBase + "/stampData.php?id=" + stampId,
                        .listener = [this, group, stampId, image](const core::ServerReply& reply) {
                          if (!reply.json.isObject() || reply["result"].textOr() == "failure")
                            return;
                          const StampRecord stamp = StampRecord::read(reply.json);
                          if (stamp.fullPathImage.empty()) return;
                          app_.get<core::Downloads>().checkDownload2(
                              group.lifetime(), stamp.fullPathImage, kImages,
                              [group, image](const core::Download& file) {
                                if (file.ok && image)
                                  group.newImage(file.name, file.dir).at(Anchor::topLeft, {0, 0});
                              });
                          const Json record =
                              Json::object({{"num", stamp.id},
                                            {"image", core::basename(stamp.fullPathImage)},
                                            {"sound", stamp.sound_url}});
                          app_.files().writeText(textFile(stampId), record.dump());
                        }});
}

void Stamp::getAll() {
  keepReply("/stamp/getMyStampGenre.php", {}, std::string(kLibrary) + "/stampAllGenre.txt");
}

void Stamp::genre(const std::string& gid) {
  if (!isWholeNumber(gid)) return core::vxprint(app_, "not a genre id: " + gid);
  keepReply("/stamp/getStampGenre.php", {{"gid", gid}},
            std::string(kLibrary) + "/stampGenre" + gid + ".txt");
}

void Stamp::fetchStampInfo() {
  for (const char* folder : {"stampData", "stampInfo"}) {
    app_.files().createDirectory(app_.userInfoData.file(folder));
  }
  keepReply("/stamp/getMyStampGenre.php", {}, std::string(kLibrary) + "/stampAllGenre.txt",
            [this](const Json& reply) {
              for (const Json& entry : reply["data"].items()) genre(entry["id"].textOr());
            });
}

void Stamp::keepReply(const std::string& url, core::Fields more, const std::string& file,
                      std::function<void(const Json&)> then) {
  core::Fields fields = {{"uid", app_.userInfoData.id}, {"token", app_.userInfoData.token}};
  fields.insert(fields.end(), more.begin(), more.end());
  app_.get<core::Vxnetwork>().networkRequest2(
      app_.lifetime(), {.url = url,
                        .fields = std::move(fields),
                        .listener = [this, file, then](const core::ServerReply& reply) {
                          app_.files().writeText(file, reply.response);
                          if (then) then(reply.json);
                        }});
}

}  // namespace vx::store
