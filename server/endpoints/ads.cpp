// Which service fills which ad slot, the pay for rewarded videos, and the app wall.
#include "server/endpoints/groups.h"
#include "server/http/html.h"
#include "server/media/picture.h"
#include "server/model/deals.h"
#include "server/model/rewards.h"
#include "server/model/users.h"

namespace server {
namespace {

// The app's ad plugins are stand-ins and check no id.
constexpr char kStandInId[] = "stand-in";

Json init(Call& call) {
  Json slots = Json::array();
  for (const char* type : {"rewardedVideo", "interstatial", "wall"}) {
    slots.push_back({{"type", type},
                     {"service", "chartboost"},
                     {"appID", kStandInId},
                     {"appSignature", kStandInId}});
  }
  for (const char* type : {"banner", "header", "footer"}) {
    slots.push_back(
        {{"type", type}, {"service", "admob"}, {"appID", kStandInId}, {"testMode", true}});
  }
  return {{"ads", slots}, {"hidden_wall", false}, {"deal_token", issueDealToken(call, call.uid())}};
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

// The left menu offers this page in the wall's place until the slots are assigned.
Page terms(Call&) {
  return htmlPage("利用規約 / Terms",
                  paragraph("これはお試し用のローカルサーバーです。投稿や登録内容は、サーバーのデー"
                            "タフォルダーにだけ保存されます。") +
                      paragraph("This is a local server for trying Voxiro. What you post is kept "
                                "only in its data folder."));
}

}  // namespace

void addAds(Api& api) {
  api.schema(kDealSchema);
  api.seed("reward icon", [](const World& world) {
    world.media.putAs(kRewardIcon, renderSvg(readArt("reward_icon.svg")));
  });
  api.post("/ads/init.php", init);
  api.post("/ads/rewarded.php", rewarded);
  api.post("/deal/restore.php", restore);
  api.page("/ads/vxwall.php", wall, Access::token);
  api.page("/ads/store.php", store);
  api.page("/affiliate/open.php", store, Access::token);
  api.page("/site/terms.php", terms);
}

}  // namespace server
