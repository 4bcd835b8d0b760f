#include "openspace/room/openspace_model.h"

#include "contracts/users.h"
#include "core/server_watch.h"
#include "core/session.h"
#include "core/vxnetwork.h"
#include "openspace/room/openspace_comment_model.h"

namespace vx::openspace {
namespace {

using PageType = SpaceCommentsEvent::Type;

// The server holds a poll until it has news, so the next may follow at once.
constexpr double kPollPause = 10;
constexpr double kPauseAfterFailure = 2000;

// Even 0 and the empty text raise a flag.
bool isSet(const Json& flag) { return flag.exists() && flag.boolean() != false; }

std::optional<std::string> given(std::string_view text) {
  return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

std::vector<PostPtr> readComments(const Json& tweets) {
  std::vector<PostPtr> comments = PostRecord::readList(tweets);
  std::erase_if(comments, [](const PostPtr& comment) { return !comment->tweet_id; });
  return comments;
}

}  // namespace

LiveSpaces::LiveSpaces(App& app) : app_(app) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] {
    openspaceData.clear();
    openspaceDataComments.clear();
  });
}

void LiveSpaces::setData(const OpenSpaceRecord& record) {
  openspaceData.try_emplace(record.sid);
  setUserInfo(record.users);
}

void LiveSpaces::setUserInfo(const std::vector<PresenceRecord>& users) const {
  for (const PresenceRecord& user : users) {
    if (!user.uid) continue;
    app_.get<contracts::Users>().setUserInfo(user.uid, {.status = given(presenceName(user.status)),
                                                        .username = given(user.username),
                                                        .userimage_url = given(user.userimage_url),
                                                        .badge_url = given(user.badge_url)});
  }
}

OpenspaceModel::OpenspaceModel(App& app, SpaceId sid)
    : app_(app),
      spaces_(app.get<LiveSpaces>()),
      sid_(sid),
      scope_(app.get<core::Session>().lifetime()) {
  polling_.end();
}

void OpenspaceModel::getData() {
  record() = {};
  app_.runtime().dispatchEvent(SpaceDataEvent{.sid = sid_});

  const auto listener = [this](const core::ServerReply& reply) {
    auto facts = OpenSpaceRecord::read(reply.json);
    if (!facts) return;
    // A poll that overtook this reply knows better who is there.
    if (polled_) facts->users = record().users;
    record() = *facts;
    app_.runtime().dispatchEvent(SpaceDataEvent{
        .sid = sid_, .is_deleted = facts->is_deleted, .pastlog_date = facts->pastlog_date});
  };
  app_.get<core::Vxnetwork>().request(scope_, {.url = "/openspace/get_info.php",
                                               .fields = core::userFields(app_, {{"sid", sid_}}),
                                               .listener = listener});
}

void OpenspaceModel::switchNotification(const char* path, bool on) {
  const auto listener = [this, on](const core::ServerReply& reply) {
    using enum SpaceDataEvent::Phase;
    if (reply.succeeded()) record().is_notification = on;
    app_.runtime().dispatchEvent(
        SpaceDataEvent{.sid = sid_, .phase = reply.succeeded() ? finished : erroroccurred});
  };
  app_.get<core::Vxnetwork>().request(
      scope_,
      {.url = path, .fields = core::userFields(app_, {{"sid", sid_}}), .listener = listener});
}

void OpenspaceModel::getComments() { requestPage(PageType::first, std::nullopt); }

void OpenspaceModel::getCommentsMore() {
  if (max_id_) requestPage(PageType::more, max_id_);
}

void OpenspaceModel::requestPage(PageType type, std::optional<PostId> max_id) {
  const auto failed = [this, type] {
    if (type == PageType::first) dispatchEvent(FirstPageFailedEvent{});
  };
  // Polling waits for the first page, so without that the room would stay dead.
  const auto gaveUp = [this, type, failed] {
    if (type != PageType::first) return;
    core::whenServerAnswers(app_, scope_, [this] {
      if (!record().sid) getData();
      getComments();
    });
    failed();
  };
  const auto listener = [this, type, failed](const core::ServerReply& reply) {
    if (!reply["tweets"].isArray()) return failed();
    if (const auto cursor = reply["max_id"].integer()) lowerCursor(PostId(*cursor));

    std::vector<PostPtr> comments = readComments(reply["tweets"]);
    for (PostPtr& comment : comments) {
      setCommentData(*comment);
      comment = app_.get<OpenspaceCommentModel>().setData(comment);
    }
    if (type == PageType::first && !std::exchange(finished_first_require_, true)) {
      schedulePoll(kPollPause);
    }
    app_.runtime().dispatchEvent(SpaceCommentsEvent{sid_, type, std::move(comments)});
  };
  app_.get<core::Vxnetwork>().request(
      scope_, {.url = "/openspace/get_tweets_desc2.php",
               .fields = core::userFields(app_, {{"sid", sid_}, {"max_id", max_id}}),
               .listener = listener,
               .gaveUp = gaveUp});
}

