#include "openspace/comment_list/commentlist_view.h"

#include "core/library.h"
#include "core/translations.h"
#include "openspace/posting_tools.h"
#include "openspace/room/openspace_model.h"
#include "ui/btn.h"
#include "ui/palette.h"

namespace vx::openspace {
namespace {

constexpr double kListTop = 150;
constexpr double kListGap = 10;
constexpr double kStopButtonRise = 122;
constexpr double kBottomPadding = 150;  // so that the last cell can rise above the reply tools
constexpr Size kBackSize{120, SH + 100};
constexpr double kTitleSize = 30;
constexpr double kTitleWidth = 480;

}  // namespace

Group CommentlistView::create(const Group& parent) {
  page_ = ui::newPageView(
      app_,
      {.group = parent.newGroup(), .back = ui::BackStyle::none, .background = ui::rgbFunction(17)});
  ui::newBackBtn(app_, {.group = page_.titleBarGroup, .size = kBackSize});
  title_ = page_.titleBarGroup.newText({.size = kTitleSize, .color = kWhite, .bold = true})
               .at({W / 2, ui::kTitleY});
  const auto scrolled = [this](const ScrollEvent& event) {
    if (event.phase == ScrollEvent::Phase::endLimit && controller_) controller_->moreRequest();
  };
  scrollView_ = ScrollView(page_.content, {.frame = {0, kListTop, W, app_.H - kListTop},
                                           .startPadding = kListGap,
                                           .endPadding = kBottomPadding,
                                           .listener = scrolled});
  addList();
  addPostingTools();
  controller_->setStopBtn(page_.group).setPosition({W / 2, app_.H - kStopButtonRise});
  settingData();
  return page_.group;
}

void CommentlistView::addList() {
  list_ = scrollView_.content().newGroup();
  controller_ = list_.attach<OpenspacePostList>(app_, list_);
  controller_->setCommentType(postcells::WidthType::wide);
  // It slides out from under the title bar while a reply is being sent.
  controller_->postingBar(page_.content).setY(ui::kTitleBarHeight);
  controller_->setSpace(sid_);
  // The list shows what it has loaded, and does not follow the room.
  controller_->firstTimeRequest();
  controller_->replyBtn.set(list_.lifetime(), [this] { bottom_.setVisible(!bottom_.isVisible()); });
}

// Above the title bar, so that the filters of a reply dim all of the page.
void CommentlistView::addPostingTools() {
  bottom_ = page_.group.newGroup().hidden();
  const PostingFilters filters =
      openspace::addPostingTools(app_, bottom_,
                                 {.registeredOnly = true,
                                  .places = {.stamp = {268, app_.H - 120},
                                             .textVoice = {165, app_.H - 120},
                                             .recorder = {20, app_.H - 156}},
                                  .recorderCatcher = true});
  app_.G.filter_openspace_reply = filters.reply;
  app_.G.filter_userTimeline_setVoice = filters.setVoice;
}

void CommentlistView::settingData() const {
  const auto& spaces = app_.get<LiveSpaces>().openspaceData;
  const auto found = spaces.find(sid_);
  const std::string title = found == spaces.end() ? std::string() : found->second.title;
  title_.setText(core::textTruncate(app_, title, "...", kTitleWidth, kTitleSize, true));
}

}  // namespace vx::openspace
