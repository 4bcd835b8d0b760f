#include "discovery/tag_timeline.h"

#include "core/vxanalysis.h"

namespace vx::discovery {
namespace {

constexpr char kPath[] = "/timeline/tag_search.php";

}  // namespace

TagTimeline::TagTimeline(App& app, const ScrollView& scrollView, timeline::CardListOptions options)
    : app_(app), list_(app, scrollView, std::move(options)), scope_(scrollView.lifetime()) {}

void TagTimeline::getSpaceLists(core::Fields fields,
                                std::function<void(const core::ServerReply&)> listener) {
  app_.get<core::Vxnetwork>().networkRequest2(
      scope_, {.url = kPath, .fields = std::move(fields), .listener = std::move(listener)});
}

void TagTimeline::settingLists(const std::vector<PostPtr>& records, Mode mode) {
  if (mode == Mode::newly) {
    list_.prepend(records);
  } else {
    list_.append(records);
  }
}

void TagTimeline::firstTimeRequest(std::function<void(bool)> onFinish) {
  app_.get<core::Vxlisten>().playLocation = "tag_timeline";
  const UserInfoData& user = app_.userInfoData;
  getSpaceLists({{"token", user.token}, {"uid", user.id}, {"tag", tag_}},
                [this, onFinish](const core::ServerReply& reply) {
                  const bool listed = reply["messages"].isArray();
                  const auto posts = PostRecord::readList(reply["messages"]);
                  settingLists(posts, Mode::firsttime);
                  newestId_ = reply["max_id"].integer();
                  lastId_ = reply["since_id"].integer().value_or(0);
                  if (!posts.empty()) lastId_ = posts.back()->mid.value;
                  app_.G.postEndedAction();
                  onFinish(listed);
                });
}

void TagTimeline::getOlderSpaces() {
  const UserInfoData& user = app_.userInfoData;
  getSpaceLists({{"token", user.token},
                 {"tag", tag_},
                 {"uid", user.id},
                 {"max_id", newestId_},
                 {"last_id", lastId_}},
                [this](const core::ServerReply& reply) {
                  const std::int64_t since = reply["since_id"].integer().value_or(0);
                  if (reply["since_id"].exists() && since != lastId_) {
                    lastId_ = since;
                    settingLists(PostRecord::readList(reply["messages"]), Mode::more);
                  }
                  if (const auto newest = reply["max_id"].integer()) newestId_ = newest;
                  app_.G.postEndedAction();
                });
}

void TagTimeline::getNewestSpaces() {
  if (!newestId_) return;
  const UserInfoData& user = app_.userInfoData;
  getSpaceLists({{"token", user.token}, {"max_id", newestId_}, {"uid", user.id}, {"tag", tag_}},
                [this](const core::ServerReply& reply) {
                  if (const auto newest = reply["max_id"].integer()) newestId_ = newest;
                  settingLists(PostRecord::readList(reply["messages"]), Mode::newly);
                  app_.G.postEndedAction();
                });
}

}  // namespace vx::discovery
