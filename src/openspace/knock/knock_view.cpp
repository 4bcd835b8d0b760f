#include "openspace/knock/knock_view.h"

#include "contracts/sharing.h"
#include "core/library.h"
#include "core/translations.h"
#include "openspace/room/popup_card.h"
#include "ui/btn.h"
#include "ui/palette.h"
#include "ui/response_popup.h"
#include "ui/text_field.h"
#include "ui/userimage.h"

namespace vx::openspace {
namespace {

constexpr double kTallScreen = 1136;
constexpr Size kTallCard{600, 880};
constexpr Size kShortCard{600, 760};
constexpr double kTitleRise = 56;  // of the title's centre, below the card's top
constexpr double kListInset = 100;
constexpr double kListWidth = 560;
constexpr double kTallList = 470;
constexpr double kShortList = 350;
constexpr double kMaskHeight = 380;  // of the mask's picture, which is scaled to the list

constexpr double kRowHeight = 100;
constexpr double kRowGap = 2;
constexpr double kRowInset = 16;
constexpr double kIconSize = 76;
constexpr double kNameWidth = 220;
constexpr double kNoFollowersTop = 110;
constexpr double kNoFollowersTopShort = 40;

constexpr double kFieldGap = 20;  // between the list and the message's frame
constexpr double kFieldHeight = 76;
constexpr double kCounterDrop = 120;  // of the counter's centre, below the list
constexpr double kButtonDrop = 210;   // of the knock button's centre

constexpr Size kKnockButton{160, 80};  // the stand-alone one

constexpr double kLift = 400;
constexpr double kLiftTime = 100;
constexpr Color kCounterRed{230, 0, 17};
constexpr Color kDimmed = Color::grey(0, 200);

const char* reasonKey(KnockEvent::Reason reason) {
  switch (reason) {
    case KnockEvent::Reason::not_selected:
      return "knock_NotSelected";
    case KnockEvent::Reason::over_the_limit:
      return "knock_OverTheLimit";
    case KnockEvent::Reason::messeage_is_null:
      return "knock_NoMessage";
    case KnockEvent::Reason::none:
      break;
  }
  return "Failed";
}

}  // namespace

KnockView::KnockView(App& app)
    : app_(app),
      message_(app.get<contracts::Sharing>().defaultComment("knock").value_or(
          core::tr(app, "knock_DefaultMessage"))) {}

void KnockView::init(Lifetime owner) {
  auto& module = app_.get<KnockModule>();
  module.addEventListener<KnockListEvent>(owner, [this](const KnockListEvent& event) {
    if (!isOpen() || event.phase != KnockListEvent::Phase::finished) return;
    event.noUser ? showNoContents() : showContents(event.data);
  });
  module.addEventListener<KnockEvent>(owner, [this](const KnockEvent& event) {
    if (isOpen()) modelReported(event);
  });
}

ui::RectButton KnockView::createBtn(const Group& parent, Point centre, Lifetime owner) {
  init(owner);
  return ui::newRect(app_, {.group = parent,
                            .str = core::tr(app_, "knock_Button"),
                            .frame = Rect::around(centre, kKnockButton),
                            .rounded = 24,
                            .color = ui::kGreen,
                            .fontSize = 24,
                            .fontColor = kWhite,
                            .action = [this, owner] {
                              if (isOpen() || !owner.alive()) return;
                              app_.get<KnockViewModule>().dispatchEvent(KnockShowEvent{});
                              createPopup(owner);
                            }});
}

void KnockView::createPopup(Lifetime owner) {
  if (isOpen()) return;
  const bool tall = app_.H >= kTallScreen;
  const Size size = tall ? kTallCard : kShortCard;
  sheet_ = ui::Sheet(app_, {.owner = std::move(owner),
                            .time = kCardGrowTime,
                            .filter = std::nullopt,
                            .onClose = [this] { closed(); }});
  // A touch on the dimmed page only puts the keyboard away.
  const Shape dim = sheet_.group().newRect(app_.screen(), kDimmed);
  dim.onTouch([this](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) dropKeyboard();
    return true;
  });
  dim.swallowInput();

  const double fit = size.height > app_.H ? (app_.H - SH) / size.height : 1;
  card_ = growCard(sheet_, tall ? "Images/knock/bg.png" : "Images/knock/bg_short.png",
                   app_.screen().center(),
                   {.time = kCardGrowTime,
                    .xScale = kCardSeedScale,
                    .yScale = kCardSeedScale,
                    .easing = Easing::inBack},
                   fit);
  const double top = -size.height / 2;
  card_.newText({.text = core::tr(app_, "knock_Title"), .size = 30, .bold = true})
      .at({0, top + kTitleRise});
  ui::newPushImage(app_, {.group = card_,
                          .image = "Images/knock/close.png",
                          .focus = Point(size.width / 2 - 44, top + 44),
                          .action = sheet_.closer()});

  const Rect listFrame(-kListWidth / 2, top + kListInset, kListWidth,
                       tall ? kTallList : kShortList);
  addList(card_, listFrame);
  addMessageField(card_, listFrame.bottom());
  ui::newPushImage(app_, {.group = card_,
                          .image = "Images/knock/knock.png",
                          .focus = Point(0, listFrame.bottom() + kButtonDrop),
                          .action = [this] { post(); }});
}

