// The lists that a search pages through: users, tags and past spaces, each record held once. Every
// answer is announced app-wide, and names the list that it belongs to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/app.h"
#include "contracts/profile_record.h"
#include "openspace/list/list_pager.h"
#include "openspace/open_space_record.h"

namespace vx::discovery {

// A user as a search row draws it.
struct UserCellRecord {
  UserId uid;
  std::string name;
  std::string alias;
  std::optional<std::string> profile;
  std::string userimage;
  std::optional<SubIcon> sub_icon;
  bool following = true;  // only a 0 says not

  static std::optional<UserCellRecord> read(const Json& json);
};

struct HotUserRecord {
  UserId uid;
  std::string username;
  std::string alias;
  std::string profile;
  std::string userimage_url;
  bool is_followed = false;

  static std::optional<HotUserRecord> read(const Json& json);
};

struct TagRecord {
  std::string tag;
  static std::optional<TagRecord> read(const Json& json);
};

// One event type for each list and each kind of answer; `model` is the list that answered.
template <class Record, const char* Name>
struct ListAnswer {
  static constexpr const char* name = Name;
  std::vector<Record> data;
  const void* model = nullptr;
};

inline constexpr char kUsersFirst[] = "userlist_model-firstResponse-finish";
inline constexpr char kUsersMore[] = "userlist_model-moreResponse-finish";
inline constexpr char kTagsFirst[] = "taglist_model-firstResponse-finish";
inline constexpr char kTagsMore[] = "taglist_model-moreResponse-finish";
inline constexpr char kPastFirst[] = "pastspacelist_model-firstResponse-finish";
inline constexpr char kPastMore[] = "pastspacelist_model-moreResponse-finish";

using UsersFirstEvent = ListAnswer<UserCellRecord, kUsersFirst>;
using UsersMoreEvent = ListAnswer<UserCellRecord, kUsersMore>;
using TagsFirstEvent = ListAnswer<TagRecord, kTagsFirst>;
using TagsMoreEvent = ListAnswer<TagRecord, kTagsMore>;
using PastFirstEvent = ListAnswer<openspace::OpenSpaceRecord, kPastFirst>;
using PastMoreEvent = ListAnswer<openspace::OpenSpaceRecord, kPastMore>;

struct HotUsersEvent {
  static constexpr auto name = "userlist_model-getHotUser";
  // Where the list came from: the server now, or the model that already kept it.
  enum class Type { server, chache };
  Type type = Type::server;
  std::vector<HotUserRecord> data;
};

// Users by a word, paged by the server's cursor; and the hot users, kept once fetched.
class UserlistModel {
 public:
  explicit UserlistModel(App& app) : app_(app) {}

  // Forgets the list, the word, the cursor and the answers still to come.
  void init();
  void setSearchWord(std::string word) { word_ = std::move(word); }
  void first();
  // Nothing without a cursor.
  void more();
  bool hasMore() const { return cursor_.has_value(); }
  void getHotUser();

  const std::vector<UserCellRecord>& records() const { return records_; }
  std::optional<std::vector<HotUserRecord>> hot_users;
  // A search request that the request frame gave up on, which no answer follows.
  Hook<> gaveUp;

 private:
  void request(bool isFirst);

  App& app_;
  std::vector<UserCellRecord> records_;
  std::vector<UserId> keys_;
  std::optional<std::string> cursor_;
  std::optional<std::string> word_;
  Scope requests_;
};

// Tags by a word. A page once received is kept, so `more` asks again even at the end; what comes
// twice is not listed twice.
class TaglistModel {
 public:
  explicit TaglistModel(App& app) : app_(app) {}

  void init();
  void setSearchWord(std::string word) { word_ = std::move(word); }
  void first();
  void more();
  bool hasMore() const { return page_.has_value(); }

  const std::vector<TagRecord>& records() const { return records_; }
  // A request that the request frame gave up on, which no answer follows.
  Hook<> gaveUp;

 private:
  void request(bool isFirst);

  App& app_;
  std::vector<TagRecord> records_;
  std::optional<std::int64_t> page_;
  std::optional<std::string> word_;
  Scope requests_;
};

// Ended open spaces by a word.
class PastspacelistModel : public openspace::ListPager<openspace::OpenSpaceRecord> {
 public:
  using ListPager::ListPager;

  void first() override { first(std::nullopt); }
  void first(std::optional<int> count);
  // Lists only the spaces that this user made.
  void setTargetUid(UserId uid) { target_uid_ = uid; }

 private:
  void send(Lifetime owner, Mode mode, core::Request request) override;
  void receive(Mode mode, const Json& reply, Records records) override;

  std::optional<int> count_;
  std::optional<UserId> target_uid_;
};

}  // namespace vx::discovery
