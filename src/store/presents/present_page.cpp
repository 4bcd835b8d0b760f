#include "store/presents/present_page.h"

#include <cmath>

#include "contracts/stamps.h"
#include "core/library.h"
#include "core/services.h"
#include "core/translations.h"
#include "sharing/share_model.h"
#include "ui/btn.h"
#include "ui/palette.h"
#include "ui/response_popup.h"
#include "users/relations/follow_model.h"

namespace vx::store {
namespace {

constexpr double kBandHeight = 205;
constexpr double kBandTop = ui::kTitleBarHeight;
constexpr double kBodyTop = SH + 180;
constexpr double kDetailWidth = W - 44;
constexpr double kDetailLineHeight = 29;
constexpr int kDetailLines = 3;
constexpr Point kConditionButton{W / 2, kBandTop + kBandHeight - 52};
constexpr Rect kStateButton{100, 380, W - 200, 84};
constexpr double kStampsTop = 500;

std::optional<Sns> networkNamed(const std::string& value) {
  if (value == "twitter") return Sns::twitter;
  if (value == "facebook") return Sns::facebook;
  if (value == "line") return Sns::line;
  return std::nullopt;
}

}  // namespace

PresentPage::PresentPage(App& app)
    : ItemPage(app, {.scene = kPresentPage,
                     .title = "Download",
                     .holdsNotices = true,
                     // The band lies over the body's top, which scrolls beneath it.
                     .bodyTop = kBodyTop,
                     .bodyInset = kBandTop + kBandHeight - kBodyTop}) {}

void PresentPage::createScene(const Json& /*params*/) {
  build();
  band_ = view().newGroup();
  state_ = page_.newGroup();
}

void PresentPage::willEnterScene(const Json& params) {
  followed_ = false;
  ItemPage::willEnterScene(params);
}

void PresentPage::enterScene(const Json& params) {
  app_.get<core::Analytics>().logEvent("presentPage");
  ItemPage::enterScene(params);
}

void PresentPage::loadPresent() {
  const bool stamps = app_.G.DownloadType == "stamp";
  requestItem("C0302", "/presents/show.php",
              [this, stamps](const core::ServerReply& reply, const Group& content) {
                tapLatch_ = true;
                if (reply["followed"].boolean() == true) followed_ = true;
                const Json present = reply["presents"];
                if (!present.isObject()) return;  // a refusal: the page stays empty
                const ItemSample sample = ItemSample::read(present);
                keepSample(sample);
                const int downloaded = toInt(std::floor(reply["is_downloaded"].numberOr()));
                showState(downloaded == 1   ? State::downloaded
                          : downloaded == 2 ? State::unmet
                                            : State::open);
                addPictureAndName(content, sample);
                content
                    .newText({.text = core::tr(app_, "Condition"),
                              .size = 20,
                              .color = ui::kDarkGreen,
                              .bold = true})
                    .at(Anchor::topLeft, {290, 160});
                content
                    .newText({.text = present["condition"].textOr(),
                              .size = 24,
                              .color = ui::kTextColor,
                              .width = 260,
                              .height = 144})
                    .at(Anchor::topLeft, {290, 190});
                layOutBand(present["detail"].textOr(), present["condition_type"].textOr(),
                           present["condition_value"].textOr());
                if (stamps) addStamps(content, reply["sub"], kStampsTop);
              });
}

void PresentPage::showState(State state) {
  state_.removeChildren();
  state_.toFront();
  switch (state) {
    case State::open:
      ui::newButton(app_, {.group = state_,
                           .str = core::tr(app_, "PresentDownloadBtn"),
                           .frame = kStateButton,
                           .action = [this] { downloadPresent(); }});
      break;
    case State::downloaded:
      ui::newRect(app_, {.group = state_,
                         .str = core::tr(app_, "PresentDownloaded"),
                         .frame = kStateButton,
                         .rounded = kStateButton.height / 2,
                         .color = ui::kBlue,
                         .pushedColor = ui::kBlue,
                         .fontSize = 30,
                         .fontColor = kWhite});
      break;
    case State::unmet:
      ui::newRect(app_, {.group = state_,
                         .str = core::tr(app_, "PresentConditionUnmet"),
                         .frame = kStateButton,
                         .rounded = kStateButton.height / 2,
                         .color = Color::grey(190),
                         .pushedColor = Color::grey(190),
                         .fontSize = 30,
                         .fontColor = kWhite});
      break;
  }
}

void PresentPage::layOutBand(const std::string& detail, const std::string& type,
                             const std::string& value) {
  band_.removeChildren();
  band_.newRect({0, kBandTop, W, kBandHeight}, Color::grey(238)).swallowInput();
  const double oneLine = app_.stage().measureText({.text = detail, .size = 24}).width;
  const int lines =
      std::clamp(static_cast<int>(std::ceil(oneLine / kDetailWidth)), 1, kDetailLines);
  band_
      .newText({.text = detail,
                .size = 24,
                .color = ui::kTextColor,
                .width = kDetailWidth,
                .height = kDetailLineHeight * lines})
      .at(Anchor::topLeft, {22, kBandTop + 16});
  addConditionButton(type, value);
}

void PresentPage::addConditionButton(const std::string& type, const std::string& value) {
  const Group button = band_.newGroup();
  const auto tap = [this, button, type, value] {
    if (!tapLatch_) return;
    tapLatch_ = false;
    if (followed_) return;
    runCondition(type, value, lifetime().guard([this, button, type, value] {
      button.removeSelf();
      addConditionButton(type, value);
      loadPresent();
    }));
  };
  if (type == "follow") {
    const char* image =
        followed_ ? "Images/present/followOnIcon.png" : "Images/present/followNoIcon.png";
    ui::newPushImage(app_,
                     {.group = button, .image = image, .focus = kConditionButton, .action = tap});
    return;
  }
  const auto network = networkNamed(value);
  std::string text;
  if (type == "sns_post") text = core::tr(app_, "ShareToSns");
  if (type == "sns_invite") text = core::tr(app_, "PresentInvite");
  if (type == "sns_connected") {
    const bool connected = network && app_.get<sharing::ShareModel>().connectCheck(*network);
    text = core::tr(app_, connected ? "PresentConnected" : "Connect");
  }
  if (text.empty()) return;
  // Only the three networks have a picture; another value must not name a file.
  const std::string image =
      network ? "Images/present/" + value + "NoIcon.png" : "Images/present/otherNoIcon.png";
  ui::newPushImage(app_, {.group = button,
                          .image = image,
                          .focus = kConditionButton,
                          .str = text,
                          .strPosition = kConditionButton + Point(30, 0),
                          .fontSize = 28,
                          .action = tap});
}

void PresentPage::runCondition(const std::string& type, const std::string& value,
                               const Action& done) {
  auto& shares = app_.get<sharing::ShareModel>();
  const auto network = networkNamed(value);
  const std::string id = app_.G.DownloadID.value_or("");
  if (type == "sns_post" && network) {
    const auto text = shares.createDefaultCommet({.type = "present"});
    if (*network == Sns::line) {
      return shares.post(
          {.type = "present", .status = id, .comment = text, .line = true, .endAction = done});
    }
    const auto open = [&shares, network, id, text, done] {
      shares.sharePopup({.type = "present",
                         .status = Json(id).integer().value_or(0),
                         .sns = network,
                         .endAction = done},
                        text);
    };
    if (!shares.connectCheck(*network)) return shares.connect(lifetime(), *network, open);
    return open();
  }
  if (type == "sns_connected" && network && *network != Sns::line &&
      !shares.connectCheck(*network)) {
    return shares.connect(lifetime(), *network, done);
  }
  if (type == "follow") {
    const auto uid = Json(value).id<UserId>();
    if (!uid) return;
    app_.get<users::FollowModel>().following(
        uid, std::function<void(bool)>([this, done, alive = lifetime()](bool refused) {
          if (!alive.alive()) return;
          if (!refused) ui::toast(app_, ui::Toast::followed);
          done();
        }));
  }
}

void PresentPage::downloadPresent() {
  const Group loading = showLoading(true);
  app_.get<core::Vxnetwork>().networkRequest2(
      lifetime(), {.url = "/presents/download.php",
                   .fields = itemFields(),
                   .listener =
                       [this, loading](const core::ServerReply& reply) {
                         loading.removeSelf();
                         // A refusal keeps the download button, for another try.
                         if (!reply.succeeded()) {
                           ui::toast(app_, core::tr(app_, "PresentDownloadFailed"));
                           return;
                         }
                         ui::toast(app_, ui::Toast::gotPresent);
                         showState(State::downloaded);
                         app_.get<contracts::Stamps>().genreDownload();
                       },
                   .gaveUp = [loading] { loading.removeSelf(); }});
}

}  // namespace vx::store
