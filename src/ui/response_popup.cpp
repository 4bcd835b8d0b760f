#include "ui/response_popup.h"

#include <algorithm>
#include <utility>

#include "core/downloads.h"
#include "core/library.h"
#include "core/session.h"
#include "core/translations.h"
#include "ui/palette.h"
#include "ui/screen_helpers.h"

namespace vx::ui {
namespace {

constexpr double kFadeTime = 200;
constexpr double kPadding = 40;
constexpr double kTextWidth = W - 4 * kPadding;
constexpr double kSmallestWidth = 300;
constexpr Size kPictureRoom{220, 96};
constexpr int kLongestText = 200;

struct FixedToast {
  Toast type;
  const char* key;
  const char* icon = nullptr;
  const char* secondKey = nullptr;
};

constexpr FixedToast kFixedToasts[] = {
    {Toast::favorited, "res_Favorited", "resGoodIcon"},
    {Toast::replied, "res_Replied", "resComment"},
    {Toast::notificationsOn, "res_NotificationsOn", "resPushIcon"},
    {Toast::tagAttached, "res_TagWasAttached", "resTag"},
    {Toast::spaceFavorited, "res_Favorited_2", "resGoodIcon"},
    {Toast::followed, "res_Followed", "resFollow"},
    {Toast::microphoneUpdated, "res_MicrophoneWasUpdated", "resMic"},
    {Toast::gotPresent, "res_YouGotPresent", "resPresent"},
    {Toast::revoiced, "res_Revoiced", "resRevoice"},
    {Toast::blocked, "res_Blocked", "resBlock"},
    {Toast::unblocked, "res_Unblocked", "errorIcon2"},
    {Toast::twitterDisconnected, "CooperationOfSNSWasCanceled", "resTwitter"},
    {Toast::facebookDisconnected, "CooperationOfSNSWasCanceled", "resFacebook"},
    {Toast::sharedTwitter, "res_Shared", "resTwitter"},
    {Toast::sharedFacebook, "res_Shared", "resFacebook"},
    {Toast::sharedBoth, "res_Shared", "resBothNetworks"},
    {Toast::pageNotFound, "res_PageNotFound"},
    {Toast::failedToPost, "FailedToPost"},
    {Toast::postedToGroup, "res_PostedToGroup"},
    {Toast::backgroundChanged, "res_BackgroundWasChanged"},
    {Toast::groupCreated, "res_NewGroupWasCreated", nullptr, "res_NewGroupWasCreated_2"},
    {Toast::alreadyGot, "AlreadyGet"},
    {Toast::tooManyMembers, "TooMuchMembers"},
    {Toast::invited, "res_Invited2"},
};

void fillInFixedTexts(App& app, ToastOptions& options) {
  const auto fixed = std::ranges::find(kFixedToasts, options.type, &FixedToast::type);
  if (fixed == std::end(kFixedToasts)) return;
  options.text = core::tr(app, fixed->key);
  if (fixed->secondKey) options.subText = core::tr(app, fixed->secondKey);
  if (fixed->icon) options.image = std::string("Images/icon/") + fixed->icon + ".png";
}

// Stacks the picture and the lines downwards from the origin, and answers their size.
Size addContents(App& app, const Group& contents, const ToastOptions& options) {
  Size size;
  if (!options.image.empty()) {
    const Point center{0, kPictureRoom.height / 2};
    const auto fit = [center](const Image& image) {
      scaleToFit(kPictureRoom, image.at(Anchor::center, center));
    };

    core::newImage(app, {.group = contents, .image = options.image, .onComplete = fit});
    size.height = kPictureRoom.height + 16;
  }
  const double headingSize = options.tSize > 0 ? options.tSize : options.size;
  const std::pair<const std::string*, double> lines[] = {{&options.tText, headingSize},
                                                         {&options.text, options.size},
                                                         {&options.subText, options.size},
                                                         {&options.bText, options.size}};
  for (const auto& [line, lineSize] : lines) {
    if (line->empty()) continue;
    TextOptions look{.text = core::utf8Prefix(*line, kLongestText),
                     .size = lineSize,
                     .color = kWhite,
                     .bold = true,
                     .align = Align::center};
    // A line that is only a little too long reads better smaller than broken.
    if (app.stage().measureText(look).width > kTextWidth * 1.25) look.width = kTextWidth;
    const Text text = contents.newText(look).at(Anchor::topCenter, {0, size.height});
    shrinkToWidth(kTextWidth, text);
    size = {std::max(size.width, text.bounds().width), text.bounds().bottom()};
  }
  return size;
}

// The toast on screen. A new one takes its place at once, so that two texts never show through
// each other; the one replaced still runs its action.
struct ShownToast {
  Group root;
  Action finish;

  void replace() {
    if (!root) return;
    const Action ended = std::exchange(finish, nullptr);
    if (ended) ended();
  }
};

}  // namespace

Group responsePopup(App& app, ToastOptions options) {
  ShownToast& shown = app.get<ShownToast>();
  shown.replace();
  fillInFixedTexts(app, options);
  const Lifetime session = app.get<core::Session>().lifetime();
  const Group root = app.stage().newGroup().named("toast");
  removeWith(session, root);
  createBlackFilter(root, app.screen(), kClear);

  const Group box = root.newGroup().at(options.position.value_or(app.screen().center())).faded(0);
  box.lifetime().onEnd([root] { root.removeSelf(); });
  const Group contents = box.newGroup();
  const Size size = addContents(app, contents, options);
  contents.setY(-size.height / 2);
  const Size frame{std::max(kSmallestWidth, size.width + 2 * kPadding), size.height + 2 * kPadding};
  const Shape face = box.newRoundedRect(Rect::around({}, frame), 28, kToastColor);
  face.toBack();
  face.swallowInput();

  const auto finish = [root, owner = options.owner.value_or(session), action = options.action] {
    root.removeSelf();
    if (owner && action) action();
  };
  shown = {root, finish};
  box.transitionTo({.time = kFadeTime, .alpha = 1});
  app.timers().performWithDelay(root.lifetime(), kFadeTime + options.duration, [box, root, &shown] {
    box.transitionTo({.time = kFadeTime, .alpha = 0, .onComplete = [&shown, root] {
                        if (shown.root == root) shown.replace();
                      }});
  });
  return box;
}

}  // namespace vx::ui
