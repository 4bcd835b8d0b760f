// The flip book that the user is composing, posted page by page under an id that the app makes,
// and the pages of someone's flip book that the user dubs.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/app.h"
#include "contracts/post_record.h"

namespace vx::recording {

using MangaPages = std::vector<MangaPageRecord>;

// The pages composed so far, or those of a post that is being dubbed.
struct MangaGetDataEvent {
  static constexpr auto name = "manga_model-getData";
  std::shared_ptr<MangaPages> data;
};

// The page that the dubbing screen shows as its parent.
struct MangaSetDataEvent {
  static constexpr auto name = "manga_model-setData";
  std::string picUrl;  // the picked picture, in the temporary folder, unless an address
  std::string baseVoice;
  std::vector<std::string> additional_data;
};

// The server has taken a page or the closing post.
struct MangaPostEvent {
  static constexpr auto name = "manga_model-postManga";
  std::string share_url;
  PostId mid;
  std::optional<int> next_sort;
};

// What one page post or the closing post carries besides the manga's own fields.
struct MangaPostOption {
  std::optional<std::string> voice;
  std::optional<std::string> image;
  std::optional<double> duration;
  std::optional<PostId> parent_id;
  std::optional<std::string> tags;
  std::optional<std::string> comment;
};

class MangaModel;

class PendingManga : public std::enable_shared_from_this<PendingManga> {
 public:
  enum class State { prepare, complete };

  PendingManga(App& app, std::string uuid) : app_(app), uuid_(std::move(uuid)) {}

  int setSort(int n);
  const std::string& getMid() const { return uuid_; }
  State state() const { return state_; }
  void complete() { state_ = State::complete; }
  // Sends the page at the model's page number, or the closing post once completed. `onPosted`
  // runs when the server has taken it, after the event.
  void post(const MangaPostOption& option,
            std::function<void(const MangaPostEvent&)> onPosted = {}) const;

 private:
  App& app_;
  std::string uuid_;
  State state_ = State::prepare;
};

class MangaModel : public EventDispatcher {
 public:
  explicit MangaModel(App& app);

  // The stored pending manga, or else a new one. A pending manga and the pages that the server
  // has taken from it outlive the app, until it is published or left.
  std::shared_ptr<PendingManga> newManga();
  const std::shared_ptr<PendingManga>& pending() const { return self_; }
  // Stores the one that newManga() returned last.
  void inherit() { self_ = latest_; }
  bool hasPending() const { return self_ != nullptr; }
  // After the closing post is sent. The stored record stays until the server has published it.
  void forget() { self_.reset(); }
  // Forgets the pending manga and its pages; the pages of dubbed posts stay.
  void init();
  void getData() { dispatchEvent(MangaGetDataEvent{data_}); }
  void setData(std::string picUrl = {}, std::string baseVoice = {},
               std::vector<std::string> additional_data = {});
  // Turns a flip book post into the list of its pages, announced by MangaGetDataEvent.
  void getComment(PostId mid);

  int sort() const { return sort_; }
  const std::shared_ptr<MangaPages>& data() const { return data_; }
  // The page of this number, if there is one.
  MangaPageRecord* page(int number) const;
  // Puts the page in its place, making room for it when the list is shorter.
  void putPage(MangaPageRecord page);

  // The page that the dubbing scene takes up next, in place of the picture just picked.
  std::optional<MangaPageRecord> retake;

 private:
  friend class PendingManga;

  std::string newId() const;
  // Notes the page in the user's folder, so that a later run goes on with the same manga.
  void pageTaken(const PendingManga& manga, MangaPageRecord page);
  void restore();
  void erase();
  void published(const std::string& mid);

  App& app_;
  std::shared_ptr<MangaPages> data_ = std::make_shared<MangaPages>();
  std::map<PostId, std::shared_ptr<MangaPages>> cashe_data_;
  int sort_ = 1;
  std::shared_ptr<PendingManga> self_;
  std::shared_ptr<PendingManga> latest_;
  MangaPages taken_;  // the pages of the stored manga that the server has taken
  Scope waiting_;
};

}  // namespace vx::recording
