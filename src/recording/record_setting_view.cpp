#include "recording/record_setting_view.h"

#include <cmath>

#include "core/library.h"
#include "core/multipart_form_data.h"
#include "core/session.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "ui/palette.h"
#include "ui/tab.h"

namespace vx::recording {
namespace {

constexpr auto kModeFile = "recordSetting.txt";
constexpr double kBandHeight = 60;
constexpr Size kChoiceSize{290, 240};
constexpr double kChoiceTop = SH + 165;
constexpr Color kBandText{109, 109, 111};

void addBand(App& app, const Group& group, double y, const char* key) {
  group.newRect({-2, y, W + 4, kBandHeight}, ui::rgbFunction(2)).setStroke(ui::kHairline, 1.5);
  group.newText({.text = core::tr(app, key), .size = 22, .color = kBandText})
      .at(Anchor::centerLeft, {20, y + kBandHeight / 2});
}

ui::TabButton choice(App& app, MicType type) {
  const bool hold = type == MicType::hold;
  const Rect frame{hold ? 15.0 : 335.0, kChoiceTop, kChoiceSize.width, kChoiceSize.height};
  const std::string picture = hold ? "Images/recBtns/talk" : "Images/recBtns/sing";
  return {.frame = frame,
          .first = readMicType(app).value_or(MicType::hold) == type,
          .image = picture + "Btn.png",
          .pushed = picture + "PushedBtn.png",
          .position = frame.at(Anchor::topLeft),
          .name = core::tr(app, hold ? "ForConversation" : "ForSong"),
          .namePos = Point{frame.center().x, frame.y + 162},
          .fontSize = 28,
          .nameColorOn = kWhite,
          .nameColorOff = {143, 155, 156},
          .action = [&app, type] { writeMicType(app, type); }};
}

std::string secondsOf(double milliseconds) {
  return core::FieldValue(std::floor(milliseconds) / 1000).text.value_or("");
}

}  // namespace

std::optional<MicType> readMicType(App& app) {
  const auto text = app.files().readText(app.userInfoData.file(kModeFile));
  if (text == "1") return MicType::hold;
  if (text == "2") return MicType::switched;
  return std::nullopt;
}

void writeMicType(App& app, MicType type) {
  app.files().writeText(app.userInfoData.file(kModeFile), type == MicType::hold ? "1" : "2");
  app.userInfoData.micType = type;
}

std::string recLimitLabel(App& app) { return recLimitLabel(app.userInfoData.recLimit); }
std::string recLimitLabel(double milliseconds) { return secondsOf(milliseconds) + "s"; }

void newRecordSettingView(App& app, const Group& group) {
  addBand(app, group, SH + 90, "MicrophoneType");
  ui::Tab(app,
          {.group = group, .btns = {choice(app, MicType::hold), choice(app, MicType::switched)}});
  constexpr double kTimeBandY = SH + 420;
  addBand(app, group, kTimeBandY, "RecordingTime");
  app.get<RecordSettingView>().recLimitText =
      group.newText({.text = recLimitLabel(app), .size = 26, .color = ui::kTextColor, .bold = true})
          .at(Anchor::centerRight, {W - 15, kTimeBandY + kBandHeight / 2});
}

void RecordSettingView::addTimeOfRecTime() {
  if (!app_.config.isDebug) return;
  app_.get<core::Vxnetwork>().request(app_.get<core::Session>().lifetime(),
                                      {.url = "/mic/add_time.php",
                                       .fields = {{"uid", app_.userInfoData.id}},
                                       .listener = [this](const core::ServerReply& reply) {
                                         if (const auto limit = reply["rec_limit"].number()) {
                                           recLimitText.setText(secondsOf(*limit) + "s");
                                         }
                                       }});
}

}  // namespace vx::recording
