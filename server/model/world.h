// Everything the server knows, as endpoints, seeders and the shared model are handed it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/db/database.h"
#include "server/media/media_store.h"
#include "server/util/clock.h"

namespace server {

class Call;
struct World;

// The parts of a form and of the query; of a name that comes twice, the first.
using Fields = std::map<std::string, std::string, std::less<>>;

// The server, to itself, for work that it does on its own once a request has been answered.
class Self {
 public:
  virtual ~Self() = default;
  // Answers a post to one of its paths in process, in a transaction of its own, for the user
  // `uid` as if that user's app had sent it; the reply's JSON.
  virtual Json post(const std::string& path, const Fields& fields, Id uid) = 0;
  // Runs `work` in a transaction of its own, between requests.
  virtual void transact(const std::function<void(const World&)>& work) = 0;
  // "http://127.0.0.1:PORT", where it listens; "" while it does not yet.
  virtual std::string address() const = 0;
};

// A stamp as a post carries it: the paths of its picture and of its sound.
struct StampMedia {
  std::string image;
  std::string sound;
  double duration = 0;
};

// How an endpoint group takes part in what another one does.
struct Hooks {
  // Run for every new user, the sample users included: the place to hand out an avatar and icon.
  std::vector<std::function<void(const World&, Id uid)>> newAccount;
  // Run in the transaction that made a timeline post, once it is in.
  std::vector<std::function<void(const Call&, Id mid)>> postMade;
  // Add keys to every profile record. It is the caller's own when `uid == call.uid()`.
  std::vector<std::function<void(const Call&, Id uid, Json& profile)>> profile;
  // Add keys beside `profile` in the reply that starts a session.
  std::vector<std::function<void(const Call&, Json& reply)>> sessionStart;
  // The stamp of this id, if the caller may post it.
  std::function<std::optional<StampMedia>(const Call&, Id stamp)> findStamp;
  // The stamp of this id, whoever owns it: to show it.
  std::function<std::optional<StampMedia>(const Call&, Id stamp)> anyStamp;
  // The media paths of the small pictures of a stamp set's stamps.
  std::function<std::vector<std::string>(const Call&, Id genre)> genrePictures;
};

struct World {
  Database& db;
  const MediaStore& media;
  const Clock& clock;
  const Hooks& hooks;
  Self& self;
  // The request being answered, if any: its language decides how sample content reads.
  const Call* call = nullptr;

  Time now() const { return clock.now(); }
};

}  // namespace server
