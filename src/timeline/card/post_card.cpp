#include "timeline/card/post_card.h"

#include <algorithm>
#include <cctype>
#include <ranges>

#include "contracts/ads.h"
#include "contracts/users.h"
#include "core/library.h"
#include "core/translations.h"
#include "playback/media_card.h"
#include "postcells/large_picture.h"
#include "timeline/card/card_buttons.h"
#include "timeline/card/card_tags.h"
#include "timeline/timeline_model.h"
#include "ui/palette.h"
#include "ui/userimage.h"

namespace vx::timeline {
namespace {

constexpr double kRevoiceBarHeight = 60;
constexpr double kRevoiceOffset = 55;  // the header tucks in under the bar
constexpr double kRevoiceIconLeft = 10;
constexpr double kHeaderHeight = 105;
constexpr double kUserIconScale = 0.94;
constexpr double kShownPictureToButtons = 120;
constexpr double kVoiceHeight = 550;
constexpr double kSquare = 640;
constexpr double kTallestPicture = 10 * kSquare;
constexpr double kVoiceFooter = 65;
constexpr double kPictureFooter = 75;
constexpr double kFadeTime = 190;
constexpr Color kInk = Color::grey(90);

// The number after the first `key` of an address; 0 when there is none.
double sizeIn(const std::string& url, std::string_view key) {
  const std::size_t found = url.find(key);
  if (found == url.npos) return 0;
  const auto begin = url.begin() + static_cast<std::ptrdiff_t>(found + key.size());
  const auto end =
      std::find_if_not(begin, url.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
  return Json(std::string(begin, end)).numberOr();
}

bool isPicture(const PostRecord& post) {
  return post.type == PostType::picture || post.type == PostType::pictureWithVoice;
}

double pictureHeight(const std::string& url) {
  const double width = sizeIn(url, "w=");
  const double height = sizeIn(url, "h=");
  return width > 0 && height > 0 ? std::min(height * W / width, kTallestPicture) : kSquare;
}

}  // namespace

double getPhoteHeight(const PostRecord& post) {
  if (isPicture(post)) return pictureHeight(postcells::pictureUrl(post, false));
  if (post.type != PostType::manga || post.pages.empty()) return kSquare;
  return std::ranges::max(post.pages | std::views::transform([](const MangaPageRecord& page) {
                            return pictureHeight(page.image);
                          }));
}

PostCard::PostCard(App& app, PostPtr record, CardOptions options)
    : app_(app),
      record_(std::move(record)),
      options_(std::move(options)),
      mediaHeight_(record_->type == PostType::voice ? kVoiceHeight : getPhoteHeight(*record_)),
      tagsHeight_(tagsHeight(app, *record_)) {
  app.get<TimelineModel>().addEventListener<GetCommentEvent>(scope_, [this](const auto& event) {
    if (event.mid == record_->mid) modelHandler(*event.data);
  });
}

PostCard::~PostCard() = default;

double PostCard::height() const {
  const double top = (record_->revoiced_user_name ? kRevoiceBarHeight : 0) + kHeaderHeight;
  if (record_->type == PostType::ad) return top + mediaHeight_;
  const double footer = record_->type == PostType::voice ? kVoiceFooter : kPictureFooter;
  return top + mediaHeight_ + footer + tagsHeight_;
}

void PostCard::show(const Group& parent, double y) {
  if (group_) return;
  group_ = parent.newGroup().at({0, y});
  background_ = group_.newRect({0, 0, W, height()}).at(Anchor::topLeft, {});
  const double top = record_->revoiced_user_name ? kRevoiceOffset : 0;
  if (record_->revoiced_user_name) addRevoiceBar();
  addHeader(top);
  addMedia(top + kHeaderHeight);
  if (record_->type == PostType::ad) return;
  addFooter();
  group_.faded(0).transitionTo({.time = kFadeTime, .alpha = 1});
}

void PostCard::remove() {
  // A handle keeps the memory of what it names, and a long list keeps every card: let go of all.
  group_ = Group();
  tags_ = Group();
  background_ = {};
  footer_ = {};
  separator_ = {};
}

void PostCard::moveTo(double y, double time) {
  move_.cancel();
  if (time > 0 && y != group_.y()) {
    move_ = group_.transitionTo({.time = time, .y = y});
  } else {
    group_.setY(y);
  }
}

void PostCard::addRevoiceBar() {
  const Group bar = group_.newGroup();
  const double middle = kRevoiceBarHeight / 2;
  bar.newHitArea({0, 0, W, kRevoiceBarHeight});
  const Image icon = bar.newImage("Images/timeline/revoiceicon.png")
                         .at(Anchor::centerLeft, {kRevoiceIconLeft, middle});
  const std::string name =
      core::textTruncate(app_, *record_->revoiced_user_name, "...", W - 100, 20);
  bar.newText({.text = name + core::tr(app_, "ReVoiced"), .size = 20, .color = Color::grey(140)})
      .at(Anchor::centerLeft, {kRevoiceIconLeft + icon.width() + 10, middle});
  bar.onTap([&app = app_, uid = record_->revoiced_user_id] {
    if (uid) app.get<contracts::Users>().toggleMiniUserPage(uid);
  });
}

void PostCard::addHeader(double top) {
  ui::newCircle(app_, {.group = group_,
                       .image_url = record_->user_image,
                       .position = {0, top - kIconRise},
                       .size = ui::kIconSize * kUserIconScale,
                       .notBackground = true})
      .onTap([&app = app_, uid = record_->user_id] {
        if (uid) app.get<contracts::Users>().toggleMiniUserPage(uid);
      });
  // A long name is cut before it reaches the age.
  const std::string name = core::textTruncate(app_, record_->user_name, "...", W - 290, 18);
  group_.newText({.text = name, .size = 18, .color = kInk}).at(Anchor::topLeft, {112, top + 13});
  const std::string age = core::diffTime(app_, record_->date);
  group_.newText({.text = age.empty() ? core::tr(app_, "Now") : age, .size = 18, .color = kInk})
      .at(Anchor::topRight, {W - 10, top + 10});
  group_
      .newText(
          {.text = record_->comment, .size = 21, .color = kInk, .width = W - 130, .height = 50})
      .at(Anchor::topLeft, {110, top + 41});
}

void PostCard::addMedia(double top) {
  const Rect frame{0, top, W, mediaHeight_};
  playback::CardOptions media{.group = group_, .y = top, .height = mediaHeight_};
  // Voices and pictures play and stop at a tap; a video only loops; the others do neither.
  media.tapAction = record_->type == PostType::voice || isPicture(*record_);
  media.is_loop = media.tapAction || record_->type == PostType::video;
  switch (record_->type) {
    case PostType::ad:
      app_.get<contracts::Ads>().newAdsCard(group_, frame);
      return;
    case PostType::video:
      contents_ = playback::newVideoCard(app_, *record_, std::move(media));
      break;
    case PostType::manga:
      contents_ = playback::newMangaCard(app_, *record_, std::move(media));
      break;
    case PostType::voice:
      contents_ = playback::newAudioCard(app_, *record_, std::move(media));
      break;
    default:
      if (isPicture(*record_)) {
        media.fullsize = options_.fullsize;
        media.hundler = group_.lifetime().guard(
            [this](const playback::CardEvent& event) { card_hundler(event); });
      }
      contents_ = playback::newPhoteCard(app_, *record_, std::move(media));
  }
  if (!contents_) return;
  contents_->show();
  addContents();
  app_.get<TimelineCommentView>().players.add(group_.lifetime(), [this] { stop(); });
}

// The voices that were dubbed over the post.
void PostCard::addContents() {
  std::vector<std::string> voices = record_->additional_data;
  const std::string& own = record_->additional_status;
  if (!own.empty() && std::ranges::count(voices, own) == 0) voices.push_back(own);
  for (const std::string& url : voices) contents_->addAudio({.url = url});
  if (!voices.empty()) contents_->prepare();
}

void PostCard::addFooter() {
  footer_ = group_.newGroup();
  const Group row = footer_.newGroup();
  buttons_ = row.attach<CardButtons>(app_, row, record_, options_.offersPostPage);
  separator_ = group_.newLine({{17, 0}, {W - 17, 0}}, Color::grey(243), 2);
  placeFooter();
}

void PostCard::placeFooter() {
  background_.setSize({W, height()});
  // A full-size picture puts the buttons 120 below its own height.
  footer_.setY(shownPictureHeight_ ? *shownPictureHeight_ + kShownPictureToButtons
                                   : height() - CardButtons::kHeight - tagsHeight_);
  tags_ = createTags(app_, footer_, *record_).at({30, CardButtons::kHeight - 1});
  separator_.setY(height() - 1);
}

// Several cards may show one post, each from a record of its own.
void PostCard::modelHandler(const PostRecord& changed) {
  PostRecord& post = *record_;
  post.favorited = changed.favorited;
  post.favorite_count = changed.favorite_count;
  post.revoiced = changed.revoiced;
  post.revoice_count = changed.revoice_count;
  post.reply_count = changed.reply_count;
  if (changed.tags) post.tags = changed.tags;

  const double before = std::exchange(tagsHeight_, tagsHeight(app_, post));
  if (buttons_) {
    buttons_->refresh();
    placeFooter();
  }
  if (tagsHeight_ != before && options_.onResize) options_.onResize();
}

void PostCard::card_hundler(const playback::CardEvent& event) {
  if (event.phase != playback::CardEvent::Phase::ended || !options_.fullsize) return;
  mediaHeight_ = event.height;
  shownPictureHeight_ = event.height;
  placeFooter();
  if (options_.onResize) options_.onResize();
}

bool PostCard::hasPlayer() const { return contents_.get() != nullptr; }

bool PostCard::isPrepared() const {
  return contents_ && contents_->status() != playback::MediaCard::Status::initialized;
}

void PostCard::play() const {
  if (contents_) contents_->play();
}

void PostCard::stop() const {
  if (contents_) contents_->stop();
}

}  // namespace vx::timeline
