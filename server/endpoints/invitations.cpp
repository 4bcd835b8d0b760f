// Invite codes, the invitation page's banners, and the friends of connected accounts, who can be
// invited. The networks are stand-ins: a connected account's friends are the first sample users.
#include <algorithm>

#include "server/endpoints/groups.h"
#include "server/http/html.h"
#include "server/http/layout.h"
#include "server/model/connections.h"
#include "server/model/users.h"
#include "server/util/crypto.h"

namespace server {
namespace {

constexpr std::size_t kFriendCount = 12;
constexpr std::size_t kFriendPage = 5;
constexpr std::size_t kCodeBytes = 4;  // eight hex digits
constexpr Color kPaleGreen{237, 244, 228};
constexpr Color kDarkGreen{98, 158, 32};

constexpr char kSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS invite_codes (
  user_id INTEGER PRIMARY KEY REFERENCES users,
  code TEXT NOT NULL UNIQUE);

CREATE TABLE IF NOT EXISTS invited_users (
  user_id INTEGER PRIMARY KEY REFERENCES users,
  inviter INTEGER NOT NULL REFERENCES users,
  created_at INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS twitter_invitations (
  user_id INTEGER NOT NULL REFERENCES users,
  friend_uid INTEGER NOT NULL,
  created_at INTEGER NOT NULL);
)sql";

std::string upper(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// Accounts made before codes existed get theirs when they first ask.
std::string codeOf(const World& world, Id uid) {
  if (const auto row = world.db.first("SELECT code FROM invite_codes WHERE user_id = ?", uid)) {
    return row->text("code");
  }
  std::string code = upper(randomHex(kCodeBytes));
  world.db.run("INSERT INTO invite_codes VALUES (?, ?)", uid, code);
  return code;
}

// Every account gets its code when it is made. A new account may name the code that brought it,
// which the code's owner sees counted on the invitation page.
void handOutCode(const World& world, Id uid) {
  codeOf(world, uid);
  const Call* call = world.call;
  if (!call) return;
  const auto code = call->optionalText("invite_code");
  if (!code || code->empty()) return;
  const Id inviter = world.db.integer(
      "SELECT user_id FROM invite_codes WHERE code = ? AND user_id != ?", upper(*code), uid);
  if (inviter == 0) throw Failure("invalid invite_code");
  world.db.run("INSERT INTO invited_users VALUES (?, ?, ?)", uid, inviter, world.now());
}

void addCode(const Call& call, Id uid, Json& profile) {
  if (uid != call.uid()) return;
  profile["invite_code"] = codeOf(call, uid);
}

Json banner(const Call& call, const Localized& heading, const std::string& note) {
  Layout layout;
  layout.rect({0, 0, Layout::kWidth, 170}, kPaleGreen);
  layout.line({30, 30, 580, 52}, heading.in(call.language()),
              {.size = 34, .bold = true, .color = kDarkGreen});
  layout.line({30, 100, 580, 40}, note);
  return {{"src", layout.json()}};
}

Json invitePage(Call& call) {
  const std::int64_t joined =
      call.db.integer("SELECT count(*) FROM invited_users WHERE inviter = ?", call.uid());
  const std::string count = std::to_string(joined);
  const Localized note{"招待コードで登録した友だち：" + count + "人",
                       "Friends who joined with your code: " + count};
  return banner(call, {"友だちをVoxiroに招待しよう！", "Invite your friends to Voxiro!"},
                note.in(call.language()));
}

Json noCodeArea(Call& call) {
  return banner(
      call, {"コードがなくても招待できます", "No code needed"},
      Localized{"Facebookの友だちに招待を送ろう", "Send your Facebook friends a request"}.in(
          call.language()));
}

std::vector<User> friendsOf(const Call& call) {
  std::vector<User> friends = sampleUsers(call);
  if (friends.size() > kFriendCount) friends.resize(kFriendCount);
  for (User& user : friends) user = requireUser(call, user.id);  // in the reader's language
  return friends;
}

Json friendJson(const Call& call, const User& user, bool withAlias) {
  Json row = {{"uid", user.id}, {"username", user.username}, {"userimage", call.url(user.icon)}};
  if (withAlias) row["alias"] = user.alias;
  return row;
}

// Pages of kFriendPage; `next_cursor` is where the next page starts, and 0 after the last.
Json twitterFriends(Call& call) {
  requireConnected(call, call.uid(), kTwitter);
  const std::vector<User> friends = friendsOf(call);
  const auto start = static_cast<std::size_t>(
      std::clamp<std::int64_t>(call.optionalInteger("next_cursor").value_or(0), 0,
                               static_cast<std::int64_t>(friends.size())));
  const std::size_t end = std::min(friends.size(), start + kFriendPage);
  Json users = Json::array();
  for (std::size_t i = start; i < end; ++i) users.push_back(friendJson(call, friends[i], true));
  return {{"users", users},
          {"last_id", end == 0 ? 0 : friends[end - 1].id},
          {"next_cursor", end < friends.size() ? end : 0}};
}

Json facebookFriends(Call& call) {
  requireConnected(call, call.uid(), kFacebook);
  Json users = Json::array();
  Id last = 0;
  for (const User& user : friendsOf(call)) {
    if (user.id % 2 != 0) continue;  // only some are on both networks
    users.push_back(friendJson(call, user, false));
    last = user.id;
  }
  return {{"users", users}, {"last_id", last}};
}

// The invitation page names the friends, as a JSON array of their ids; a group's invitation has
// none and is only recorded.
Json inviteTwitterFriends(Call& call) {
  requireConnected(call, call.uid(), kTwitter);
  if (!call.has("target_uid")) {
    call.db.run("INSERT INTO shares (user_id, network, type, created_at) VALUES (?, ?, ?, ?)",
                call.uid(), kTwitter, call.optionalText("type").value_or("invite"), call.now());
    return {};
  }
  const Json targets = Json::parse(call.text("target_uid"), nullptr, false);
  if (!targets.is_array() || targets.empty()) throw Failure("invalid target_uid");
  const std::vector<User> friends = friendsOf(call);
  for (const Json& target : targets) {
    if (!target.is_number_integer()) throw Failure("invalid target_uid");
    const Id uid = target.get<Id>();
    if (std::ranges::none_of(friends, [uid](const User& user) { return user.id == uid; })) {
      throw Failure("invalid target_uid");
    }
    call.db.run("INSERT INTO twitter_invitations VALUES (?, ?, ?)", call.uid(), uid, call.now());
  }
  return {{"invited", targets.size()}};
}

// The LINE stand-in: what the message to friends would say.
Page lineInvitation(Call& call) {
  const auto say = [&](const Localized& text) { return text.in(call.language()); };
  return htmlPage(
      say({"LINEで招待（テスト用）", "Invite on LINE (stand-in)"}),
      paragraph(say({"招待コード：", "Invite code: "}) + codeOf(call, call.uid())) +
          footnote(say({"これはローカルサーバーの代用ページです。LINEには何も送信されません。",
                        "This page is the local server's stand-in. Nothing reaches LINE."})));
}

}  // namespace

void addInvitations(Api& api) {
  api.schema(kSchema);
  api.hooks.newAccount.push_back(handOutCode);
  api.hooks.profile.push_back(addCode);
  api.post("/page/invite_page.php", invitePage);
  api.post("/page/invite_page_nocode_area.php", noCodeArea);
  api.post("/friendships/get_twitter_users.php", twitterFriends);
  api.post("/friendships/get_facebook_users.php", facebookFriends);
  api.post("/share/invite_twitter.php", inviteTwitterFriends);
  api.page("/share/invite_line.php", lineInvitation, Access::user);
}

}  // namespace server
