#include "recording/manga_model.h"

#include <algorithm>
#include <stdexcept>

#include "contracts/timeline.h"
#include "core/library.h"
#include "core/session.h"
#include "core/vxnetwork.h"
#include "platform/crypto.h"
#include "recording/post_comment.h"

namespace vx::recording {
namespace {

constexpr int kLargestRandom = 1'000'000;
constexpr auto kPendingFile = "pendingManga.json";

const char* stateName(PendingManga::State state) {
  return state == PendingManga::State::complete ? "complete" : "prepare";
}

std::optional<int> nextSort(const Json& value) {
  const int sort = value.intOr();
  return sort > 0 ? std::optional(sort) : std::nullopt;
}

}  // namespace

MangaModel::MangaModel(App& app) : app_(app) {
  auto& session = app.get<core::Session>();
  session.loginActions.add(app.lifetime(), [this] { restore(); });
  session.logoutActions.add(app.lifetime(), [this] {
    init();
    cashe_data_.clear();
  });
  restore();
}

void MangaModel::restore() {
  if (self_ || !app_.userInfoData.id) return;
  const Json stored =
      Json::parse(app_.files().readText(app_.userInfoData.file(kPendingFile)).value_or(""));
  const std::string mid = stored["mid"].textOr();
  if (mid.empty()) return;
  taken_.clear();
  for (const Json& page : stored["pages"].items()) {
    const int number = page["id"].intOr();
    if (number <= 0) continue;
    taken_.push_back(
        {.id = number, .image = page["image"].textOr(), .voice = page["voice"].textOr()});
  }
  self_ = latest_ = std::make_shared<PendingManga>(app_, mid);
  data_ = std::make_shared<MangaPages>(taken_);
  sort_ = static_cast<int>(taken_.size()) + 1;
}

void MangaModel::pageTaken(const PendingManga& manga, MangaPageRecord page) {
  if (self_.get() != &manga) return;
  std::erase_if(taken_, [&](const MangaPageRecord& old) { return old.id == page.id; });
  taken_.push_back(std::move(page));
  std::ranges::sort(taken_, {}, &MangaPageRecord::id);
  std::vector<Json> pages;
  for (const MangaPageRecord& taken : taken_) {
    pages.push_back(
        Json::object({{"id", taken.id}, {"image", taken.image}, {"voice", taken.voice}}));
  }
  app_.files().writeText(
      app_.userInfoData.file(kPendingFile),
      Json::object({{"mid", manga.getMid()}, {"pages", Json::array(pages)}}).dump());
}

void MangaModel::erase() {
  taken_.clear();
  if (app_.userInfoData.id) app_.files().deleteDocument(app_.userInfoData.file(kPendingFile));
}

void MangaModel::published(const std::string& mid) {
  const Json stored =
      Json::parse(app_.files().readText(app_.userInfoData.file(kPendingFile)).value_or(""));
  if (stored["mid"].textOr() == mid) erase();
}

std::shared_ptr<PendingManga> MangaModel::newManga() {
  latest_ = self_ ? self_ : std::make_shared<PendingManga>(app_, newId());
  return latest_;
}

std::string MangaModel::newId() const {
  const UserId uid = app_.userInfoData.id;
  if (!uid) return "-1";
  const auto seconds = static_cast<std::int64_t>(app_.timers().wallTime());
  const int dice = app_.random().between(0, kLargestRandom);
  return sha256(std::to_string(seconds) + std::to_string(uid.value) + std::to_string(dice));
}

void MangaModel::init() {
  waiting_.renew();
  // A manga that is left goes; one whose closing post is under way keeps its record meanwhile.
  if (self_) erase();
  data_ = std::make_shared<MangaPages>();
  self_.reset();
  sort_ = 1;
  retake.reset();
}

void MangaModel::setData(std::string picUrl, std::string baseVoice,
                         std::vector<std::string> additional_data) {
  dispatchEvent(MangaSetDataEvent{.picUrl = picUrl.empty() ? kPictureFile : std::move(picUrl),
                                  .baseVoice = std::move(baseVoice),
                                  .additional_data = std::move(additional_data)});
}

void MangaModel::getComment(PostId mid) {
  if (const auto cached = cashe_data_.find(mid); cached != cashe_data_.end()) {
    data_ = cached->second;
    return getData();
  }
  app_.get<contracts::Timeline>().getPost(waiting_.renew(), mid, [this, mid](const PostPtr& post) {
    auto pages = std::make_shared<MangaPages>(post->pages);
    cashe_data_[mid] = pages;
    data_ = std::move(pages);
    getData();
  });
}

MangaPageRecord* MangaModel::page(int number) const {
  for (MangaPageRecord& page : *data_) {
    if (page.id == number) return &page;
  }
  return nullptr;
}

void MangaModel::putPage(MangaPageRecord page) {
  if (MangaPageRecord* old = this->page(page.id)) {
    *old = std::move(page);
    return;
  }
  data_->push_back(std::move(page));
  std::ranges::sort(*data_, {}, &MangaPageRecord::id);
}

int PendingManga::setSort(int n) {
  // The caller always knows the page, so a missing number is a fault of the app.
  if (n <= 0) throw std::invalid_argument("ERROR : not found num");
  return app_.get<MangaModel>().sort_ = n;
}

void PendingManga::post(const MangaPostOption& option,
                        std::function<void(const MangaPostEvent&)> onPosted) const {
  auto& pipeline = app_.get<PostComment>();
  const auto failed = [&pipeline] { pipeline.fail(); };
  const int sort = app_.get<MangaModel>().sort();
  const MangaPageRecord page{
      .id = sort, .image = option.image.value_or(""), .voice = option.voice.value_or("")};
  const bool closing = state_ == State::complete;
  // A page is noted only while the model still composes this manga.
  const auto taken = [&app = app_, page, closing, self = weak_from_this(), mid = uuid_] {
    auto& model = app.get<MangaModel>();
    if (closing) return model.published(mid);
    if (const auto manga = self.lock()) model.pageTaken(*manga, page);
  };
  app_.get<core::Vxnetwork>().request(
      app_.get<core::Session>().lifetime(),
      {.url = "/manga/post.php",
       // The frame puts the token first.
       .fields = {{"uid", app_.userInfoData.id},
                  {"mid", uuid_},
                  {"sort", sort},
                  {"state", stateName(state_)},
                  {"voice", option.voice},
                  {"image", option.image},
                  {"duration", option.duration},
                  {"parent_id", option.parent_id},
                  {"tags", option.tags},
                  {"comment", option.comment}},
       .listener =
           [&app = app_, &pipeline, failed, onPosted, taken](const core::ServerReply& reply) {
             // A refusal is no post: nothing may go on as if the page had been taken.
             if (reply.failed() || !reply.json.isObject()) return failed();
             taken();
             pipeline.postedActionEnd();
             const MangaPostEvent posted{.share_url = reply["share_url"].textOr(),
                                         .mid = reply["mid"].id<PostId>(),
                                         .next_sort = nextSort(reply["next_sort"])};
             app.get<MangaModel>().dispatchEvent(posted);
             if (onPosted) onPosted(posted);
           },
       .gaveUp = failed});
}

}  // namespace vx::recording
