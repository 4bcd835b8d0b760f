#include "users/posts/user_timeline_model.h"

namespace vx::users {

UserTimelineModel::UserTimelineModel(App& app, const ScrollView& scrollView, Options options)
    : app_(app),
      options_(std::move(options)),
      list_(app, scrollView, options_.list),
      scope_(scrollView.lifetime()) {}

void UserTimelineModel::firstTimeRequest(std::optional<int> count,
                                         std::function<void(bool)> onFinish) {
  getSpaceLists({{"token", app_.userInfoData.token},
                 {"uid", app_.userInfoData.id},
                 {"target_uid", options_.uid},
                 {"count", count}},
                [&app = app_, uid = options_.uid, onFinish = std::move(onFinish)](bool listed) {
                  onFinish(listed);
                  app.runtime().dispatchEvent(FirstTimeRequestFinishEvent{uid});
                });
}

// An older page names its key before the ids.
void UserTimelineModel::moreRequest() {
  if (!olderKey_ || waiting_) return;
  getSpaceLists({{"token", app_.userInfoData.token},
                 {"since_id", olderKey_},
                 {"uid", app_.userInfoData.id},
                 {"target_uid", options_.uid}},
                [](bool) {});
}

void UserTimelineModel::getSpaceLists(core::Fields fields,
                                      const std::function<void(bool)>& onFinish) {
  const auto finish = [this, onFinish](const core::ServerReply& reply) {
    waiting_ = false;
    const bool listed = reply["tweets"].isArray();
    if (listed) settingLists(reply, !olderKey_);
    onFinish(listed);
  };
  waiting_ = true;
  app_.get<core::Vxnetwork>().networkRequest2(
      scope_, {.url = options_.kind == Kind::pictures ? "/timeline/get_pictures.php"
                                                      : "/timeline/user_timeline.php",
               .fields = std::move(fields),
               .listener = finish,
               .gaveUp = [finish] { finish({}); }});
}

void UserTimelineModel::settingLists(const core::ServerReply& reply, bool isFirst) {
  const auto posts = PostRecord::readList(reply["tweets"]);
  olderKey_ = reply["since_id"].integer();
  if (options_.kind == Kind::pictures) {
    // Pictures go on from the last one, until the server names that very one as the end.
    const bool ended = posts.empty() || (!isFirst && olderKey_ == posts.back()->mid.value);
    olderKey_ = ended ? std::nullopt : std::optional(posts.back()->mid.value);
  }
  list_.append(posts);
}

}  // namespace vx::users
