// The gacha's talks with the server: the list, one gacha's detail and its draws. Each model is one
// module, and its events reach every page that listens.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/multipart_form_data.h"
#include "games/gacha/gacha_record.h"

namespace vx::games {

// The list arrived; nothing when it could not be read.
struct GachaListEvent {
  static constexpr std::string_view name = "gacha_model-setData-finished";
  std::optional<std::vector<GachaRecord>> data;
};

// The detail of the gacha `id` arrived; no data when it could not be read.
struct GachaInfoEvent {
  static constexpr std::string_view name = "gacha_model-setData-finished";
  std::int64_t id = 0;
  std::optional<GachaRecord> data;
};

struct GachaPlayEvent {
  static constexpr std::string_view name = "gacha_model-play";
  enum class Phase {
    finished,
    failed,        // too few points
    unknownEvent,  // the server refused
    unreadable,    // a reply that does not decode, or a success without a card
    gaveUp,        // no answer came
  };
  Phase phase;
  std::int64_t id = 0;
  GachaCardRecord data;
  std::string deal_token;  // the next one
  std::optional<std::int64_t> play_count;
};

class GachaListModel : public EventDispatcher {
 public:
  explicit GachaListModel(App& app) : app_(app) {}

  void request(const std::string& sort = {}, const core::Fields& fields = {});
  void first(const std::string& sort = {}) { request(sort); }
  void more(const std::string& sort = {}) { request(sort, {{"page", next_page}}); }

  std::string next_page;
  std::string showed_type;

 private:
  void setData(std::optional<std::vector<GachaRecord>> list);
  App& app_;
};

class GachaModel : public EventDispatcher {
 public:
  static constexpr char kShortOfPoints[] = "Fatal error point is not enough";

  explicit GachaModel(App& app) : app_(app) {}

  void getData(std::int64_t id);
  void play(std::int64_t id, const std::string& transaction_id, const std::string& deal_token);

  // The input of the next transaction id, app-wide: the last detail's or the last draw's.
  std::int64_t playCount = 0;
  // The last gacha shown, for a detail page opened without one.
  std::int64_t lastId = 0;

 private:
  App& app_;
};

}  // namespace vx::games
