#include "support/havoc/damage.h"

#include <algorithm>
#include <array>
#include <set>

#include "platform/json.h"
#include "support/media.h"

namespace vx::test {
namespace {

constexpr std::size_t kHugeText = 30'000;
constexpr std::size_t kHugeList = 300;
constexpr std::size_t kLongestQuote = 60;

std::string repeated(const std::string& piece, std::size_t length) {
  std::string text;
  while (text.size() < length) text += piece;
  return text;
}

// Layouts and avatars travel as JSON inside a JSON text.
Json unwrapped(const Json& value) {
  const Json inner = value.isText() ? Json::parse(value.textOr()) : Json();
  return inner.size() > 0 ? inner : value;
}

void collectKeys(const Json& value, std::set<std::string>& keys) {
  const Json inner = unwrapped(value);
  for (const Json& item : inner.items()) collectKeys(item, keys);
  for (const auto& [key, member] : inner.members()) {
    keys.insert(key);
    collectKeys(member, keys);
  }
}

class JsonSpoiler {
 public:
  JsonSpoiler(std::string origin, Dice& dice) : origin_(std::move(origin)), dice_(dice) {}

  // Spoils a few of the keys, each wherever it occurs or only here and there.
  Json spoil(Json reply) {
    std::set<std::string> keys;
    collectKeys(reply, keys);
    if (keys.empty()) return wrongType();
    const int most = std::max(1, static_cast<int>(keys.size()) / 5);
    for (int victims = dice_.between(1, most); victims > 0; --victims) {
      key_ = dice_.among(keys);
      rarity_ = dice_.among({1, 1, 2, 5});
      replacement_.reset();
      reply = walk(reply);
    }
    return reply;
  }

  // A flag that the app acts on, where the server would not have sent it.
  Json addStrayFlag(const Json& reply) {
    const char* key = dice_.among({"remote_popup", "ads_type", "time_is_money", "popup",
                                   "suspension", "is_pastlog", "is_random_pastlog", "is_deleted",
                                   "unable_to_post", "today_first_comment", "forced_logout"});
    const Json value = dice_.among<Json>({true, 1, 2, origin_ + "/portal/get.php", wrongType()});
    note(key, value);
    return reply.with(key, value);
  }

  std::string what;

 private:
  Json walk(const Json& value) {
    const Json inner = unwrapped(value);
    if (inner.size() == 0) return value;
    std::vector<Json> items = inner.items();
    for (Json& item : items) item = walk(item);
    Json::Members members = inner.members();
    for (auto& [key, member] : members) {
      member = key == key_ && dice_.oneIn(rarity_) ? replace(member) : walk(member);
    }
    const Json result = inner.isArray() ? Json::array(items) : Json::object(members);
    return value.isText() ? Json(result.dump()) : result;
  }

  Json replace(const Json& value) {
    if (!replacement_) note(key_, replacement_.emplace(spoiled(value)));
    return *replacement_;
  }

  void note(const std::string& key, const Json& value) {
    const bool absent = !value.exists() && Json::object({{key, value}}).size() == 0;
    what += " " + key + "=" + (absent ? "(missing)" : value.dump().substr(0, kLongestQuote));
  }

  Json spoiled(const Json& value) {
    if (dice_.oneIn(3)) return dice_.among({Json(), Json::parse("null"), wrongType()});
    if (isWebAddress(value.textOr())) return badAddress(value.textOr());
    if (value.number()) return badNumber();
    if (value.isArray() && value.size() > 0) return badList(value.items());
    return dice_.oneIn(4) ? badAddress(origin_) : Json(awkwardText(dice_));
  }

  Json wrongType() {
    return Json::parse(dice_.among({"true", "false", "0", "7", "-1.5", R"("")", R"("seven")", "[]",
                                    "{}", "[null,1,[]]", "[{},{}]", R"({"0":{"uid":[]}})"}));
  }

  // The small ones make unknown and mistaken kinds of post, space and notice.
  Json badNumber() {
    if (dice_.oneIn(3)) return dice_.between(-2, 12);
    return Json::parse(
        dice_.among({"0", "-1", "0.0001", "99", "70000", "999999999", "-999999999", "2147483647",
                     "-2147483648", "9223372036854775807", "-9223372036854775808", "1e308",
                     "-1e308", "1e-308", R"("nan")", R"("inf")"}));
  }

  Json badList(std::vector<Json> items) {
    if (dice_.oneIn(3)) {
      for (std::size_t i = 0; items.size() < kHugeList; ++i) items.push_back(Json(items[i]));
    } else if (dice_.oneIn(2)) {
      std::ranges::reverse(items);
    } else {
      items[dice_.below(items.size())] = wrongType();
    }
    return Json::array(items);
  }

  Json badAddress(const std::string& url) {
    const std::string escapee = std::string(kEscapee) + ".png";
    return dice_.among<std::string>({origin_ + "/media/../../../" + escapee,
                                     origin_ + "/media/..%2F..%2F..%2F" + escapee,
                                     url + "?/../../../" + escapee,
                                     origin_ + "/media/..",
                                     origin_ + "/media/",
                                     "../../" + escapee,
                                     "/tmp/" + escapee,
                                     "file:///etc/passwd",
                                     "file:///tmp/" + escapee,
                                     "local://../../" + escapee,
                                     "local://Images/none.png",
                                     "Images/none.png",
                                     "../documents/guestUserInfo.txt",
                                     url + "?/guestUserInfo.txt",
                                     "javascript:alert(1)",
                                     "http://",
                                     url + "?" + std::string(5000, 'x'),
                                     url + std::string("\0.png", 5),
                                     url + "?-w=0-h=0-normal.png",
                                     url + "?-w=1-h=99999999999999999999-normal.png",
                                     "voxiro://open?page=openspace&status=-1"});
  }

