// The user's stamp genres, the stamps in each, and the log of those posted last.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/app.h"

namespace vx::store {

struct StampGenreRecord {
  std::int64_t id = 0;
  std::string normalImage;
  std::string pushedImage;
};

struct StampRecord {
  static StampRecord read(const Json& json);
  // Skips whatever is not an object.
  static std::vector<StampRecord> readList(const Json& json);

  std::string id;
  std::string name;
  std::string thumbnail;
  std::string fullPathImage;
  std::string sound_url;
  std::string text;  // the whole record as it came, which is what the log keeps
};
using StampList = std::vector<StampRecord>;

class StampModel {
 public:
  explicit StampModel(App& app);

  // Fetches the genres and their icons.
  void genreDownload();
  // Nothing until the first reply.
  const std::optional<std::vector<StampGenreRecord>>& stampGenreData() const { return genres_; }
  // Answers at once from the genre's cache, or later; and not at all when no list can be had.
  void getStamps(Lifetime owner, std::int64_t genre,
                 const std::function<void(const StampList&)>& listener) const;
  // Fetches thumbnails ahead of need: those of a list, or of all the user's stamps.
  void download(const StampList& stamps) const;
  void download() const;

  // Newest first; nothing when there is no log that can be read.
  std::optional<StampList> openStampIDLog() const;
  void pushStampIDLog(const StampRecord& stamp) const;

  // Runs when the last icon of a genreDownload() has been fetched.
  Hook<> downloadedAction;

 private:
  void setGenres(const Json& data);
  std::string logFile() const { return app_.userInfoData.file("StampIDLog.txt"); }

  App& app_;
  std::optional<std::vector<StampGenreRecord>> genres_;
};

}  // namespace vx::store
