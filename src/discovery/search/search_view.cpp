#include "discovery/search/search_view.h"

#include "contracts/discovery.h"
#include "core/back_library.h"
#include "core/library.h"
#include "core/scene_library.h"
#include "core/translations.h"
#include "core/vxanalysis.h"
#include "discovery/search/user_cell_view.h"
#include "openspace/openspace_cache.h"
#include "openspace/room/room_scene.h"
#include "ui/btn.h"
#include "ui/loading.h"
#include "ui/palette.h"

namespace vx::discovery {
namespace {

constexpr double kHeader = ui::kTitleBarHeight;
constexpr double kShortcutHeight = 80;
constexpr double kResultHeight = 110;
constexpr double kCancelWidth = 150;
constexpr double kRowTextLeft = 100;
constexpr double kLoadingTop = 120;
constexpr double kLoadingBelowMiddle = 80;
constexpr double kZeroResultsSize = 40;
constexpr double kZeroResultsBelow = 300;

struct Shortcut {
  const char* key;
  const char* icon;
  const char* session;
  const char* scene;
};

constexpr Shortcut kShortcuts[] = {
    {"PopularAccounts", "Images/leftMenu/recUserIcon.png", "recommended_user",
     "leftMenu_lib.userSearchPage"},
    {"PopularSpace", "Images/leftMenu/rankingIcon.png", "population_space",
     "leftMenu_lib.rankingPage"},
    {"TrendTags", "Images/leftMenu/tagRegistIcon.png", "trend_tags", "leftMenu_lib.tagSignPage"},
};

// "2026-12-29 10:00:00" as "2026/12/29".
std::string dateCast(const std::string& date) {
  if (date.size() < 10) return date;
  return date.substr(0, 4) + "/" + date.substr(5, 2) + "/" + date.substr(8, 2);
}

}  // namespace

SearchView::SearchView(App& app, const Group& group)
    : app_(app), group_(group), users_(app), tags_(app), spaces_(app), pastSpaces_(app) {
  backdrop_ = group_.newRect({0, 0, W, app_.H}, ui::kBackground);
  content_ = group_.newGroup();
  const Group header = group_.newGroup();
  header.newRect({0, 0, W, kHeader}, ui::kGreen).swallowInput();
  const Rect box{20, SH + 16, W - 20 - kCancelWidth, 58};
  header.newRoundedRect(box, box.height / 2, kWhite);
  header.newImage("Images/icons/searchicongray.png").at({box.x + 34, box.center().y});
  field_ = newTextField(header, {.frame = {box.x + 64, box.y + 4, box.width - 84, box.height - 8},
                                 .text = app_.G.searchWord,
                                 .placeholder = core::tr(app_, "Search"),
                                 .fontSize = 28,
                                 .textColor = ui::kTextColor,
                                 .listener = [this](const TextFieldEvent& event) {
                                   using Phase = TextFieldEvent::Phase;
                                   if (event.phase == Phase::began) return;
                                   app_.G.searchWord = event.text;
                                   // The end of an edit may be told after a row's tap has
                                   // already searched for that very word.
                                   if (event.phase == Phase::editing || event.text != word_) {
                                     inputDataSet(event.text);
                                   }
                                   // The return key only leaves the word rows on show.
                                   if (event.phase == Phase::submitted) {
                                     app_.stage().dismissKeyboard();
                                   }
                                 }});
  ui::newText(app_, {.group = header,
                     .str = core::tr(app_, "Cancel"),
                     .position = {W - kCancelWidth / 2, box.center().y},
                     .fontSize = 26,
                     .bold = true,
                     .filter = Rect{W - kCancelWidth, 0, kCancelWidth, kHeader},
                     .action = [this] { cancel(); }});
  field_.setKeyboardFocus();

  // Only the answers of this screen's own lists count.
  const Lifetime owner = group_.lifetime();
  auto& runtime = app_.runtime();
  const auto own = [](const void* model, const void* mine) { return model == mine; };
  runtime.addEventListener<UsersFirstEvent>(owner, [=, this](const UsersFirstEvent& e) {
    if (own(e.model, &users_)) addUserRows(e.data), answered(e.data.size());
  });
  runtime.addEventListener<UsersMoreEvent>(owner, [=, this](const UsersMoreEvent& e) {
    if (own(e.model, &users_)) addUserRows(e.data), answered(e.data.size());
  });
  runtime.addEventListener<TagsFirstEvent>(owner, [=, this](const TagsFirstEvent& e) {
    if (own(e.model, &tags_)) addTagRows(e.data), answered(e.data.size());
  });
  runtime.addEventListener<TagsMoreEvent>(owner, [=, this](const TagsMoreEvent& e) {
    if (own(e.model, &tags_)) addTagRows(e.data), answered(e.data.size());
  });
  runtime.addEventListener<openspace::SpaceListFirstEvent>(
      owner, [=, this](const openspace::SpaceListFirstEvent& e) {
        if (own(e.model, &spaces_)) addSpaceRows(e.data, false), answered(e.data.size());
      });
  runtime.addEventListener<openspace::SpaceListMoreEvent>(
      owner, [=, this](const openspace::SpaceListMoreEvent& e) {
        if (own(e.model, &spaces_)) addSpaceRows(e.data, false), answered(e.data.size());
      });
  runtime.addEventListener<PastFirstEvent>(owner, [=, this](const PastFirstEvent& e) {
    if (own(e.model, &pastSpaces_)) addSpaceRows(e.data, true), answered(e.data.size());
  });
  runtime.addEventListener<PastMoreEvent>(owner, [=, this](const PastMoreEvent& e) {
    if (own(e.model, &pastSpaces_)) addSpaceRows(e.data, true), answered(e.data.size());
  });
  // A request that the frame gave up on is no longer out, though no answer comes.
  const auto gaveUp = [this] { requestEnded(); };
  users_.gaveUp.set(owner, gaveUp);
  tags_.gaveUp.set(owner, gaveUp);
  spaces_.firstGaveUp.set(owner, gaveUp);
  spaces_.moreGaveUp.set(owner, gaveUp);
  pastSpaces_.firstGaveUp.set(owner, gaveUp);
  pastSpaces_.moreGaveUp.set(owner, gaveUp);
}

void SearchView::cancel() {
  app_.G.target_uid.clear();
  app_.stage().dismissKeyboard();
  app_.G.searchWord.clear();
  app_.get<core::BackLibrary>().action();
}

void SearchView::refreshList() {
  results_.removeSelf();
  results_ = {};
  content_.removeChildren();
  zeroResults_ = {};
  endLoading();
  hasResults_ = false;
  nextRow_ = kHeader;
  answers_ = 0;
  users_.init();
  tags_.init();
  spaces_.init();
  pastSpaces_.init();
}

void SearchView::addRow(double height, const std::function<void(const Group&)>& draw,
                        Action action) {
  const Group parent = results_ ? results_.content() : content_;
  const Group row = parent.newContainer({0, 0, W, height}).at({0, nextRow_});
  ui::newRect(app_, {.group = row,
                     .frame = {0, 0, W, height},
                     .pushedColor = ui::kPaleGreen,
                     .action = std::move(action)});
  row.newRect({0, height - 2, W, 2}, ui::kBackground);
  draw(row);
  nextRow_ += height;
}

void SearchView::defaultSet() {
  word_.clear();
  refreshList();
  content_.newRect({0, kHeader, W, app_.H - kHeader}, ui::kBackground).swallowInput();
  for (const Shortcut& shortcut : kShortcuts) {
    addRow(
        kShortcutHeight,
        [&](const Group& row) {
          row.newImage(shortcut.icon).at({50, kShortcutHeight / 2});
          row.newText({core::tr(app_, shortcut.key), 30, ui::kTextColor})
              .at(Anchor::centerLeft, {kRowTextLeft, kShortcutHeight / 2});
        },
        [this, shortcut] {
          app_.get<core::Vxanalysis>().session(shortcut.session);
          app_.stage().dismissKeyboard();
          app_.get<core::SceneLibrary>().gotoScene(shortcut.scene, {}, Effect::fromRight,
                                                   sceneTimer[0]);
        });
  }
}

void SearchView::inputDataSet(const std::string& word) {
  word_ = word;
  if (word.empty()) return defaultSet();
  refreshList();
  hasResults_ = true;  // no zero-results message over the word rows
  content_.newRect({0, kHeader, W, app_.H - kHeader}, ui::kBackground)
      .onTouch([this](const TouchEvent&) {
        app_.stage().dismissKeyboard();
        return true;
      });
  const std::string quoted = "「" + word + "」";
  struct WordRow {
    std::string text;
    const char* icon;
    SearchStep step;
    int expected;
  };
  const WordRow rows[] = {
      {core::replaceAll(core::tr(app_, "SearchFor"), "$title", word),
       "Images/icons/searchicon.png",
       {word, word, word, word},
       4},
      {core::tr(app_, "Search_Spaces") + quoted,
       "Images/icon/searchSpaceIcon.png",
       {.space = word},
       1},
      {core::tr(app_, "Search_PastSpaces") + quoted,
       "Images/icon/searchSpaceIcon.png",
       {.pastSpace = word},
       1},
      {core::tr(app_, "Search_People") + quoted,
       "Images/leftMenu/searchUserIcon.png",
       {.user = word},
       1},
      {core::tr(app_, "Search_Tags") + quoted, "Images/icon/commentTagIcon.png", {.tag = word}, 1},
  };
  bool first = true;
  for (const WordRow& row : rows) {
    const bool all = std::exchange(first, false);
    addRow(
        kShortcutHeight,
        [&](const Group& group) {
          const double room = W - kRowTextLeft - (all ? 100 : 40);
          group
              .newText({core::textTruncate(app_, row.text, "...", room, 28, all), 28,
                        ui::kTextColor, all})
              .at(Anchor::centerLeft, {all ? 40.0 : kRowTextLeft, kShortcutHeight / 2});
          group.newImage(row.icon).at({all ? W - 50 : 50, kShortcutHeight / 2});
        },
        [this, step = row.step, expected = row.expected] {
          expected_ = expected;
          step_ = step;
          searchSet(step_);
        });
  }
}

void SearchView::searchSet(const SearchStep& step) {
  app_.stage().dismissKeyboard();
  if (!results_) {
    refreshList();
    results_ = ScrollView(
        group_, {.frame = {0, 0, W, app_.H}, .listener = [this](const ScrollEvent& event) {
                   if (event.phase == ScrollEvent::Phase::endLimit) {
                     searchSet(step_);
                   }
                 }});
    results_.toBack();
    backdrop_.toBack();
  }
  // A kind whose list has no further page sends nothing, and waits for no answer.
  int sent = 0;
  const auto ask = [&](auto& model, const std::optional<std::string>& word) {
    if (!word || word->empty()) return;
    model.setSearchWord(*word);
    if (!hasResults_) {
      model.first();
    } else if constexpr (requires { model.hasMore(); }) {
      if (!model.hasMore()) return;
      model.more();
    } else {
      if (!model.hasNextPage()) return;
      model.more();
    }
    ++sent;
  };
  ask(users_, step.user);
  ask(tags_, step.tag);
  ask(spaces_, step.space);
  ask(pastSpaces_, step.pastSpace);
  if (sent == 0) return;
  outstanding_ += sent;
  if (!loading_) {
    loading_ = ui::loadingModal(app_, {.group = group_,
                                       .frame = Rect{0, kLoadingTop, W, app_.H - kLoadingTop},
                                       .centre = Point{W / 2, app_.H / 2 + kLoadingBelowMiddle},
                                       .owner = group_.lifetime()});
  }
}

void SearchView::endLoading() {
  outstanding_ = 0;
  loading_.removeSelf();
  loading_ = {};
}

void SearchView::requestEnded() {
  if (outstanding_ > 0 && --outstanding_ == 0) endLoading();
}

void SearchView::answered(std::size_t records) {
  requestEnded();
  if (records > 0) {
    hasResults_ = true;
    zeroResults_.removeSelf();
  }
  ++answers_;
  if (answers_ == expected_ && !hasResults_ && !zeroResults_) {
    zeroResults_ = (results_ ? results_.content() : content_).newGroup();
    const Point middle{W / 2, app_.H / 2};
    zeroResults_.newImage("Images/image/nothingInfo.png").at(Anchor::center, middle);
    zeroResults_
        .newText({.text = core::tr(app_, "YourSearchReturnedZeroResults"),
                  .size = kZeroResultsSize,
                  .color = ui::kSubTextColor,
                  .width = W - 40,
                  .align = Align::center})
        .at(Anchor::center, middle + Point{0, kZeroResultsBelow});
  }
}

void SearchView::addUserRows(const std::vector<UserCellRecord>& users) {
  if (!results_) return;
  for (const UserCellRecord& user : users) {
    nextRow_ += showUserCell(app_, results_.content(), nextRow_, user);
  }
}

void SearchView::addTagRows(const std::vector<TagRecord>& tags) {
  if (!results_) return;
  for (const TagRecord& tag : tags) {
    addRow(
        kResultHeight,
        [&](const Group& row) {
          row.newImage("Images/icon/commentTagIcon.png").at({50, kResultHeight / 2});
          row.newText({core::textTruncate(app_, tag.tag, "...", W - kRowTextLeft - 40, 36), 36,
                       ui::kTextColor})
              .at(Anchor::centerLeft, {kRowTextLeft, kResultHeight / 2});
        },
        [this, name = tag.tag] { app_.get<contracts::Discovery>().openTagTimeline(name); });
  }
}

void SearchView::addSpaceRows(const std::vector<openspace::OpenSpaceRecord>& spaces, bool past) {
  if (!results_) return;
  for (const openspace::OpenSpaceRecord& space : spaces) {
    addRow(
        kResultHeight,
        [&](const Group& row) {
          row.newImage("Images/icon/searchSpaceIcon.png").at({50, kResultHeight / 2});
          row.newText({core::textTruncate(app_, space.title, "...", W - kRowTextLeft - 40, 30), 30,
                       ui::kTextColor, true})
              .at(Anchor::bottomLeft, {kRowTextLeft, kResultHeight / 2 + 4});
          row.newText({core::tr(app_, "Date") + " " + dateCast(space.create_date), 24,
                       ui::kSubTextColor})
              .at(Anchor::topLeft, {kRowTextLeft, kResultHeight / 2 + 10});
        },
        [this, space, past] {
          auto& cache = app_.get<openspace::OpenspaceCache>();
          app_.G.openspace_id = space.sid;
          openspace::OpenSpaceRecord record = space;
          record.favorite_count = 0;
          cache.data[space.sid] = record;
          openspace::enterRoom(app_, {.sid = space.sid, .pastSpace = past}, Effect::fromRight,
                               sceneTimer[0]);
        });
  }
}

}  // namespace vx::discovery
