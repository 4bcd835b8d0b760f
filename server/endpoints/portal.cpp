// The pages that are laid out here, from top to bottom: the first tab of home, the materials and
// the tree of a post.

#include <algorithm>

#include "server/endpoints/groups.h"
#include "server/http/layout.h"
#include "server/media/picture.h"
#include "server/model/notices.h"
#include "server/model/playlists.h"
#include "server/model/posts.h"
#include "server/model/users.h"
#include "server/spaces/spaces.h"
#include "server/spaces/styles.h"

namespace server {
namespace {

// The app's own background, so that a page shorter than the screen meets the ground below it
// without a seam.
constexpr Color kPage{236, 240, 241};
constexpr Color kGreen{152, 210, 77};
constexpr Color kDarkGreen{98, 158, 32};
constexpr Color kGrey{135, 142, 148};
constexpr Color kRed{239, 86, 92};

constexpr int kMargin = 20;
constexpr int kGap = 16;
constexpr int kRounding = 14;
constexpr int kInnerWidth = Layout::kWidth - 2 * kMargin;

constexpr int kLongestList = 30;
constexpr char kBanner[] = "portal-banner.png";

class LaidOutPage {
 public:
  explicit LaidOutPage(const Call& call) : call_(call), language_(call.language()) {
    layout_.rect({0, 0, Layout::kWidth, 0}, kPage);
  }

  Json portal() {
    addWelcome();
    addStore();
    addPlaylists();
    addOpenSpaces();
    addMaking();
    addPosts({"人気のボイス", "Popular voices"}, popularPosts(call_, call_.uid(), 3));
    addMore();
    addPeople();
    return finish();
  }

  Json materials() {
    addPosts({"声をかさねてみよう", "Add your voice to these"},
             popularPosts(call_, call_.uid(), kLongestList));
    return finish();
  }

  Json tree(Id mid) {
    addPosts({"もとの投稿", "The post"}, {mid});
    const std::vector<Id> replies = call_.db.integers(R"sql(
        SELECT id FROM posts
        WHERE reply_to = ? AND user_id NOT IN (SELECT other_id FROM estranged WHERE user_id = ?)
        ORDER BY id LIMIT ?)sql",
                                                      mid, call_.uid(), kLongestList);
    addPosts({"この投稿への返信", "Voices that answer it"}, replies);
    // A post that nobody has answered yet would end the page after one row.
    if (replies.empty()) {
      addNote({{"この投稿に声で返信があると、", "When someone answers this post by voice,"},
               {"ここにつながって表示されます。", "the answer shows here, under it."}});
    }
    return finish();
  }

 private:
  Json finish() const {
    Json elements = layout_.json();
    elements.front()["height"] = y_ + kMargin;
    return elements;
  }

  std::string say(const Localized& text) const { return text.in(language_); }

  // The next strip of the page.
  Box take(int height) {
    const Box box{kMargin, y_, kInnerWidth, height};
    y_ += height + kGap;
    return box;
  }

  Box addHeading(const Localized& title) {
    y_ += kGap;
    const Box box = take(42);
    layout_.rect({box.x, box.y + 6, 8, 30}, kGreen, 4);
    layout_.line({box.x + 20, box.y, 400, box.height}, say(title), {.size = 28, .bold = true});
    return box;
  }

  // A card of two lines, with room for an icon at its left.
  Box addRow(const std::string& title, const std::string& detail) {
    const Box row = take(108);
    const int x = row.x + 108;
    layout_.rect(row, kWhite, kRounding);
    layout_.line({x, row.y + 16, 420, 36}, title, {.bold = true});
    layout_.line({x, row.y + 56, 480, 34}, detail, {.size = 22, .color = kGrey});
    return row;
  }

  // A few short lines in small grey type, under what came before.
  void addNote(std::initializer_list<Localized> lines) {
    constexpr int kLineHeight = 32;
    for (const Localized& text : lines) {
      layout_.line({kMargin, y_, kInnerWidth, kLineHeight}, say(text),
                   {.size = 22, .color = kGrey});
      y_ += kLineHeight;
    }
    y_ += kGap;
  }

  static Box iconOf(Box row) { return {row.x + 16, row.y + 16, 76, 76}; }

  void addWelcome() {
    const Box box = take(200);
    const int x = box.x + 30;
    layout_.image(box, call_.url(MediaStore::pathOf(kBanner)));
    layout_.line({x, box.y + 48, 400, 52}, say({"Voxiroへようこそ", "Welcome to Voxiro"}),
                 {.size = 36, .bold = true, .color = kWhite});
    layout_.line({x, box.y + 108, 400, 36},
                 say({"声でつながる、みんなの広場", "Say it with your own voice"}),
                 {.color = kWhite});
  }

