#include "users/relations/spam.h"

#include "core/library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "platform/display/native_views.h"
#include "ui/btn.h"
#include "ui/empty_state.h"
#include "ui/page_view.h"
#include "ui/screen_helpers.h"

namespace vx::users {
namespace {

constexpr int kMaxLength = 500;
constexpr double kMargin = 24;
constexpr Rect kBand{0, ui::kTitleBarHeight, W, 90};
constexpr Rect kReasonRow{0, kBand.bottom(), W, 150};
constexpr Rect kTextBox{0, ui::kTitleBarHeight, W, 300};
// The reason's line stands on one line when it fits, else in a box of this width and 80 high.
constexpr double kReasonLineWidth = W - 40;
constexpr double kStatusTime = 1200;

bool fits(const std::string& text) { return core::utf8len(text) <= kMaxLength; }

void showLength(App& app, const Text& counter, const std::string& text) {
  counter.setText(fits(text) ? std::to_string(core::utf8len(text)) + "/500"
                             : core::tr(app, "NumberOfCharactersIsOver"));
  counter.setTextColor(fits(text) ? ui::kSubTextColor : ui::kRed);
}

const char* outcomeKey(const core::ServerReply& reply) {
  if (reply.succeeded()) return "ReportedInappropriate";
  return reply.reason() == "already reported" ? "already_reported" : "ReportFailed";
}

}  // namespace

void Spam::popup(const Report& report) {
  constexpr double kNameSize = 26;
  app_.get<core::Analytics>().logEvent("spamPage");
  kinds_.remove();
  kinds_ = ui::Sheet(
      app_, {.motion = ui::Motion::fromBottom, .time = sceneTimer[1], .holdAutoPlay = true});
  const ui::PageView page = ui::newPageView(app_, {.group = kinds_.group(),
                                                   .title = core::tr(app_, "PleaseSelectProblems"),
                                                   .back = ui::BackStyle::cross,
                                                   .backAction = kinds_.closer()});
  const std::string name = core::textTruncate(app_, report.name, "...", W - 200, kNameSize);
  // The band is the page's heading: what is reported, and about whom.
  const Text about =
      page.content
          .newText({core::replaceAll(core::tr(app_, "ReportAbout"), "$username", name), kNameSize,
                    ui::kTextColor, true})
          .at(Anchor::centerLeft, {kMargin, kBand.center().y});
  ui::shrinkToWidth(W - 2 * kMargin, about);
  addReason(page.content, report);
  page.content.newRect({0, kReasonRow.bottom(), W, 1}, ui::kHairline);
}

void Spam::addReason(const Group& group, const Report& report) {
  const bool isSpace = report.type == "openspace" || report.type == "closespace";
  constexpr double kPressedTime = 300;
  const Group row = ui::newRect(app_, {.group = group, .frame = kReasonRow});
  // A touch darkens the row for a moment; a tap opens the text sheet.
  const Shape shade = row.newRect({0, 0, W, kReasonRow.height}, Color::grey(0, 40)).faded(0);
  row.onTouch([&app = app_, shade](const TouchEvent& touch) {
    if (touch.phase != TouchPhase::began) return false;
    shade.cancelTransitions();
    shade.setAlpha(1);
    app.timers().performWithDelay(shade.lifetime(), kPressedTime, [shade] { shade.setAlpha(0); });
    return false;
  });
  row.onTap([this, report] { openTextSheet(report); });
  const Group texts = row.newGroup();
  const Text title =
      texts.newText({core::tr(app_, isSpace ? "ReportInappropriate" : "ReportSpamAccount"), 30,
                     ui::kTextColor, true});
  TextOptions line{
      .text = core::tr(app_, isSpace ? "ReportInappropriate_2" : "IReportTheUserAccount"),
      .size = 24,
      .color = ui::kSubTextColor};
  if (app_.stage().measureText(line).width > kReasonLineWidth) {
    line.width = kReasonLineWidth;
    line.height = 80;
  }
  texts.newText(std::move(line)).at(Anchor::topLeft, {0, title.height() + 4});
  texts.place(Anchor::centerLeft, {20, kReasonRow.height / 2});
}

void Spam::openTextSheet(const Report& report) {
  const ui::Sheet sheet(app_, {.owner = kinds_.lifetime(),
                               .motion = ui::Motion::fromBottom,
                               .time = 200,
                               .distance = 1.5 * app_.H,
                               .onClose = [&app = app_] { app.stage().dismissKeyboard(); }});
  const ui::PageView page = ui::newPageView(app_, {.group = sheet.group(),
                                                   .title = core::tr(app_, "SpamContents"),
                                                   .back = ui::BackStyle::cross,
                                                   .backAction = sheet.closer()});
  page.content.newRect({0, page.body.y, W, kTextBox.height + 2 * kMargin});
  const Text counter = page.content.newText({.size = 24})
                           .at(Anchor::topRight, {W - kMargin, kTextBox.bottom() + 1.5 * kMargin});
  showLength(app_, counter, "");
  const TextField box =
      newTextBox(page.content, {.frame = kTextBox,
                                .placeholder = core::tr(app_, "ReportPlaceholder"),
                                .textColor = ui::kTextColor,
                                .listener = [&app = app_, counter](const TextFieldEvent& event) {
                                  showLength(app, counter, event.text);
                                }});
  box.setKeyboardFocus();

  const auto done = [this, report, sheet, box] {
    app_.stage().dismissKeyboard();
    const std::string message = box.text();
    if (!fits(message)) return;
    sheet.remove();
    kinds_.close();
    send(report, message);
  };
  ui::newNextButton(app_,
                    {.bar = page.titleBarGroup, .str = core::tr(app_, "Done"), .action = done});
}

void Spam::send(const Report& report, const std::string& message) {
  showStatus("Loading_3");
  app_.get<core::Vxnetwork>().networkRequest2(
      app_.lifetime(),
      {.url = "/spam/report.php",
       .fields = core::userFields(app_, {{"type", report.type.empty() ? "user" : report.type},
                                         {"type_id", report.typeId},
                                         {"spam_uid", report.spamUid},
                                         {"message", core::url_encode(message)}}),
       .listener = [this](const core::ServerReply& reply) { showStatus(outcomeKey(reply)); },
       .gaveUp = [this] { showStatus("ReportFailed"); }});
  app_.get<core::Vxanalysis>().session("against_rule_user");
}

void Spam::showStatus(std::string_view key) {
  if (!status_) {
    status_ = ui::Sheet(app_, {.backEntry = false});
    const Group box = status_.group().newGroup().at(app_.screen().center());
    const Image plate = box.newImage("Images/background/blackBg.png").at(Anchor::center, {});
    statusText_ = box.newText({.size = 32,
                               .color = kWhite,
                               .width = plate.width() - 2 * kMargin,
                               .align = Align::center})
                      .at(Anchor::center, {});
    app_.timers().performWithDelay(status_.lifetime(), kStatusTime, status_.closer());
  }
  statusText_.setText(core::tr(app_, key));
  statusText_.at(Anchor::center, {});
}

}  // namespace vx::users
