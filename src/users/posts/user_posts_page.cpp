#include "users/posts/user_posts_page.h"

#include "contracts/postcells.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "postcells/reply_tools.h"
#include "timeline/card/scroll_play_controller.h"
#include "ui/loading.h"
#include "users/posts/no_voices.h"

namespace vx::users {
namespace {

constexpr double kListTop = 150;  // on the screen
constexpr double kTitleSize = 40;

}  // namespace

UserPostsPage::UserPostsPage(App& app, UserTimelineModel::Kind kind)
    : UserScene(app,
                kind == UserTimelineModel::Kind::voices ? kUserTimelinePage : kPictureTimelinePage),
      kind_(kind) {}

void UserPostsPage::layOut(const Json& params) {
  // Handed back to the page below, which may have saved nothing of its own.
  paramsData_ = params["paramsData"];
  if (paramsData_.exists()) remember("paramsData", paramsData_);
  // The voices of nobody in particular are the signed-in user's, who then stands on the stack.
  if (showsVoices() && app_.G.target_uid.empty()) app_.G.target_uid.push_back(uid_);
  newPage(showsVoices() ? "Voices" : "Photos", kTitleSize, ui::rgbFunction(17));
}

Json UserPostsPage::backParams() const {
  return Json::object({{"paramsData", paramsData_.exists() ? paramsData_ : Json::object()}});
}

void UserPostsPage::load() {
  app_.G.is_tutorial = false;
  app_.get<contracts::Postcells>().playStop();
  app_.get<core::Analytics>().logEvent(showsVoices() ? "userTimelinePage" : "pictureTimelinePage");

  const ScrollView scrollView(page_.content, {.frame = {0, kListTop, W, app_.H - kListTop}});
  const auto model = page_.content.attach<UserTimelineModel>(
      app_, scrollView,
      UserTimelineModel::Options{.uid = uid_, .kind = kind_, .list = {.offersPostPage = false}});
  scrollView.addListener(model.lifetime(), [model](const ScrollEvent& event) {
    if (event.phase == ScrollEvent::Phase::endLimit) model->moreRequest();
  });
  const Group loading = ui::loadingModal(app_, {.group = page_.content, .frame = page_.body});
  model->firstTimeRequest({}, [this, model, loading](bool listed) {
    loading.removeSelf();
    if (listed && model->list().empty()) showEmpty();
  });
  if (showsVoices()) return playWhileScrolling(model->list());
  addReplyTools(*model);
}

// The pictures' list may answer a picture with a voice: the tools stay hidden until the list asks
// for them, and the run of voices has its stop button.
void UserPostsPage::addReplyTools(UserTimelineModel& model) const {
  constexpr double kStopButtonRise = 122;
  const Group tools = postcells::newReplyTools(app_, visit(), postcells::ReplyToolsLook::backing);
  model.replyBtn.set(visit(), [tools] { tools.setVisible(!tools.isVisible()); });
  model.setStopBtn(page_.content).at({W / 2, app_.H - kStopButtonRise});
}

void UserPostsPage::playWhileScrolling(timeline::CardList& list) const {
  auto& listen = app_.get<core::Vxlisten>();
  listen.playType = "timeline";
  listen.playLocation = isOwn() ? "my_voice_list" : "others_voice_list";
  const auto controller = page_.content.attach<timeline::ScrollPlayController>(app_, list);
  controller->start();
  visit().onEnd([controller] {
    if (controller) controller->stop();
  });
}

void UserPostsPage::showEmpty() const {
  newNoVoices(app_, {.group = page_.content, .frame = page_.body, .own = isOwn()});
}

}  // namespace vx::users
