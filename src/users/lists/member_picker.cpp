#include "users/lists/member_picker.h"

#include <algorithm>
#include <set>

#include "core/library.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "platform/display/scroll_view.h"
#include "ui/empty_state.h"
#include "ui/loading.h"
#include "users/lists/user_row.h"

namespace vx::users {
namespace {

// The room under the last row, where the loading icon of a further page comes.
constexpr double kSpinnerRoom = 100;
// The loading icon, 50 below the next row, turning 200 degrees a second.
constexpr double kSpinnerScale = 0.7;
constexpr double kSpinnerBelow = 50;
constexpr double kSpinnerTurnTime = 100000.0 / (20000.0 / 360);

class CandidateList : public MemberList {
 public:
  CandidateList(App& app, const Group& group, MemberPickerOptions options)
      : app_(app), group_(group), options_(std::move(options)), selection_(options_.table) {
    scrollView_ =
        ScrollView(group, {.frame = options_.frame, .listener = [this](const ScrollEvent& event) {
                             if (event.phase == ScrollEvent::Phase::endLimit) more();
                           }});
    loading_ = ui::loadingModal(app, {.group = group, .frame = options_.frame, .name = "members"});
    request();
  }

  MemberSelection tab() const override { return selection_; }

 private:
  double bottom() const { return kUserRowHeight * static_cast<double>(listed_.size()); }

  void more() {
    if (loading_ || !lastId_) return;
    const Image spinner = scrollView_.content()
                              .newImage("Images/ver3_accountEdit/loadingIcon.png")
                              .scaled(kSpinnerScale)
                              .at(Anchor::center, {W / 2, bottom() + kSpinnerBelow});
    ui::spin(app_, spinner, kSpinnerTurnTime);
    loading_ = spinner;
    request();
  }

  void request() {
    const auto sid = options_.sid ? std::optional(options_.sid) : std::nullopt;
    app_.get<core::Vxnetwork>().networkRequest2(
        group_.lifetime(), {.url = "/closespace/lim_candidates.php",
                            .fields = listFields(app_, {{"sid", sid}, {"last_id", lastId_}}),
                            .listener = [this](const core::ServerReply& reply) { addPage(reply); },
                            .gaveUp = [this] { loading_.removeSelf(); }});
  }

  void addPage(const core::ServerReply& reply) {
    loading_.removeSelf();
    app_.files().writeText(app_.userInfoData.file("myfollower.json"), reply.response);
    if (!reply.failed()) {
      const auto users = UserRowRecord::readList(reply["users"]);
      for (const UserRowRecord& user : users) addRow(user);
      lastId_ = users.empty() ? std::nullopt : reply["last_id"].integer();
      scrollView_.setContentLength(bottom() + kSpinnerRoom);
      if (listed_.empty()) showEmpty();
    }
    takeCounts(reply);
  }

  void takeCounts(const core::ServerReply& reply) {
    SharedState& state = app_.G;
    if (reply["user_limit"].isNumber()) state.groupMemberLimit = reply["user_limit"].intOr();
    // After the first reply the count is the boxes' to change.
    if (reply["user_num"].number() && !std::exchange(counted_, true)) {
      state.groupMemberNum =
          reply["user_num"].intOr() + static_cast<int>(selection_.chosen().size());
    }
    if (options_.onCount) options_.onCount();
  }

  void showEmpty() const {
    ui::newEmptyState(
        {.group = scrollView_.content(),
         .position = {W / 2, options_.frame.height * 0.4},
         .image = "Images/image/noPrivateIcon.png",
         .title = core::tr(app_, "NoFollowingNoFollowers"),
         .message = core::tr(app_, "YouCanAddGroupMemberFromYourFollowingAndFollwers")});
  }

  void addRow(const UserRowRecord& user) {
    const double y = bottom();
    if (!listed_.insert(user.uid).second) return;
    auto& members = selection_.members;
    const auto found = std::ranges::find(members, user.uid, &MemberSelection::Member::ID);
    const auto index = static_cast<std::size_t>(found - members.begin());
    if (found == members.end()) members.emplace_back();
    members[index] = {user.uid, user.username, user.alias, user.userimage, members[index].TF};

    const Group row = newUserRow(app_, user, {.group = scrollView_.content(), .y = y});
    const Group box = row.newGroup().at(kRowControl);
    drawBox(box, members[index].TF);
    row.onTap([this, index, box] {
      bool& chosen = selection_.members[index].TF;
      chosen = !chosen;
      drawBox(box, chosen);
      if (auto& count = app_.G.groupMemberNum) *count += chosen ? 1 : -1;
      if (options_.onCount) options_.onCount();
    });
  }

  static void drawBox(const Group& box, bool ticked) {
    box.removeChildren();
    box.newImage(ticked ? "Images/ver3_accountEdit/checkedBockIcon.png"
                        : "Images/ver3_accountEdit/checkBoxIcon.png")
        .at(Anchor::center, {});
  }

  App& app_;
  const Group group_;
  const MemberPickerOptions options_;
  MemberSelection selection_;
  ScrollView scrollView_;
  DisplayObject loading_;
  std::set<UserId> listed_;
  std::optional<std::int64_t> lastId_;
  bool counted_ = false;
};

}  // namespace

Ref<MemberList> MemberPicker::request(MemberPickerOptions options) {
  const Group group = options.group.newGroup();
  return group.attach<CandidateList>(app_, group, std::move(options));
}

}  // namespace vx::users
