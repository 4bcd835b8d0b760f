// Share templates, shares and invitations (which are only recorded), and the present for sharing.
#include "server/endpoints/groups.h"
#include "server/http/html.h"
#include "server/http/layout.h"
#include "server/media/picture.h"
#include "server/model/connections.h"
#include "server/model/notices.h"
#include "server/model/posts.h"
#include "server/model/samples.h"
#include "server/model/users.h"
#include "server/spaces/spaces.h"

namespace server {
namespace {

constexpr int kPresentPoints = 50;
// The one share page that earns the present.
constexpr char kPresentPage[] = "inviteShare";
constexpr char kMascot[] = "share-mascot.png";
constexpr Color kPaleGreen{237, 244, 228};
constexpr Color kDarkGreen{98, 158, 32};

constexpr char kSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS shares (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL REFERENCES users,
  network TEXT NOT NULL,
  type TEXT NOT NULL,
  status TEXT,
  sub_status TEXT,
  message TEXT,
  created_at INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS share_presents (user_id INTEGER PRIMARY KEY REFERENCES users);
)sql";

struct Template {
  const char* type;
  const char* ja;
  const char* en;
};

// Short, since a link and the tags must also fit the app's 118 characters. The share sheet appends
// tags without a blank, hence the one before "@tag".
constexpr Template kTemplates[] = {
    // The share button of a timeline card uses this one for anybody's post.
    {"my_timeline_comment", "Voxiroで声を聞いてみて！ @comment_url @tag",
     "Hear it on Voxiro! @comment_url @tag"},
    {"another_timeline_comment", "この声、聞いてみて！ @comment_url @tag",
     "Listen to this! @comment_url @tag"},
    {"my_openspace_comment", "スペースでおしゃべり中！ @comment_url @tag",
     "I'm talking in a space! @comment_url @tag"},
    {"another_openspace_comment", "スペースで見つけた声です。 @comment_url @tag",
     "Heard in a space: @comment_url @tag"},
    {"openspace", "「@space_name」で話そう！ @space_url", "Join \"@space_name\"! @space_url"},
    {"playlist", "Voxiroで「@playlist_name」を聞いています。",
     "Listening to \"@playlist_name\" on Voxiro."},
    {"inviteShare", "@usernameです。Voxiroで声の投稿を楽しもう！ #Voxiro",
     "It's @username. Come and talk with me on Voxiro! #Voxiro"},
    {"inviteCode", "招待コード「@invite_code」でVoxiroに来てね！ @usernameより #Voxiro",
     "Join me on Voxiro with my invite code @invite_code! @username #Voxiro"},
    {"Advertisement", "Voxiroで声の投稿を楽しもう！ #Voxiro",
     "Say it with your voice on Voxiro! #Voxiro"},
    {"present", "Voxiroでプレゼントをもらったよ！ #Voxiro", "I got a present on Voxiro! #Voxiro"},
    // The knock sheet's message, which may have 15 characters.
    {"knock", "一緒に話そう！", "Come and talk!"},
    {"first_login", "今日もVoxiroで声を投稿しました！ #Voxiro",
     "I just posted today's first voice on Voxiro! #Voxiro"},
};

void addTemplates(const Call& call, Json& reply) {
  const bool english = call.language() == "en";
  for (const Template& text : kTemplates) {
    reply["share_comment"][text.type] = english ? text.en : text.ja;
  }
}

void record(const Call& call, std::string_view network, const std::string& type) {
  call.db.run(
      "INSERT INTO shares (user_id, network, type, status, sub_status, message, created_at)"
      " VALUES (?, ?, ?, ?, ?, ?, ?)",
      call.uid(), network, type, call.optionalText("status"), call.optionalText("sub_status"),
      call.optionalText("message"), call.now());
}

Json shareTo(const Call& call, std::string_view network, const std::string& type) {
  requireConnected(call, call.uid(), network);
  record(call, network, type);
  return {};
}

Json post(Call& call) {
  const bool twitter = call.flag("postTwitter");
  const bool facebook = call.flag("postFacebook");
  if (!twitter && !facebook) throw Failure("no network");
  if (twitter) shareTo(call, kTwitter, call.text("type"));
  if (facebook) shareTo(call, kFacebook, call.text("type"));
  return {};
}

Page lineShare(Call& call) {
  record(call, "line", call.text("type"));
  const auto say = [&](const Localized& text) { return text.in(call.language()); };
  return htmlPage(
      say({"LINEで送る（テスト用）", "LINE (stand-in)"}),
      paragraph(call.optionalText("message").value_or("")) +
          footnote(say({"これはローカルサーバーの代用ページです。LINEには何も送信されません。",
                        "This page is the local server's stand-in. Nothing reaches LINE."})));
}

Json sharePage(Call& call) {
  const auto say = [&](const Localized& text) { return text.in(call.language()); };
  const std::string points = std::to_string(kPresentPoints);
  const bool offered =
      call.text("page") == kPresentPage &&
      !call.db.exists("SELECT 1 FROM share_presents WHERE user_id = ?", call.uid());
  Layout banner;
  banner.rect({0, 0, Layout::kWidth, 240}, kPaleGreen);
  banner.image({20, 20, 200, 200}, call.url(MediaStore::pathOf(kMascot)));
  banner.line({236, 64, 394, 52}, say({"友だちに教えよう！", "Tell your friends!"}),
              {.size = 34, .bold = true, .color = kDarkGreen});
  banner.line({236, 128, 394, 36},
              offered
                  ? say({"初めてのシェアで" + points + "メロ", "First share: " + points + " Melo"})
                  : say({"みんなで話すともっと楽しい", "More voices, more fun"}));
  return {{"src", banner.json()}};
}

// The app sends this beside the share and not after it, so no recorded share can be demanded.
Json ended(Call& call) {
  if (call.text("page") != kPresentPage) throw Failure("no present");
  if (call.db.run("INSERT OR IGNORE INTO share_presents VALUES (?)", call.uid()) == 0) {
    throw Failure("already geted");
  }
  return {{"time_is_money", addPoints(call, call.uid(), kPresentPoints)}};
}

// What a shared post's link shows: anybody may open it, in a browser that has no app.
Page showPost(Call& call) {
  const Post post = requirePost(call, call.integer("mid"));
  const Json record = postJson(call, post.id);
  const auto say = [&](const Localized& text) { return text.in(call.language()); };
  const std::string name = record["user_name"];
  std::string body = "<p class=\"poster\"><img class=\"icon\" alt=\"\" src=\"" +
                     escapeHtml(record["user_image"].get<std::string>()) + "\">" +
                     escapeHtml(name) + "</p>\n";
  if (const std::string comment = record["comment"]; !comment.empty()) body += paragraph(comment);
  if (record.contains("sub_status")) {
    body += "<img class=\"picture\" alt=\"\" src=\"" +
            escapeHtml(record["sub_status"].get<std::string>()) + "\">\n";
  }
  body += "<audio controls preload=\"none\" src=\"" +
          escapeHtml(record["status"].get<std::string>()) + "\"></audio>\n";
  body += linkButton(say({"アプリで開く", "Open in the app"}), deepLink("singleComment", post.id),
                     Emphasis::primary);
  body += footnote(say({"Voxiroで声の投稿を楽しもう！", "Share your voice on Voxiro!"}));
  return htmlPage(say({name + "さんの声", "A voice from " + name}), body);
}

// What a shared open space's link shows: its name, what it is about, and who opened it.
Page showSpace(Call& call) {
  const auto space = findSpace(call, call.integer("sid"));
  if (!space || space->kind != SpaceKind::open) throw Failure("space not found");
  const auto say = [&](const Localized& text) { return text.in(call.language()); };
  std::string body;
  if (!space->detail.empty()) body += paragraph(space->detail);
  if (const auto owner = findUser(call, space->owner)) {
    const std::string name = forReader(call, owner->username);
    body += footnote(say({name + "さんのスペース", "A space by " + name}));
  }
  body += linkButton(say({"アプリで入る", "Join in the app"}), deepLink("openspace", space->id),
                     Emphasis::primary);
  body += footnote(say({"Voxiroで声の投稿を楽しもう！", "Share your voice on Voxiro!"}));
  return htmlPage(space->title, body);
}

Api::Endpoint invitation(const char* network) {
  return [network](Call& call) {
    return shareTo(call, network, call.optionalText("type").value_or("invite"));
  };
}

}  // namespace

void addSharing(Api& api) {
  api.schema(kSchema);
  api.seed("share banner", [](const World& world) {
    world.media.putAs(kMascot, renderSvg(readArt("stamps/bird_sing.svg")));
  });
  api.hooks.sessionStart.push_back(addTemplates);
  api.post("/share/post.php", post);
  api.page("/share/line_share.php", lineShare, Access::user);
  api.page("/share/voice.php", showPost);
  api.page("/share/space.php", showSpace);
  api.post("/page/share_page.php", sharePage);
  api.post("/share/ended.php", ended);
  api.post("/share/invite_facebook.php", invitation(kFacebook));
  api.post("/share/invite_log.php", invitation(kFacebook));
}

}  // namespace server
