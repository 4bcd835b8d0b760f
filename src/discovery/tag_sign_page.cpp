#include "discovery/tag_sign_page.h"

#include "account/tutorial.h"
#include "contracts/postcells.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "core/services.h"
#include "core/translations.h"
#include "core/vxnetwork.h"
#include "discovery/tag_model.h"
#include "ui/btn.h"
#include "ui/empty_state.h"
#include "ui/loading.h"
#include "ui/page_view.h"

namespace vx::discovery {
namespace {

constexpr double kBandTop = ui::kTitleBarHeight;
constexpr double kBandHeight = 100;
constexpr double kListTop = kBandTop + kBandHeight;
constexpr double kLoadingTop = 120;
constexpr double kGap = 11;
constexpr double kCategoryHeight = 50;
constexpr double kChipHeight = 53;
constexpr double kChipLeft = 55;
constexpr double kSearchSize = 28;

// The bottom of a grid of chips, four to a row, whose first row starts at `top`.
double gridBottom(std::size_t count, double top) {
  if (count == 0) return top;
  return top + static_cast<double>((count - 1) / 4) * kChipRowStep + kChipHeight;
}

std::vector<std::string> textsOf(const Json& list) {
  std::vector<std::string> texts;
  for (const Json& item : list.items()) {
    if (auto text = item.text(); text && !text->empty()) texts.push_back(*text);
  }
  return texts;
}

}  // namespace

void TagSignPage::createScene(const Json& /*params*/) {
  app_.get<core::SceneLibrary>().saveScene({kTagSignPage});
  const ui::PageView page = ui::newPageView(app_, {.group = view(),
                                                   .title = core::tr(app_, "TrendTags"),
                                                   .icon = "Images/leftMenu/tagRegistIcon.png",
                                                   .titleSize = 40,
                                                   .background = kWhite});
  const Group band = page.content.newGroup();
  band.newRect({0, kBandTop, W, kBandHeight}, ui::kBackground).swallowInput();
  const Rect box{20, kBandTop + 20, 520, kBandHeight - 40};
  band.newRoundedRect(box, box.height / 2, kWhite);
  band.newImage("Images/icons/searchicongray.png").at({box.x + 32, box.center().y});
  const double lower = app_.osAndroid() ? 5 : 0;
  field_ =
      newTextField(band, {.frame = {box.x + 60, box.y + 4 + lower, box.width - 76, box.height - 8},
                          .fontSize = 28,
                          .textColor = ui::kTextColor,
                          .listener = [this](const TextFieldEvent& event) {
                            word_ = event.text;
                            if (event.phase == TextFieldEvent::Phase::submitted) {
                              app_.stage().dismissKeyboard();
                              load(word_);
                            }
                          }});
  // The word takes a smaller size where it would not fit beside the box, as in English.
  const std::string search = core::tr(app_, "Search");
  const double room = W - box.right() - 16;
  const double width = app_.stage().measureText({search, kSearchSize, kBlack, true}).width;
  ui::newText(app_, {.group = band,
                     .str = search,
                     .position = {(box.right() + W) / 2, box.center().y},
                     .fontSize = width > room ? kSearchSize * room / width : kSearchSize,
                     .fontColor = ui::kDarkGreen,
                     .bold = true,
                     .filter = Rect{box.right(), kBandTop, W - box.right(), kBandHeight},
                     .action = [this] {
                       app_.stage().dismissKeyboard();
                       load(word_);
                     }});
  list_ =
      ScrollView(page.content, {.frame = {0, kListTop, W, app_.H - kListTop}, .endPadding = 40});
  load("");
  app_.get<core::BackLibrary>().save(lifetime(), [this] {
    field_.removeSelf();
    app_.get<core::SceneLibrary>().goScene();
  });
}

void TagSignPage::enterScene(const Json& /*params*/) {
  app_.get<core::Analytics>().logEvent("tagTrendPage");
  app_.get<contracts::Postcells>().playStop();
  app_.get<account::Tutorial>().tag();
}

void TagSignPage::exitScene() {
  app_.get<contracts::Postcells>().playStop();
  app_.stage().dismissKeyboard();
}

// Only the latest load is laid out, whichever answer comes last.
void TagSignPage::load(const std::string& word) {
  loads_.renew();
  loading_.removeSelf();
  loading_ = ui::loadingModal(
      app_,
      {.group = view(), .frame = Rect{0, kLoadingTop, W, app_.H - kLoadingTop}, .owner = loads_});
  const bool recommended = word.empty();
  core::Fields fields = core::userFields(app_);
  if (!recommended) fields.push_back({"word", core::url_encode(word)});
  app_.get<core::Vxnetwork>().networkRequest2(
      loads_, {.url = recommended ? "/messagetag/recommend.php" : "/messagetag/tag_search.php",
               .fields = std::move(fields),
               .listener =
                   [this, recommended](const core::ServerReply& reply) {
                     loading_.removeSelf();
                     chips_.removeSelf();
                     chips_ = list_.content().newGroup();
                     list_.scrollToStart();
                     recommended ? showCategories(reply.json) : showFound(reply.json);
                   },
               .gaveUp = [this] { loading_.removeSelf(); }});
}

void TagSignPage::showCategories(const Json& reply) {
  double y = kGap;
  for (const Json& category : reply.items()) {
    const Color color = readColor(category["color"]).value_or(ui::kGreen);
    chips_.newRect({30, y, W - 60, kCategoryHeight}, color);
    chips_.newText({category["title"].textOr(), 30, kWhite, true})
        .at(Anchor::centerLeft, {50, y + kCategoryHeight / 2});
    const std::vector<std::string> tags = textsOf(category["data"]);
    const double top = y + kCategoryHeight + kGap;
    app_.get<TagModel>().tagGrid(
        tags, {.group = chips_, .position = {kChipLeft, top}, .action = [this](const std::string&) {
                 app_.stage().dismissKeyboard();
               }});
    y = tags.empty() ? y + kCategoryHeight + kGap : gridBottom(tags.size(), top) + kGap;
  }
  if (reply.size() == 0) showEmpty();
}

void TagSignPage::showFound(const Json& reply) {
  std::vector<std::string> tags;
  for (const Json& item : reply["tags"].items()) {
    if (auto tag = item["tag"].text(); tag && !tag->empty()) tags.push_back(*tag);
  }
  app_.get<TagModel>().tagGrid(
      tags, {.group = chips_, .position = {kChipLeft, kGap}, .action = [this](const std::string&) {
               app_.stage().dismissKeyboard();
             }});
  if (tags.empty()) showEmpty();
}

// In the middle of the page, in the list's own coordinates.
void TagSignPage::showEmpty() {
  const Point middle{W / 2, app_.H / 2 - kListTop};
  chips_.newImage("Images/image/nothingInfo.png").at(middle);
  chips_.newText({core::tr(app_, "YourSearchReturnedZeroResults_2"), 40, ui::kSubTextColor})
      .at(Anchor::center, middle + Point{0, 300});
}

}  // namespace vx::discovery
