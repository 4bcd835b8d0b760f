#include "openspace/openspace_cache.h"

#include <cmath>

#include "core/library.h"
#include "core/scene_library.h"
#include "core/session.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "openspace/list/openspacelist_model.h"
#include "openspace/room/room_scene.h"
#include "ui/response_popup.h"
#include "ui/screen_helpers.h"
#include "ui/userimage.h"
#include "ui/vxpopup.h"

namespace vx::openspace {
namespace {

constexpr Size kRejectBox{W - 80, 414};
constexpr double kOwnRejectTime = 4000;

constexpr double kNoteWidth = W - 80;
constexpr double kNoteHeight = 414;
constexpr double kUnopenedHeight = 650;
constexpr Size kNoteButton{kNoteWidth - 46, 75};
constexpr double kNoteInset = 40;  // of the wrapped texts, on either side
constexpr double kLineGap = 8;

// A note over the dimmed page in a white box, which the back key and its button fade out.
struct Note {
  ui::Sheet sheet;
  Group box;
};

Note openNote(App& app, double height) {
  const ui::Sheet sheet(app, {.time = 200, .filter = ui::kDim});
  const Group box = ui::vxpopup::create(
      app,
      {.group = sheet.group(), .size = {kNoteWidth, height}, .position = app.screen().center()});
  return {sheet, box};
}

// Stacks the texts downwards from `top`, each centred, and answers the bottom of the last.
double addLines(const Group& box, double top, const std::vector<TextOptions>& lines) {
  for (TextOptions line : lines) {
    if (line.width > 0) line.align = Align::center;
    top = box.newText(line).at(Anchor::topCenter, {0, top}).bounds().bottom() + kLineGap;
  }
  return top;
}

// Without an action the button closes the note.
void addNoteButton(App& app, const Note& note, std::string label, double y,
                   ui::ButtonStyle style = ui::ButtonStyle::primary, Action action = {}) {
  ui::newButton(app, {.group = note.box,
                      .str = std::move(label),
                      .frame = Rect::around({0, y}, kNoteButton),
                      .style = style,
                      .action = action ? std::move(action) : note.sheet.closer()});
}

void drawRejectPopup(App& app, const ui::Sheet& sheet, const RejectedUser& user, bool own) {
  const Group box = ui::vxpopup::create(
      app, {.group = sheet.group(), .size = kRejectBox, .position = app.screen().center()});
  const std::string title =
      own ? core::tr(app, "YouWereSentOut")
          : core::textTruncate(app, user.user_name, "...", 185, 33) + core::tr(app, "WasSentOut");
  ui::shrinkToWidth(kRejectBox.width - 40,
                    box.newText({title, 33, own ? ui::kRed : ui::kDarkGreen, true}).at({0, -140}));

  ui::newCircle(app, {.group = box, .image_url = user.userimage_url, .position = {-246, -70}});
  box.newText({core::textTruncate(app, user.user_name, "...", 380, 30), 30, ui::kTextColor})
      .at(Anchor::centerLeft, {-122, -40});
  box.newText({core::textTruncate(app, "@" + user.alias, "...", 380, 27), 27, ui::kSubTextColor})
      .at(Anchor::centerLeft, {-122, 4});
  constexpr Size kRejectButton{kRejectBox.width - 46, 75};
  ui::newRect(app, {.group = box,
                    .str = core::tr(app, own ? "LeaveTheSpace" : "Close"),
                    .frame = Rect::around({0, 140}, kRejectButton),
                    .rounded = kRejectButton.height / 2,
                    .color = own ? ui::kRed : ui::kGreen,
                    .fontSize = 27,
                    .fontColor = kWhite,
                    .action = sheet.closer()});
}

}  // namespace

OpenspaceCache::OpenspaceCache(App& app) : app_(app) {
  app.get<core::Session>().logoutActions.add(app.lifetime(), [this] {
    data.clear();
    favoriteData.clear();
    notificationData.clear();
  });
}

void OpenspaceCache::enter(const OpenSpaceRecord& record, double time) {
  app_.G.openspace_id = record.sid;
  data[record.sid] = record;
  enterRoom(app_, {.sid = record.sid}, Effect::fromRight, time);
}

void OpenspaceCache::setNotification(SpaceId sid) {
  const bool on = !checkNotification(sid);
  if (on) ui::toast(app_, ui::Toast::notificationsOn);
  notificationData[sid] = on;
  app_.get<core::Vxnetwork>().networkRequest2(
      app_.lifetime(), {.url = on ? "/openspace/push_setting.php" : "/openspace/push_destroy.php",
                        .fields = core::userFields(app_, {{"sid", sid}}),
                        .listener = [this, sid, on](const core::ServerReply& reply) {
                          if (reply.succeeded()) notificationData[sid] = on;
                        }});
}

bool OpenspaceCache::checkNotification(SpaceId sid) const {
  return notificationData.contains(sid) && notificationData.at(sid);
}

void OpenspaceCache::getNotification() {
  readMarked("/openspace/noticed_spaces.php", core::userFields(app_), notificationData,
             &UserInfoData::getNotifiSpaces);
}

void OpenspaceCache::favorite(SpaceId sid) {
  ui::toast(app_, ui::Toast::spaceFavorited);
  changeFavoriteCount(sid, 1);
  favoriteData[sid] = true;
  app_.get<core::Vxnetwork>().networkRequest2(
      app_.lifetime(),
      {.url = "/favorites/create.php", .fields = core::userFields(app_, {{"sid", sid}})});
}

void OpenspaceCache::favoriteDestory(SpaceId sid) {
  changeFavoriteCount(sid, -1);
  favoriteData[sid] = false;
  app_.get<core::Vxnetwork>().networkRequest2(
      app_.lifetime(),
      {.url = "/favorites/destroy.php", .fields = core::userFields(app_, {{"sid", sid}})});
}

void OpenspaceCache::getFavorite() {
  readMarked("/favorites/space_list.php",
             core::userFields(app_, {{"target_uid", app_.userInfoData.id}}), favoriteData,
             &UserInfoData::getFavoriteSpaces);
}

bool OpenspaceCache::checkFavorite(SpaceId sid) const {
  return favoriteData.contains(sid) && favoriteData.at(sid);
}

void OpenspaceCache::changeFavoriteCount(SpaceId sid, int change) {
  if (const auto found = data.find(sid); found != data.end()) {
    found->second.favorite_count += change;
  }
}

std::vector<SpaceId> spaceIdsIn(const Json& spaces) {
  std::vector<SpaceId> ids;
  for (const Json& space : spaces.items()) {
    const double sid = std::floor(space["sid"].numberOr());
    if (sid >= 1) ids.emplace_back(static_cast<std::int64_t>(sid));
  }
  return ids;
}

void OpenspaceCache::readMarked(const char* path, core::Fields fields,
                                std::map<SpaceId, bool>& marks, bool UserInfoData::*loaded) {
  // The marks belong to the user who asked: an answer that comes after a logout is dropped.
  app_.get<core::Vxnetwork>().networkRequest2(
      app_.get<core::Session>().lifetime(),
      {.url = path,
       .fields = std::move(fields),
       .listener = [this, &marks, loaded](const core::ServerReply& reply) {
         for (const SpaceId sid : spaceIdsIn(reply["spaces"])) marks[sid] = true;
         app_.userInfoData.*loaded = true;
       }});
}

void OpenspaceCache::showRejectPopup(Lifetime room, const std::vector<RejectedUser>& users) {
  // The group outlasts the handle by the fade, and polls go on listing the same users.
  if (users.empty() || rejectPopup_.group()) return;
  const bool own = users.front().uid == app_.userInfoData.id;
  const Action leave = [this] { app_.get<core::SceneLibrary>().goScene(); };
  rejectPopup_ = ui::Sheet(
      app_, {.owner = std::move(room), .filter = ui::kDim, .onClosed = own ? leave : nullptr});
  drawRejectPopup(app_, rejectPopup_, users.front(), own);
  if (!own) return;
  app_.get<OpenspacelistModel>().updateRequired = true;
  app_.timers().performWithDelay(rejectPopup_.lifetime(), kOwnRejectTime, rejectPopup_.closer());
}

void OpenspaceCache::showUnableToPostPopup() {
  const Note note = openNote(app_, kNoteHeight);
  const bool en = app_.isLanguage == "en";
  const auto line = [this, en](const char* key) {
    return TextOptions{.text = core::tr(app_, key),
                       .size = en ? 26.0 : 30.0,
                       .color = ui::kSubTextColor,
                       .width = kNoteWidth - 2 * kNoteInset};
  };
  addLines(note.box, -kNoteHeight / 2 + 40,
           {{.text = core::tr(app_, "CommentReachedLimit"),
             .size = en ? 30.0 : 38.0,
             .color = ui::kDarkGreen,
             .bold = true,
             .width = kNoteWidth - 2 * kNoteInset},
            line("CommentReachedLimit-1"),
            line("CommentReachedLimit-2"),
            line("CommentReachedLimit-3")});
  addNoteButton(app_, note, core::tr(app_, "CommentReachedLimitBtn"), kNoteHeight / 2 - 65);
}

void OpenspaceCache::showNotPostingPopup() {
  const Note note = openNote(app_, kNoteHeight);
  const double width = kNoteWidth - 2 * kNoteInset;
  // The lines under the title wrap at the box's own width.
  const auto line = [this](const char* key, bool wrapped = true) {
    return TextOptions{.text = core::tr(app_, key),
                       .size = 30,
                       .color = ui::kSubTextColor,
                       .width = wrapped ? kNoteWidth : 0};
  };
  addLines(note.box, -kNoteHeight / 2 + 40,
           {{.text = core::tr(app_, "BroadcastTypeSpace"),
             .size = 38,
             .color = ui::kDarkGreen,
             .bold = true,
             .width = width},
            line("ThisSpaceReached_1"),
            line("ThisSpaceReached_2", app_.isLanguage == "ja"),
            line("ThisSpaceReached_3")});
  addNoteButton(app_, note, core::tr(app_, "Yes"), kNoteHeight / 2 - 65);
}

void OpenspaceCache::showNotOpenspacePopup() {
  const Note note = openNote(app_, kUnopenedHeight);
  const double width = kNoteWidth - 2 * kNoteInset;
  const double top = addLines(note.box, -kUnopenedHeight / 2 + 40,
                              {{.text = core::tr(app_, "NotOpenYet"),
                                .size = 46,
                                .color = ui::kDarkGreen,
                                .bold = true,
                                .width = width}});
  // The panel is as high as its two lines need.
  const Group panel = note.box.newGroup();
  const double inside = addLines(panel, top + 30,
                                 {{.text = core::tr(app_, "NotOpenYet_Until"),
                                   .size = 25,
                                   .color = ui::kTextColor,
                                   .width = width - 40},
                                  {.text = core::tr(app_, "NotOpenYet_OwnerOnly"),
                                   .size = 25,
                                   .color = ui::kTextColor,
                                   .width = width - 40}});
  panel.newRoundedRect({-width / 2, top + 10, width, inside + 12 - (top + 10)}, 12, ui::kBackground)
      .toBack();
  addLines(note.box, inside + 30,
           {{.text = core::tr(app_, "NotOpenYet_Announce"),
             .size = 28,
             .color = ui::kSubTextColor,
             .width = width}});
  // Announcing the space is not offered yet: the button stands for it and does nothing.
  addNoteButton(app_, note, core::tr(app_, "NotOpenYet_AnnounceBtn"), kUnopenedHeight / 2 - 150,
                ui::ButtonStyle::primary, [] {});
  addNoteButton(app_, note, core::tr(app_, "Close"), kUnopenedHeight / 2 - 60,
                ui::ButtonStyle::quiet);
}

}  // namespace vx::openspace
