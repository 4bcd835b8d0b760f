// Which service fills which ad slot, the pay for rewarded videos, and the app wall.
#include <algorithm>
#include <cctype>

#include "server/endpoints/groups.h"
#include "server/http/html.h"
#include "server/media/picture.h"
#include "server/model/deals.h"
#include "server/model/rewards.h"
#include "server/model/users.h"
#include "server/util/crypto.h"

namespace server {
namespace {

// The app's ad plugins are stand-ins and check no id.
constexpr char kStandInId[] = "stand-in";

// The stand-in of the network whose links the app treats by their host: this server under the
// other name of the loopback address.
std::string adHostUrl(const Call& call, std::string_view path) {
  std::string url = call.url(path);
  const std::string own = "127.0.0.1";
  if (const auto at = url.find(own); at != url.npos) url.replace(at, own.size(), "localhost");
  return url;
}

// The pages are in the language of the app that asks for them.
Json webSlot(const Call& call, const char* type, const char* service, const std::string& path) {
  const char* joint = path.find('?') == path.npos ? "?" : "&";
  return {{"type", type},
          {"service", service},
          {"url", call.url(path + joint + "language=" + call.language())}};
}

Api::Endpoint init(bool webVideo) {
  return [webVideo](Call& call) {
    Json slots = Json::array();
    for (const char* type : {"rewardedVideo", "interstatial"}) {
      if (webVideo) continue;
      slots.push_back({{"type", type},
                       {"service", "chartboost"},
                       {"appID", kStandInId},
                       {"appSignature", kStandInId}});
    }
    if (webVideo) {
      slots.push_back(webSlot(call, "rewardedVideo", "nend", "/ads/video.php"));
      slots.push_back(webSlot(call, "interstatial", "applipromotion", "/ads/interstitial.php"));
    }
    for (const char* type : {"banner", "header", "footer", "icon"}) {
      slots.push_back(webSlot(call, type, "nend", std::string("/ads/banner.php?slot=") + type));
    }
    // The wall's address holds the token, as the app wall's does; only its owner receives it.
    slots.push_back(
        webSlot(call, "wall", "zmira", "/ads/vxwall.php?token=" + urlEncode(call.text("token"))));
    slots.push_back(webSlot(call, "affiliate", "zmira", "/ads/affiliate.php"));
    return Json{
        {"ads", slots}, {"hidden_wall", false}, {"deal_token", issueDealToken(call, call.uid())}};
  };
}

// A resent claim succeeds like the first, whose reply the app may never have seen.
Json rewarded(Call& call) {
  claimReward(call);
  return {{"point", kRewardPoints},
          {"deal_token", issueDealToken(call, call.uid())},
          {"time_is_money", requireUser(call, call.uid()).point}};
}

// A deal happens whole or not at all, so nothing is ever left to make up for.
Json restore(Call& call) {
  return {{"deletable", !isForeignDeal(call)}, {"deal_token", call.text("deal_token")}};
}

// The app acts on links whose address holds "store" or "close".
Page wall(Call& call) {
  const auto say = [&](const Localized& text) { return text.in(call.language()); };
  std::string apps;
  for (const Localized& app : {Localized{"🐤 ことりの目覚まし", "🐤 Birdsong Alarm"},
                               Localized{"🐱 もちねこパズル", "🐱 Mochi Cat Puzzle"},
                               Localized{"🎤 はなうたメモ", "🎤 Humming Notes"}}) {
    apps += linkButton(say(app), "/ads/store.php?language=" + call.language(), Emphasis::primary);
  }
  return htmlPage(say({"ヴォクロ関連アプリ", "Related apps"}),
                  footnote(say({"サンプルです。これらのアプリは実在しません。",
                                "These are samples. No such apps exist."})) +
                      apps + linkButton(say({"閉じる", "Close"}), "/ads/close", Emphasis::quiet));
}

Page store(Call& call) {
  const Localized title{"アプリストア（テスト用）", "App store (stand-in)"};
  const Localized text{"サンプルのアプリのため、ダウンロードできるものはありません。",
                       "That app is a sample, so there is nothing to download."};
  return htmlPage(title.in(call.language()), paragraph(text.in(call.language())));
}

std::string say(const Call& call, const Localized& text) { return text.in(call.language()); }

std::string standInNote(const Call& call) {
  return footnote(
      say(call, {"これはローカルサーバーの広告の代用ページです。本物の広告ではありません。",
                 "This is the local server's stand-in for an ad. It is not a real ad."}));
}

// A banner of a web-view slot, one strip high. A link out of it goes to the browser, and the
// banner reloads. The blank between the name and the note keeps them apart as plain text too.
Page banner(Call& call) {
  const std::string note = say(call, {"広告（テスト用）", "Ad (stand-in)"});
  const std::string app = say(call, {"🐤 ことりの目覚まし", "🐤 Birdsong Alarm"});
  return {.body =
              "<!doctype html><meta charset=utf-8>"
              "<meta name=viewport content='width=device-width,initial-scale=1'>"
              "<body style='margin:0;font:16px sans-serif'>"
              "<a href='/ads/store.php?language=" +
              call.language() +
              "' style='display:flex;align-items:center;justify-content:space-between;"
              "height:100vh;box-sizing:border-box;padding:0 16px;background:#f4faea;"
              "border:2px dashed #98d24d;border-radius:10px;color:#3d5a1e;"
              "text-decoration:none'><b>" +
              escapeHtml(app) + "</b> <small>" + escapeHtml(note) + "</small></a></body>"};
}

// The rewarded video that the app opens in the browser. Its way back proves that it was this
// server's page that the app's session id was given to.
Page video(Call& call) {
  const std::string session = call.text("session", 16);
  if (session.empty() || !std::ranges::all_of(session, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c));
      })) {
    throw Failure("invalid session");
  }
  const std::string solt = randomHex(6);
  const std::string back = "voxiro://reward?solt=" + solt + "&hash=" + sha256Hex(session + solt);
  return htmlPage(
      say(call, {"動画広告（テスト用）", "Video ad (stand-in)"}),
      paragraph(say(call, {"ここで動画が流れたことにします。", "Imagine a video here."})) +
          linkButton(say(call, {"アプリに戻る", "Back to the app"}), back, Emphasis::primary) +
          standInNote(call));
}