void OpenspaceModel::lowerCursor(PostId id) {
  if (!max_id_ || id < *max_id_) max_id_ = id;
}

bool OpenspaceModel::setCommentData(const PostRecord& comment) {
  return spaces_.openspaceDataComments[sid_].insert(comment.tweet_id).second;
}

void OpenspaceModel::startPolling() {
  polling_.renew();
  if (finished_first_require_) schedulePoll(kPollPause);
}

void OpenspaceModel::schedulePoll(double delay) {
  app_.timers().performWithDelay(polling_, delay, [this] { polling(); });
}

// Goes around the request frame: a lost poll is simply followed by the next, without a popup.
void OpenspaceModel::polling() {
  const core::MultipartFormData form({{"token", app_.userInfoData.token},
                                      {"language", app_.isLanguage},
                                      {"sid", sid_},
                                      {"uid", app_.userInfoData.id}});
  const std::string url = app_.config.urlBase + "/openspace/polling.php";
  app_.network().request(
      polling_, form.post(url, core::Vxnetwork::kTimeout), [this](const NetworkEvent& event) {
        const core::ServerReply reply{.json = event.ok() ? Json::parse(event.response) : Json()};
        if (reply.json.isObject() && reply.failed()) return pollRefused();
        const bool usable = reply["tweets"].isArray() && reply["users"].isArray();
        schedulePoll(usable ? kPollPause : kPauseAfterFailure);
        if (usable) applyPoll(reply.json);
      });
}

// The server is there and has said no, so asking again would only be refused again. The facts
// tell whether the space has gone, which leads the user out.
void OpenspaceModel::pollRefused() {
  polling_.end();
  getData();
}

void OpenspaceModel::applyPoll(const Json& reply) {
  auto& cache = app_.get<OpenspaceCommentModel>();
  std::vector<PostPtr> comments = readComments(reply["tweets"]);
  for (PostPtr& comment : comments) {
    const PostPtr known = setCommentData(*comment) ? nullptr : cache.find(comment->tweet_id);
    comment = known ? known : cache.setData(comment);
    lowerCursor(comment->tweet_id);
  }

  polled_ = true;
  record().users = PresenceRecord::readList(reply["users"]);
  spaces_.setUserInfo(record().users);
  app_.runtime().dispatchEvent(SpacePollingEvent{sid_});
  announceFlags(reply);
  app_.runtime().dispatchEvent(SpaceCommentsEvent{sid_, PageType::polled, std::move(comments)});
}

void OpenspaceModel::announceFlags(const Json& reply) {
  using enum SpaceEndEvent::Flag;
  if (auto users = RejectedUser::readList(reply["reject_users"]); !users.empty()) {
    dispatchEvent(RejectEvent{std::move(users)});
  }
  if (isSet(reply["is_random_pastlog"])) {
    dispatchEvent(SpaceEndEvent{isRandomPastlog});
  } else if (isSet(reply["is_pastlog"])) {
    dispatchEvent(SpaceEndEvent{isPastlog});
  }
  if (isSet(reply["is_ended"])) dispatchEvent(SpaceEndEvent{isEnded});
}

void OpenspaceModel::setStatus(Presence status) const {
  if (!scope_.alive()) return;
  app_.get<core::Vxnetwork>().request(
      app_.lifetime(),
      {.url = "/openspace/user_status.php",
       .fields = core::userFields(app_, {{"sid", sid_}, {"status", presenceName(status)}})});
}

void OpenspaceModel::leave() {
  setStatus(Presence::leave);
  scope_.end();
}

}  // namespace vx::openspace