void KnockView::addList(const Group& card, const Rect& frame) {
  const Group masked = card.newGroup();
  masked.setMask("Images/Mask/knock_mask.png", frame.center(), frame.height / kMaskHeight);
  masked.newRect(frame, kWhite);
  list_ = ScrollView(masked, {.frame = frame, .listener = [this](const ScrollEvent& event) {
                                if (event.phase == ScrollEvent::Phase::endLimit) {
                                  app_.get<KnockViewModule>().dispatchEvent(KnockScrollEvent{});
                                }
                              }});
  listTop_ = frame.y;
}

void KnockView::addMessageField(const Group& card, double top) {
  const Rect frame(-kListWidth / 2, top + kFieldGap, kListWidth, kFieldHeight);
  ui::newFramedField(card, {.frame = frame,
                            .text = message_,
                            .placeholder = core::tr(app_, "knock_Message"),
                            .fontSize = 28,
                            .listener = [this](const TextFieldEvent& e) { messageChanged(e); }});
  const double y = top + kCounterDrop;
  limit_ = card.newText({.text = "/ " + std::to_string(kMessageLimit), .size = 24})
               .at(Anchor::centerRight, {frame.right(), y});
  counter_ = card.newText({.size = 24}).at(Anchor::centerRight, {limit_.bounds().x - 8, y});
  showCount(message_);
}

void KnockView::messageChanged(const TextFieldEvent& event) {
  using Phase = TextFieldEvent::Phase;
  showCount(event.text);
  if (event.phase == Phase::editing || event.phase == Phase::ended) message_ = event.text;
  if (event.phase == Phase::began && !raised_) lift(-kLift);
  if (event.phase == Phase::ended || event.phase == Phase::submitted) dropKeyboard();
}

void KnockView::showCount(const std::string& text) const {
  const int count = core::utf8len(text);
  const Color color = count > kMessageLimit ? kCounterRed : kBlack;
  const double right = counter_.bounds().right();
  counter_.setText(std::to_string(count));
  counter_.place(Anchor::centerRight, {right, counter_.bounds().center().y});
  counter_.setTextColor(color);
  limit_.setTextColor(color);
}

// The message's field stays above the keyboard. The list must not scroll meanwhile.
void KnockView::lift(double distance) {
  if (moving_ || !card_) return;
  moving_ = true;
  list_.setIsLocked(true);
  card_.transitionTo(
      {.time = kLiftTime, .y = distance, .delta = true, .onComplete = [this, distance] {
         moving_ = false;
         raised_ = distance < 0;
         list_.setIsLocked(false);
       }});
}

void KnockView::dropKeyboard() {
  app_.stage().dismissKeyboard();
  if (raised_) lift(kLift);
}

void KnockView::showContents(const std::vector<KnockCandidate>& list) {
  for (const KnockCandidate& candidate : list) {
    // A page can come twice when the list was pulled again before it arrived.
    if (listed_.insert(candidate.uid).second) addRow(candidate);
  }
}

void KnockView::addRow(const KnockCandidate& candidate) {
  const Group row = list_.content().newGroup().at({0, listY_}).named("knockRow");
  listY_ += kRowHeight + kRowGap;
  row.newRect({0, 0, kListWidth, kRowHeight}, kWhite);
  row.newRect({kRowInset, kRowHeight, kListWidth - 2 * kRowInset, kRowGap}, ui::kHairline);
  ui::newCircle(app_, {.group = row,
                       .image_url = candidate.userimage_url,
                       .position = {kRowInset, (kRowHeight - kIconSize) / 2},
                       .size = kIconSize});
  const double x = 2 * kRowInset + kIconSize;
  row.newText({.text = core::textTruncate(app_, candidate.username, "...", kNameWidth, 28),
               .size = 28,
               .color = ui::kTextColor,
               .bold = true})
      .at(Anchor::centerLeft, {x, 34});
  row.newText({.text = "@" + candidate.alias, .size = 24, .color = Color::grey(140)})
      .at(Anchor::centerLeft, {x, 70});

  const Point mark(kListWidth - 50, kRowHeight / 2);
  const Image off = row.newImage("Images/knock/checkOff.png").at(mark);
  const Image on = row.newImage("Images/knock/checkOn.png").at(mark).hidden();
  row.onTap([this, on, off, uid = candidate.uid] {
    const bool checked = !on.isVisible();
    on.setVisible(checked);
    off.setVisible(!checked);
    app_.get<KnockViewModule>().dispatchEvent(KnockSelectEvent{.id = uid, .on = checked});
  });
}

void KnockView::showNoContents() const {
  const double drop = app_.H < kTallScreen ? kNoFollowersTopShort : kNoFollowersTop;
  list_.content()
      .newImage("Images/knock/nofollower.jpg")
      .at(Anchor::topCenter, {kListWidth / 2, drop});
}

void KnockView::post() const {
  const int count = core::utf8len(message_);
  if (count > kMessageLimit) return void(ui::toast(app_, core::tr(app_, "knock_TooLong")));
  if (count == 0) return void(ui::toast(app_, core::tr(app_, "knock_Empty")));
  app_.get<KnockViewModule>().dispatchEvent(KnockSendEvent{.message = message_});
}

void KnockView::modelReported(const KnockEvent& event) {
  if (event.phase == KnockEvent::Phase::finished) {
    ui::toast(app_, core::tr(app_, "knock_Sent"));
    return close();
  }
  ui::toast(app_, core::tr(app_, reasonKey(event.reason)));
}

// Each opening lists the candidates afresh, all unchecked.
void KnockView::closed() {
  listY_ = 0;
  raised_ = moving_ = false;
  listed_.clear();
  app_.stage().dismissKeyboard();
  app_.get<KnockViewModule>().dispatchEvent(KnockCloseEvent{});
}

}  // namespace vx::openspace