  std::string origin_;
  Dice& dice_;
  std::string key_;
  int rarity_ = 1;
  std::optional<Json> replacement_;
};

Damage answering(std::string body, std::string what) {
  return {NetworkEvent{.status = 200, .response = std::move(body)}, std::move(what)};
}

Damage damageJson(const Json& reply, const std::string& origin, Dice& dice) {
  if (dice.oneIn(15)) {
    const char* reason = dice.among({"", "no", "too much", "space ended", "invalid token"});
    return answering(Json::object({{"result", "failure"}, {"reason", reason}}).dump(),
                     std::string("refused: ") + reason);
  }
  JsonSpoiler spoiler(origin, dice);
  const Json spoiled = dice.oneIn(15) ? spoiler.addStrayFlag(reply) : spoiler.spoil(reply);
  return answering(spoiled.dump(), "spoiled" + spoiler.what);
}

Damage damageFile(std::string bytes, Dice& dice) {
  if (dice.oneIn(4)) return answering(toneM4a(dice.among({0.01, 1.0})), "another sound");
  if (dice.oneIn(3)) {
    return answering(png(dice.among<Size>({{1, 1}, {4000, 1}, {1, 4000}})), "an odd picture");
  }
  // The headers, at either end, are where a wrong byte matters most.
  const std::size_t reach = std::min(bytes.size(), dice.among<std::size_t>({64, 1500, 1'000'000}));
  const bool fromEnd = dice.oneIn(2);
  for (int flips = dice.between(1, 20); flips > 0 && reach > 0; --flips) {
    const std::size_t at = dice.below(reach);
    bytes[fromEnd ? bytes.size() - 1 - at : at] = static_cast<char>(dice.between(0, 255));
  }
  return answering(std::move(bytes), "wrong bytes");
}

}  // namespace

std::string awkwardText(Dice& dice) {
  return dice.among<std::string>(
      {"", " ", "\n\n\n", "%", "%FF%C0%E3%81", "%00", "\xE3\x81", "<b>&amp;</b> %s %n {0} $1",
       "\u202Eabc\u202C 👨‍👩‍👧 e\u0301\u0301", "../..", "0", repeated("x", kHugeText),
       repeated("あい うえ", kHugeText), repeated("a\n", 2000)});
}

std::string strangeLayout(const std::string& origin, Dice& dice) {
  constexpr std::array kElements{"rect",   "image",     "text",    "web",
                                 "url",    "userimage", "player",  "useravatar",
                                 "follow", "favorite",  "revoice", "ads"};
  constexpr std::array kActions{"link",      "url",     "popup",   "close",    "miniUserPage",
                                "set_stamp", "set_mic", "stampDL", "affiliate"};
  constexpr std::array kScenes{"home",
                               "firstEdit",
                               "spacePostPage",
                               "closeSpaceTweet",
                               "userTimelinePage",
                               "Controller.openspace",
                               "Controller.playlist",
                               "Controller.singleComment",
                               "Controller.timelineReply",
                               "lib.userpageCreate",
                               "lib.pictureTimelinePage",
                               "leftMenu_lib.followPage",
                               "leftMenu_lib.noticeUserListPage",
                               "leftMenu_lib.advertisePage"};

  Json fields = Json::object({{"url", origin + dice.among({"/portal/get.php", "/site/terms.php"})},
                              {"image", origin + "/media/reward-icon.png"},
                              {"text", "Look!"},
                              {"name", dice.among({"banner", "rewardedVideo", "wall"})},
                              {"page", dice.among(kScenes)},
                              {"list_uid", Json::array({1, 2})},
                              {"width", 560},
                              {"height", 200}});
  for (const char* key :
       {"uid", "mid", "sid", "closespace_id", "permission", "limit_time", "duration"}) {
    if (!dice.oneIn(4)) fields = fields.with(key, dice.between(1, 6));
  }
  std::vector<Json> elements;
  for (int row = 0; row < 4; ++row) {
    const Json action = fields.with("type", row % 2 ? "scene" : dice.among(kActions));
    elements.push_back(fields.with("type", row % 2 ? "rect" : dice.among(kElements))
                           .with("y", 150 + row * 220)
                           .with("action", action.with("params", fields)));
  }
  const Json layout = Json::array(elements);
  return (dice.oneIn(2) ? layout : JsonSpoiler(origin, dice).spoil(layout)).dump();
}

Damage damage(const std::string& body, const std::string& origin, Dice& dice) {
  switch (dice.between(1, 24)) {
    case 1:
      return {std::nullopt, "no answer"};
    case 2:
      return {NetworkEvent{}, "connection lost"};
    case 3:
      return {NetworkEvent{.status = dice.among({204, 403, 404, 500, 503}), .response = body},
              "error status"};
    case 4:
      return answering(body.substr(0, dice.below(body.size())), "cut short");
    case 5:
      return answering(dice.among<std::string>({"", "null", "[]", "{}", "0", "<html>Oops</html>",
                                                std::string(100'000, '[')}),
                       "something else");
    default:
      const Json reply = Json::parse(body);
      return reply.exists() ? damageJson(reply, origin, dice) : damageFile(body, dice);
  }
}

}  // namespace vx::test