  // The store and the presents, and an ad slot that is a web page.
  void addStore() {
    addHeading({"ストアとプレゼント", "Store and presents"});
    const auto addLink = [&](const Localized& title, const Localized& detail, const char* stamp,
                             const char* page) {
      const Box row = addRow(say(title), say(detail));
      layout_.image(iconOf(row), call_.url(MediaStore::pathOf(stamp)));
      layout_.onTap(row, linkAction(std::string("voxiro://open?page=") + page));
    };
    addLink({"ストア", "Store"}, {"スタンプや背景をさがそう", "Find stamps and backgrounds"},
            "stamp-frog_hello-thumbnail.png", "storeList");
    addLink({"プレゼント", "Presents"},
            {"条件をみたしてもらえます", "Yours when you meet a condition"},
            "stamp-bird_congrats-thumbnail.png", "presentList");
    // The page of one stamp set, which the app names for itself, and a product of the own ads.
    const Box cats =
        addRow(say({"ねこのスタンプ", "Cat stamps"}),
               say({"気持ちを伝える8つのスタンプ", "Eight stamps to say how you feel"}));
    layout_.image(iconOf(cats), call_.url(MediaStore::pathOf("stamp-cat_hi-thumbnail.png")));
    layout_.onTap(cats, {{"type", "stampDL"}, {"page", "leftMenu_lib.storePage"}});
    const Box offer =
        addRow(say({"おすすめの商品", "Recommended"}), say({"広告（テスト用）", "Ad (stand-in)"}));
    layout_.image(iconOf(offer), call_.url(MediaStore::pathOf("stamp-bird_sing-thumbnail.png")));
    layout_.onTap(offer, {{"type", "affiliate"},
                          {"url", call_.url("/ads/affiliate.php?language=" + call_.language())}});
    layout_.add("ads", take(100), {{"name", "banner"}});
  }

  void addPlaylists() {
    constexpr int kCardWidth = (kInnerWidth - kGap) / 2;
    constexpr int kCoverWidth = kCardWidth - 20;
    constexpr int kCoverHeight = kCoverWidth * 520 / 640;

    const Box heading = addHeading({"プレイリスト", "Playlists"});
    const Box more{Layout::kWidth - kMargin - 180, heading.y + 5, 180, 34};
    layout_.line(more, say({"もっとみる ›", "See all ›"}), {.color = kDarkGreen, .align = "right"});
    layout_.onTap({more.x, more.y - 20, more.width, more.height + 36},
                  sceneAction("Controller.playlist"));

    Box card = take(kCoverHeight + 94);
    card.width = kCardWidth;
    for (const Playlist& playlist : listPlaylists(call_, 2)) {
      const int x = card.x + 10;
      const int y = card.y + kCoverHeight + 20;
      layout_.rect(card, kWhite, kRounding);
      layout_.image({x, card.y + 10, kCoverWidth, kCoverHeight}, call_.url(playlist.cover));
      layout_.line({x, y, kCoverWidth + 10, 30}, playlist.title, {.size = 19, .bold = true});
      layout_.line({x, y + 32, kCoverWidth, 30},
                   std::to_string(playlist.tracks.size()) + say({" ボイス", " voices"}),
                   {.size = 20, .color = kGrey});
      layout_.onTap(card, linkAction(deepLink("playlist", playlist.id)));
      card.x += kCardWidth + kGap;
    }
  }

  void addOpenSpaces() {
    constexpr std::size_t kShown = 3;

    std::vector<Id> sids = findLiveSpaces(call_);
    if (sids.empty()) return;
    sids.resize(std::min(sids.size(), kShown));
    addHeading({"オープンスペース", "Open spaces"});
    for (const Id sid : sids) {
      const Space space = findSpace(call_, sid).value();
      const User owner = requireUser(call_, space.owner);
      const Box row = addRow(space.title, space.detail.empty() ? owner.username : space.detail);
      layout_.image(
          iconOf(row),
          call_.url(space.style == 0 ? owner.icon : thumbnailOf(requireStyle(space.style))));
      layout_.onTap(row, linkAction(deepLink("openspace", sid)));
    }
  }

