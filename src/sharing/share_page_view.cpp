#include "sharing/share_page_view.h"

#include "core/translations.h"
#include "core/vxanalysis.h"
#include "sharing/share_model.h"
#include "sharing/share_page_model.h"
#include "sharing/share_text.h"
#include "ui/resource_maneger.h"

namespace vx::sharing {
namespace {

constexpr Rect kCard{kSideMargin, kSideMargin, W - 2 * kSideMargin, 250};

void recordShare(App& app, bool line) {
  const char* event = nullptr;
  if (app.G.nowPage == "firstEdit") event = line ? "A19" : "A015";
  if (app.G.nowPage == "invitePage") event = line ? "C0205" : "C0203";
  if (event) app.get<core::Vxanalysis>().event({.name = event, .status1 = app.deviceID});
}

}  // namespace

SharePageView::SharePageView(App& app, const Group& group, SharePageOptions options)
    : app_(app),
      options_(std::move(options)),
      underArea_(group.newGroup()),
      card_(app, underArea_, kCard, [this] { edit(); }) {
  setText(app.get<ShareModel>().createDefaultCommet({.type = options_.type}).value_or(""));
  const double y = kCard.bottom() + 80;
  newTwitterButton(app, {.group = underArea_, .y = y, .post = [this] { share(false); }});
  newDivider(app, underArea_, y + 96, "Or_2");
  newLineButton(app, underArea_, y + 192, [this] { share(true); });
  app.get<SharePageModel>().getSharePageData(
      group.lifetime(), options_.type,
      [this, group](const std::string& layout) { showBanner(group, layout); });
}

void SharePageView::showBanner(const Group& group, const std::string& layout) const {
  const Group banner = group.newGroup();
  banner.toBack();
  app_.get<ui::ResourceManeger>().embed(banner, layout, [banner, underArea = underArea_] {
    underArea.transitionTo({.time = 100, .y = banner.height()});
  });
}

void SharePageView::setText(const std::string& text) {
  text_ = text;
  card_.show(text);
}

void SharePageView::edit() {
  openTextPage(app_, {.owner = underArea_.lifetime(),
                      .text = text_,
                      .onDone = [this](const std::string& text) { setText(text); }});
}

void SharePageView::share(bool line) {
  auto& model = app_.get<ShareModel>();
  // Only a template can be too long here: the editor lets no such text out.
  if (!fitsLimit(text_)) {
    return model.announce({.text = core::tr(app_, "NumberOfCharactersIsOver")});
  }
  model.post({.type = options_.type, .comment = text_, .twitter = !line, .line = line});
  app_.get<SharePageModel>().postedShare(options_.type);
  recordShare(app_, line);
  if (!line && options_.shareEndAction) options_.shareEndAction();
}

}  // namespace vx::sharing