// The network's full-screen ad, whose links the app reads by the ad host and their words. Its close
// leads to the network's wall, whose own close is the second "wall" link, which closes the ad.
Page interstitial(Call& call) {
  return htmlPage(say(call, {"全画面広告（テスト用）", "Full-screen ad (stand-in)"}),
                  linkButton(say(call, {"🐱 もちねこパズルを見る", "🐱 See Mochi Cat Puzzle"}),
                             adHostUrl(call, "/ads/open.php"), Emphasis::primary) +
                      linkButton(say(call, {"閉じる", "Close"}),
                                 adHostUrl(call, "/ads/wall.php?language=" + call.language()),
                                 Emphasis::quiet) +
                      standInNote(call));
}

// The network's wall of more apps, reached from its full-screen ad.
Page networkWall(Call& call) {
  return htmlPage(
      say(call, {"おすすめアプリ（テスト用）", "More apps (stand-in)"}),
      linkButton(say(call, {"🐤 ことりの目覚ましを見る", "🐤 See Birdsong Alarm"}),
                 adHostUrl(call, "/ads/open.php"), Emphasis::primary) +
          linkButton(say(call, {"閉じる", "Close"}),
                     adHostUrl(call, "/ads/wall.php?close=1&language=" + call.language()),
                     Emphasis::quiet) +
          standInNote(call));
}

// The own service's product pop-up: "product" links go to the browser, "close" ones close it.
Page affiliate(Call& call) {
  return htmlPage(
      say(call, {"おすすめの商品（テスト用）", "Recommended (stand-in)"}),
      paragraph(say(call, {"ことりのマグカップ", "Birdsong mug"})) +
          linkButton(say(call, {"商品を見る", "See the product"}),
                     "/ads/store.php?product=1&language=" + call.language(), Emphasis::primary) +
          linkButton(say(call, {"閉じる", "Close"}), "/ads/close", Emphasis::quiet) +
          standInNote(call));
}

// The left menu offers this page in the wall's place until the slots are assigned.
Page terms(Call&) {
  return htmlPage("利用規約 / Terms",
                  paragraph("これはお試し用のローカルサーバーです。投稿や登録内容は、サーバーのデー"
                            "タフォルダーにだけ保存されます。") +
                      paragraph("This is a local server for trying Voxiro. What you post is kept "
                                "only in its data folder."));
}

}  // namespace

void addAds(Api& api, bool webVideo) {
  api.schema(kDealSchema);
  api.seed("reward icon", [](const World& world) {
    world.media.putAs(kRewardIcon, renderSvg(readArt("reward_icon.svg")));
  });
  api.post("/ads/init.php", init(webVideo));
  api.page("/ads/banner.php", banner);
  api.page("/ads/video.php", video);
  api.page("/ads/interstitial.php", interstitial);
  api.page("/ads/wall.php", networkWall);
  api.page("/ads/affiliate.php", affiliate);
  api.page("/ads/open.php", store);
  api.post("/ads/rewarded.php", rewarded);
  api.post("/deal/restore.php", restore);
  api.page("/ads/vxwall.php", wall, Access::token);
  api.page("/ads/store.php", store);
  api.page("/affiliate/open.php", store, Access::token);
  api.page("/site/terms.php", terms);
}

}  // namespace server
