#include "ui/layout/layout_view.h"

#include <algorithm>

#include "contracts/ads.h"
#include "contracts/avatars.h"
#include "contracts/players.h"
#include "contracts/postcells.h"
#include "contracts/recording.h"
#include "contracts/sharing.h"
#include "contracts/stamps.h"
#include "contracts/timeline.h"
#include "contracts/users.h"
#include "core/downloads.h"
#include "core/library.h"
#include "core/links.h"
#include "core/scene_library.h"
#include "core/session.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "platform/audio/audio.h"
#include "platform/display/native_views.h"
#include "ui/btn.h"
#include "ui/response_popup.h"
#include "ui/screen_helpers.h"
#include "ui/userimage.h"

namespace vx::ui {
namespace {

using Kind = LayoutElement::Type;

constexpr double kPatience = 3000;

const char* toggleLabel(const LayoutElement& element) {
  if (element.type == Kind::follow) return element.on ? "layout_Following" : "layout_Follow";
  if (element.type == Kind::favorite) return element.on ? "layout_Liked" : "layout_Like";
  return element.on ? "layout_Revoiced" : "layout_Revoice";
}

void sendToggle(App& app, const LayoutElement& element) {
  if (element.type == Kind::follow) {
    app.get<contracts::Users>().setFollowing(element.uid, element.on);
  } else if (element.type == Kind::favorite) {
    app.get<contracts::Postcells>().setLiked(element.mid, element.on);
  } else {
    app.get<contracts::Postcells>().setRevoiced(element.mid, element.on);
  }
}

// What a tap does when the element names no action of its own.
std::optional<LayoutAction> actionOf(const LayoutElement& element) {
  if (element.action) return element.action;
  if (element.type == Kind::url) return LayoutAction{LayoutAction::Type::url, {}, {}, element.url};
  if (element.type == Kind::userimage && element.uid) {
    return LayoutAction{.type = LayoutAction::Type::miniUserPage, .uid = element.uid};
  }
  return std::nullopt;
}

}  // namespace

void LayoutView::draw(const RemoteLayout& layout, Action onReady) {
  const Lifetime lifetime = group_.lifetime();
  onReady_.set(lifetime, std::move(onReady));
  awaited_ = 1;
  for (const LayoutElement& element : layout) {
    const Group holder = group_.newGroup();
    if (const auto action = actionOf(element)) {
      holder.newHitArea(element.frame);
      holder.onTap([this, action] { run(*action); });
    }
    drawElement(holder, element);
  }
  app_.timers().post(lifetime, [this] { resolved(); });
  app_.timers().performWithDelay(lifetime, kPatience, [this] { onReady_.runOnce(); });
}

void LayoutView::resolved() {
  if (--awaited_ == 0) onReady_.runOnce();
}

void LayoutView::drawElement(const Group& holder, const LayoutElement& element) {
  const Rect& frame = element.frame;
  switch (element.type) {
    case Kind::rect:
      holder.newRoundedRect(frame, element.rounded, element.color.value_or(kWhite));
      break;
    case Kind::image:
      drawImage(holder, element);
      break;
    case Kind::text:
      drawText(holder, element);
      break;
    case Kind::web:
      if (isWebAddress(element.url)) newWebView(holder, {.frame = frame, .url = element.url});
      break;
    case Kind::userimage:
      newCircle(app_, {.group = holder,
                       .image_url = element.image,
                       .position = {frame.x, frame.y},
                       .size = std::max(1.0, std::min(frame.width, frame.height)),
                       .notBackground = true});
      break;
    case Kind::player:
      drawPlayer(holder, element);
      break;
    case Kind::useravatar:
      app_.get<contracts::Avatars>().showAvatar(holder.newGroup().at(frame.center()), element.uid,
                                                element.scale);
      break;
    case Kind::follow:
    case Kind::favorite:
    case Kind::revoice:
      drawToggle(holder, element);
      break;
    case Kind::ads: {
      if (element.slot.empty()) {
        core::vxprint(app_, "the layout has an ad that names no slot");
        break;
      }
      auto& ads = app_.get<contracts::Ads>();
      ads.show(element.slot, frame, holder);
      holder.lifetime().onEnd(app_.lifetime().guard([&ads, element] { ads.remove(element.slot); }));
      break;
    }
    case Kind::url:
    case Kind::action:
      break;
  }
}

void LayoutView::drawImage(const Group& holder, const LayoutElement& element) {
  ++awaited_;
  const auto place = [this, frame = element.frame](const Image& image) {
    if (frame.width > 0 && frame.height > 0) image.setSize(frame.size());
    image.place(Anchor::topLeft, {frame.x, frame.y});
    image.parent().setVisible(true);
    resolved();
  };
  core::newImage(app_, {.group = holder, .image = element.image, .onComplete = place}).hidden();
}

void LayoutView::drawText(const Group& holder, const LayoutElement& element) const {
  const Rect& frame = element.frame;
  TextOptions look = element.text;
  look.width = frame.width;
  const double needed = app_.stage().measureText(look).height;
  const double room = std::max(frame.height, look.size * 1.6);  // one line always shows
  if (frame.height > 0 && needed > room) look.height = room;
  const Text text = holder.newText(look);
  const double spare = frame.height > 0 ? frame.height - text.height() : 0;
  text.place(Anchor::topLeft, {frame.x, frame.y + spare / 2});
}

void LayoutView::drawPlayer(const Group& holder, const LayoutElement& element) {
  const Rect& frame = element.frame;
  const double side = std::min(frame.width, frame.height);
  const Image button = holder.newMovieClip({"Images/ui/layoutPlay.png", "Images/ui/layoutStop.png"})
                           .at(Anchor::centerLeft, frame.at(Anchor::centerLeft));
  scaleToFit({side, side}, button);
  if (element.duration > 0 && frame.width > 2 * side) {
    holder.newText({core::changeSeconds(element.duration), 26, kSubTextColor})
        .at(Anchor::centerLeft, {frame.x + side + 16, frame.center().y});
  }
  button.onTap([this, button, url = element.url] {
    const bool wasPlaying = button.frame() == 1;
    voice_.renew();
    if (!wasPlaying) play(button, url);
  });
}

void LayoutView::play(const Image& button, const std::string& url) {
  app_.get<contracts::Timeline>().stopAllCard();
  app_.get<contracts::Postcells>().playStop();
  app_.get<contracts::Players>().bgClose(true);

  const Lifetime turn = voice_.lifetime();
  button.setFrame(1);
  turn.onEnd([button] { button.setFrame(0); });
  const auto end = turn.guard([&voice = voice_](bool) { voice.renew(); });
  const auto start = [this, button, turn, end](const core::Download& file) {
    const auto path = app_.files().pathForFile(file.name, file.dir);
    const Playback playback = file.ok && path
                                  ? app_.audio().startPlay(button.lifetime(), *path, {.onEnd = end})
                                  : Playback();
    if (!playback) return end(false);
    turn.onEnd([playback] { playback.stop(); });
  };
  app_.get<core::Downloads>().checkDownload(button.lifetime(), url, turn.guard(start));
}

void LayoutView::drawToggle(const Group& holder, LayoutElement element) {
  const Group slot = holder.newGroup();
  const Rect frame = element.frame;
  const std::string label = core::tr(app_, toggleLabel(element));
  const ButtonStyle style = element.on ? ButtonStyle::primary : ButtonStyle::secondary;
  element.on = !element.on;
  const auto toggle = [this, holder, slot, element] {
    sendToggle(app_, element);
    slot.removeSelf();
    drawToggle(holder, element);
  };
  newButton(app_,
            {slot, label, frame, style, [this, toggle] { core::guestPermission(app_, toggle); }});
}

void LayoutView::run(const LayoutAction& action) const {
  using Type = LayoutAction::Type;
  // The maintenance notice is also shown before anyone has logged in.
  const bool needsUser = action.type != Type::url && action.type != Type::close;
  if (needsUser && !app_.userInfoData.signedIn()) return close();

  switch (action.type) {
    case Type::scene:
      if (app_.get<core::SceneLibrary>().gotoScene(action.page, action.scene.params,
                                                   action.scene.effect, action.scene.time)) {
        close();
      }
      break;
    case Type::link:
      close();
      app_.get<core::Links>().gotoPage(action.url);
      break;
    case Type::url:
      if (!app_.get<core::Links>().openURL(action.url)) toast(app_, Toast::pageNotFound);
      break;
    case Type::popup:
      close();
      app_.get<core::Vxnetwork>().showRemotePopup(action.url);
      break;
    case Type::close:
      close();
      break;
    case Type::miniUserPage:
      close();
      app_.get<contracts::Users>().toggleMiniUserPage(action.uid);
      break;
    case Type::setStamp:
      close();
      app_.get<contracts::Stamps>().genreDownload();
      break;
    case Type::setMic:
      close();
      app_.get<contracts::Recording>().getMicData(
          app_.lifetime(), [&app = app_] { toast(app, Toast::microphoneUpdated); });
      break;
    case Type::stampDL:
      // The page that the action names shows this stamp set.
      app_.G.DownloadType = "stamp";
      app_.G.DownloadID = "2";
      if (app_.get<core::SceneLibrary>().gotoScene(action.page, action.scene.params,
                                                   action.scene.effect, action.scene.time)) {
        close();
      } else {
        app_.G.DownloadType.reset();
        app_.G.DownloadID.reset();
      }
      break;
    case Type::affiliate:
      close();
      app_.get<contracts::Ads>().showAffiliate(action.url);
      break;
    case Type::twFollow:
      close();
      app_.get<contracts::Sharing>().followOfficialAccount(app_.get<core::Session>().lifetime());
      break;
  }
}

}  // namespace vx::ui
