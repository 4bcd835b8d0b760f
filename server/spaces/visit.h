// One user's stay in one space: their presence, and which posts their polls have been sent.
//
// The app polls without a cursor and never says that a reply arrived. It drops posts that it knows,
// so every post goes out in two replies in a row, and one lost reply leaves no gap.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/spaces/spaces.h"

namespace server {

// How long a user stays present after a poll, in seconds.
inline constexpr Time kPresenceTimeout = 15;

class Visit {
 public:
  using Ticket = std::int64_t;

  Visit(const World& world, Id sid, Id uid) : world_(world), sid_(sid), uid_(uid) {}

  // The app has the posts up to now and is about to poll.
  void begin();
  // Makes the user present until that time.
  void stayUntil(Time time);
  void setStatus(const std::string& status);
  void leave();
  bool isPresent() const;

  // Makes the user present and retires their earlier polls. A poll that was overtaken by its own
  // visit's "leave" gets no ticket.
  std::optional<Ticket> startPoll();
  bool isCurrent(Ticket ticket) const;

  // `room` is any text that changes when the room looks different.
  bool hasNews(const std::string& room) const;
  // Notes that the room and all its posts are being sent; returns the id after which to send them.
  Id deliver(const std::string& room);

 private:
  void ensureRow();

  const World& world_;
  Id sid_;
  Id uid_;
};

// The presence records of the users in the space, in the order they came. A group also lists, last,
// the members who have been there, as "leave".
Json presenceJson(const Call& call, const Space& space);

}  // namespace server
