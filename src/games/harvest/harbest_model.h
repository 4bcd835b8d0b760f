// The harvest's rules: how many points lie on the field and how fast they grow back, each pick,
// and a journal of every visit's picks, which is posted when the user leaves and again later
// until the server has taken it. A journal is the picker's and is posted only while they are
// signed in.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"

namespace vx::games {

// The server's rules, as far as it sent them all.
struct HarvestInfoRecord {
  std::string deal_token;
  int unit_price = 1;
  int melo_num = 30;
  bool is_shared = false;
  bool is_reviewed = false;
  int today_geted = 0;
  int recovery_num = 0;
  int today_limit = 0;
  int melo_limit = 0;

  bool today_ended() const { return today_limit <= today_geted; }
  // Nothing when a required value is missing.
  static std::optional<HarvestInfoRecord> read(const Json& json);
};

struct HarvestInfoEvent {
  static constexpr std::string_view name = "harbest_model-get-info";
  std::optional<HarvestInfoRecord> data;  // nothing when the reply was not taken
  // The bonuses that the reply says were taken, even when the rest of it was not.
  bool is_reviewed = false;
  bool is_shared = false;
};
struct HarvestIncrementEvent {
  static constexpr std::string_view name = "harbest_model-increment";
  int add_num = 0;
  int melo_num = 0;
  int melo_limit = 0;
};
struct HarvestPickEvent {
  static constexpr std::string_view name = "harbest_model-geted-melo";
  int get_melo = 0;
};
struct HarvestReloadEvent {
  static constexpr std::string_view name = "harbest_model-reload";
  bool is_reviewed = false;
  bool is_shared = false;
};

class HarbestModel : public EventDispatcher {
 public:
  static constexpr char kFolder[] = "harbest";
  static constexpr char kOldJournal[] = "harbest/harbest.json";
  static constexpr double kRegrowTime = 500;
  static constexpr double kReviewTime = 5;  // seconds
  static constexpr int kPotionReload = 20;

  explicit HarbestModel(App& app);

  void init();
  void getInfo();
  void getedMelo();
  // Credits the visit's points unless `silent`, and posts every journal of the signed-in user.
  void postMelo(bool silent = false);
  void startIncrement();
  void stopIncrement();
  void increment();
  void review();
  void share();
  // Nothing calls these three. The first does nothing, the second cancels `event`, which nothing
  // sets, and the third sets the two potion figures.
  void pauseTimer() {}
  void stopTimer() { event.cancel(); }
  void reload() { potionLimit = potionNum = kPotionReload; }

  bool hasDealToken() const { return !deal_token.empty(); }

  int unit_price = 1;
  int melo_num = 30;
  int rest_num = 30;
  int sum_melo = 0;
  int melo_limit = 30;
  int recovery_num = 15;
  int day_limit = 1200;
  int today_sum = 0;
  bool is_reviewed = false;
  bool is_shared = false;
  std::string deal_token;
  std::string transaction_id;
  std::int64_t prev_time = 0;
  Timer event;
  int potionLimit = 0;
  int potionNum = 0;

 private:
  std::int64_t nowSeconds() const;
  std::string journalFile() const;
  void writeJournal() const;
  void post(const std::string& file);
  void onResume();

  App& app_;
  bool stopped_ = false;
  Timer regrowth_;
  std::optional<std::int64_t> reviewOpenedAt_;
  bool reviewCounted_ = false;
  Scope scope_;
};

}  // namespace vx::games
