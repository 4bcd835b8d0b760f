// A list of spaces that is read from the server page by page, and holds each `sid` once. Replies
// take effect in the order in which they arrive.
#pragma once

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "contracts/app.h"
#include "core/session.h"
#include "core/vxnetwork.h"

namespace vx::openspace {

template <class Record>
class ListPager {
 public:
  using Records = std::vector<Record>;
  enum class Mode { first, more, update };

  explicit ListPager(App& app) : app_(app) {
    app.get<core::Session>().logoutActions.add(scope_, [this] {
      init();
      updateRequired = false;
    });
  }
  virtual ~ListPager() = default;

  // Forgets the list, the search word, the next page and the requests that are out.
  void init() {
    requests_.renew();
    clear();
    searchWord_.reset();
    nextPage_.reset();
  }
  void setSearchWord(std::string word) { searchWord_ = std::move(word); }

  virtual void first() { request({}, Mode::first, "login"); }
  // Nothing without a next page.
  void more() {
    if (nextPage_) request({}, Mode::more, "new");
  }
  bool hasNextPage() const { return nextPage_.has_value(); }
  // Asks again for what is listed, and leaves the list as it is.
  void update() { request({}, Mode::update); }

  // Sends one request of `mode`: "more" asks for the next page, "update" for what is listed. A
  // sort other than "login", "new", "talk" and "listen" is not sent. `listener` gets the reply
  // before it is taken into the list.
  void request(std::function<void(const core::ServerReply&)> listener, Mode mode,
               std::optional<std::string> sort = std::nullopt) {
    core::Fields fields = core::userFields(app_);
    if (mode == Mode::more && nextPage_) fields.push_back({"page", nextPage_});
    static constexpr std::array kSorts{"login", "new", "talk", "listen"};
    if (sort && std::ranges::count(kSorts, *sort) > 0) fields.push_back({"sort", *sort});
    const auto answered = [this, mode,
                           listener = std::move(listener)](const core::ServerReply& reply) {
      if (listener) listener(reply);
      Records records;
      for (const Json& item : reply["spaces"].items()) {
        if (auto record = Record::read(item); record && record->sid) records.push_back(*record);
      }
      receive(mode, reply.json, std::move(records));
    };
    const auto gaveUp = [this, mode] {
      if (mode == Mode::first) firstGaveUp();
      if (mode == Mode::more) moreGaveUp();
    };
    send(requests_, mode, {.fields = std::move(fields), .listener = answered, .gaveUp = gaveUp});
  }

  Hook<const Records&> firstResponse;   // the whole list
  Hook<const Records&> moreResponse;    // those that are new, if any
  Hook<const Records&> updateResponse;  // those of the reply
  Hook<> firstGaveUp;
  Hook<> moreGaveUp;

  // Set on the app's own pager when its list is known to have changed. From then on home reloads
  // the list at every entry.
  bool updateRequired = false;

 protected:
  // Gives the request its address and adds its own fields to the paging ones, then sends it.
  virtual void send(Lifetime owner, Mode mode, core::Request request) = 0;
  // Passes the reply's records to take(), and keeps `nextPage_`.
  virtual void receive(Mode mode, const Json& reply, Records records) = 0;

  void clear() {
    list_.clear();
    seen_.clear();
  }

  // Lists the records and runs the mode's hook. Answers what the hook was given.
  Records take(Mode mode, Records records) {
    if (mode == Mode::update) {
      updateResponse(records);
      return records;
    }
    std::erase_if(records,
                  [this](const Record& record) { return !seen_.insert(record.sid).second; });
    list_.insert(list_.end(), records.begin(), records.end());
    if (mode == Mode::first) records = list_;
    (mode == Mode::first ? firstResponse : moreResponse)(records);
    return records;
  }

  // Page 0 marks the end, unless the list keeps asking for it.
  void setNextPage(const Json& page, bool zeroEnds = true) {
    nextPage_ = page.integer();
    if (zeroEnds && nextPage_ <= 0) nextPage_.reset();
  }

  App& app_;
  Records list_;
  std::optional<std::string> searchWord_;

 private:
  std::set<SpaceId> seen_;
  std::optional<std::int64_t> nextPage_;
  Scope scope_;
  Scope requests_;
};

}  // namespace vx::openspace
