#include "discovery/search/search_lists.h"

#include <algorithm>

#include "core/library.h"
#include "core/session.h"

namespace vx::discovery {
namespace {

// Every list sends the user's fields first, then its own, then the word when one is set.
core::Fields withWord(const App& app, core::Fields own, const std::optional<std::string>& word) {
  core::Fields fields = core::userFields(app, own);
  if (word) fields.push_back({"word", core::url_encode(*word)});
  return fields;
}

// A 0 (or false) alone says that the user is not followed; anything else, or nothing, says so.
bool followingOf(const Json& following) {
  if (const auto flag = following.boolean()) return *flag;
  return following.integer().value_or(1) != 0;
}

}  // namespace

std::optional<UserCellRecord> UserCellRecord::read(const Json& json) {
  const auto uid = json["uid"].integer();
  if (!json.isObject() || !uid) return std::nullopt;
  return UserCellRecord{.uid = UserId(*uid),
                        .name = json["name"].textOr(),
                        .alias = json["alias"].textOr(),
                        .profile = json["profile"].text(),
                        .userimage = json["userimage"].textOr(),
                        .sub_icon = SubIcon::read(json["sub_icon"]),
                        .following = followingOf(json["following"])};
}

std::optional<HotUserRecord> HotUserRecord::read(const Json& json) {
  const auto uid = json["uid"].integer();
  if (!json.isObject() || !uid) return std::nullopt;
  return HotUserRecord{.uid = UserId(*uid),
                       .username = json["username"].textOr(),
                       .alias = json["alias"].textOr(),
                       .profile = json["profile"].textOr(),
                       .userimage_url = json["userimage_url"].textOr(),
                       .is_followed = json["is_followed"].truthy()};
}

std::optional<TagRecord> TagRecord::read(const Json& json) {
  const auto tag = json["tag"].text();
  if (!tag || tag->empty()) return std::nullopt;
  return TagRecord{*tag};
}

void UserlistModel::init() {
  requests_.renew();
  records_.clear();
  keys_.clear();
  cursor_.reset();
  word_.reset();
}

void UserlistModel::first() {
  records_.clear();
  keys_.clear();
  request(true);
}

void UserlistModel::more() {
  if (cursor_) request(false);
}

void UserlistModel::request(bool isFirst) {
  core::Fields own;
  if (!isFirst) own.push_back({"cursor", *cursor_});
  const auto listener = [this, isFirst](const core::ServerReply& reply) {
    std::vector<UserCellRecord> added;
    for (const Json& item : reply["users"].items()) {
      auto record = UserCellRecord::read(item);
      if (!record || std::ranges::count(keys_, record->uid) > 0) continue;
      keys_.push_back(record->uid);
      records_.push_back(*record);
      added.push_back(*record);
    }
    if (isFirst) {
      app_.runtime().dispatchEvent(UsersFirstEvent{records_, this});
    } else {
      app_.runtime().dispatchEvent(UsersMoreEvent{added, this});
    }
    cursor_ = reply["cursor"].text();
  };
  app_.get<core::Vxnetwork>().networkRequest2(requests_, {.url = "/users/search.php",
                                                          .fields = withWord(app_, own, word_),
                                                          .listener = listener,
                                                          .gaveUp = [this] { gaveUp(); }});
}

void UserlistModel::getHotUser() {
  if (hot_users) {
    app_.runtime().dispatchEvent(HotUsersEvent{HotUsersEvent::Type::chache, *hot_users});
    return;
  }
  const UserInfoData& user = app_.userInfoData;
  app_.get<core::Vxnetwork>().request(
      requests_, {.url = "/friendships/get_hot_list.php",
                  .fields = {{"uid", user.id}, {"token", user.token}},
                  .listener = [this](const core::ServerReply& reply) {
                    std::vector<HotUserRecord> list;
                    for (const Json& item : reply.json.items()) {
                      if (auto record = HotUserRecord::read(item)) list.push_back(*record);
                    }
                    hot_users = list;
                    app_.runtime().dispatchEvent(HotUsersEvent{HotUsersEvent::Type::server, list});
                  }});
}

void TaglistModel::init() {
  requests_.renew();
  records_.clear();
  page_.reset();
  word_.reset();
}

void TaglistModel::first() { request(true); }

void TaglistModel::more() {
  if (page_) request(false);
}

void TaglistModel::request(bool isFirst) {
  core::Fields own;
  if (!isFirst) own.push_back({"page", *page_});
  const auto listener = [this, isFirst](const core::ServerReply& reply) {
    std::vector<TagRecord> added;
    for (const Json& item : reply["tags"].items()) {
      auto record = TagRecord::read(item);
      if (!record || std::ranges::count(records_, record->tag, &TagRecord::tag) > 0) continue;
      records_.push_back(*record);
      added.push_back(*record);
    }
    if (isFirst) {
      app_.runtime().dispatchEvent(TagsFirstEvent{records_, this});
    } else {
      app_.runtime().dispatchEvent(TagsMoreEvent{added, this});
    }
    if (const auto page = reply["next_page"].integer()) page_ = page;
  };
  app_.get<core::Vxnetwork>().networkRequest2(requests_, {.url = "/messagetag/tag_search.php",
                                                          .fields = withWord(app_, own, word_),
                                                          .listener = listener,
                                                          .gaveUp = [this] { gaveUp(); }});
}

void PastspacelistModel::first(std::optional<int> count) {
  clear();
  count_ = count;
  ListPager::first();
  count_.reset();
}

// The pager sends its page before its sort; this list sends them the other way round.
void PastspacelistModel::send(Lifetime owner, Mode /*mode*/, core::Request request) {
  auto& fields = request.fields;
  const auto sort = std::ranges::find(fields, "sort", &core::Field::name);
  const auto page = std::ranges::find(fields, "page", &core::Field::name);
  if (sort != fields.end() && page != fields.end() && page < sort) std::iter_swap(page, sort);
  if (searchWord_) fields.push_back({"word", core::url_encode(*searchWord_)});
  if (count_) fields.push_back({"count", *count_});
  if (target_uid_) fields.push_back({"target_uid", *target_uid_});
  request.url = "/openspace/past_spaces.php";
  app_.get<core::Vxnetwork>().networkRequest2(std::move(owner), std::move(request));
}

void PastspacelistModel::receive(Mode mode, const Json& reply, Records records) {
  const Records taken = take(mode, std::move(records));
  if (mode == Mode::first) app_.runtime().dispatchEvent(PastFirstEvent{taken, this});
  if (mode == Mode::more) app_.runtime().dispatchEvent(PastMoreEvent{taken, this});
  if (reply["next_page"].exists()) setNextPage(reply["next_page"], false);
}

}  // namespace vx::discovery