  // The app's own pages that make a space.
  void addMaking() {
    addHeading({"スペースをつくる", "Make a space"});
    const auto addLink = [&](const Localized& title, const Localized& detail, const Style& style,
                             const char* page) {
      const Box row = addRow(say(title), say(detail));
      layout_.image(iconOf(row), call_.url(thumbnailOf(style)));
      layout_.onTap(row, sceneAction(page));
    };
    const std::span<const Style> styles = allStyles();
    addLink({"オープンスペース", "Open space"},
            {"だれでも入れる部屋。再生のみにもできます", "A room for all, or for listening only"},
            styles.front(), "lib.createOpenSpacePage");
    addLink({"グループ", "Group"},
            {"えらんだメンバーだけの部屋", "A room for the members you choose"}, styles.back(),
            "lib.createCloseSpacePage");
  }

  void addPosts(const Localized& title, const std::vector<Id>& mids) {
    if (mids.empty()) return;
    addHeading(title);
    for (const Json& post : postsJson(call_, mids)) {
      const Box row = addRow(post["user_name"], post["comment"]);
      layout_.add("userimage", iconOf(row),
                  {{"image", post["user_image"]}, {"uid", post["user_id"]}});
      layout_.line({row.x + row.width - 100, row.y + 16, 80, 34},
                   "♥ " + post["favorite_count"].dump(),
                   {.size = 22, .color = kRed, .align = "right"});
      layout_.onTap(row, sceneAction("Controller.singleComment", {{"mid", post["mid"]}}));
    }
  }

  // The pages that have no entry of their own in the app's menus.
  void addMore() {
    addHeading({"もっとさがす", "Find more"});
    const Box pictures = addRow(say({"人気イラスト", "Popular illustrations"}),
                                say({"いいねの多い写真とイラスト", "The most liked pictures"}));
    for (const Json& post : postsJson(call_, popularPosts(call_, call_.uid(), kLongestList))) {
      const std::string picture =
          post.value("type", 0) == 3 ? post.value("sub_status", "") : post.value("status", "");
      if (post.value("type", 0) != 2 && post.value("type", 0) != 3) continue;
      layout_.image(iconOf(pictures), picture);
      break;
    }
    layout_.onTap(pictures, sceneAction("Controller.illust"));
    const Box materials = addRow(say({"素材", "Materials"}),
                                 say({"声をかさねたい投稿", "Posts to add your voice to"}));
    layout_.onTap(materials, sceneAction("Controller.material"));
  }

  void addPeople() {
    constexpr int kColumns = 4;
    constexpr int kRows = 2;
    constexpr int kCellWidth = kInnerWidth / kColumns;
    constexpr int kCellHeight = 156;
    constexpr int kIconSize = 100;

    const std::vector<Id> people = call_.db.integers(R"sql(
        SELECT id FROM users
        WHERE id != ?1 AND id NOT IN (SELECT other_id FROM estranged WHERE user_id = ?1)
        ORDER BY (SELECT count(*) FROM follows WHERE target_id = users.id) DESC, id DESC
        LIMIT ?2)sql",
                                                     call_.uid(), kColumns * kRows);
    addHeading({"おすすめユーザー", "People to meet"});
    const Box card = take(kRows * kCellHeight + 20);
    layout_.rect(card, kWhite, kRounding);
    for (int i = 0; i < std::ssize(people); ++i) {
      const User user = requireUser(call_, people[i]);
      const Box cell{card.x + i % kColumns * kCellWidth, card.y + 20 + i / kColumns * kCellHeight,
                     kCellWidth, kCellHeight};
      layout_.add("userimage",
                  {cell.x + (kCellWidth - kIconSize) / 2, cell.y, kIconSize, kIconSize},
                  {{"image", call_.url(user.icon)}, {"uid", user.id}});
      layout_.line({cell.x, cell.y + kIconSize + 8, cell.width, 28}, user.username,
                   {.size = 18, .align = "center"});
      layout_.onTap(cell, {{"type", "miniUserPage"}, {"uid", user.id}});
    }
  }

  const Call& call_;
  const std::string language_;
  Layout layout_;
  int y_ = kMargin;
};

}  // namespace

void addPortal(Api& api) {
  api.seed("portal art", [](const World& world) {
    world.media.putAs(kBanner, renderSvg(readArt("portal_banner.svg")));
  });
  api.post("/portal/get.php", [](Call& call) { return LaidOutPage(call).portal(); });
  api.post("/timeline/get_material.php", [](Call& call) { return LaidOutPage(call).materials(); });
  api.post("/timeline/get_tree.php", [](Call& call) {
    return LaidOutPage(call).tree(requirePost(call, call.integer("mid")).id);
  });
}

}  // namespace server
