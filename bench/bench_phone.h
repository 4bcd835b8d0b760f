// A phone with the whole app on the hand-driven clock, whose requests go to the real local server,
// and a screen that paints its frames as the window does.
#pragma once

#include <QImage>
#include <map>

#include "support/local_server.h"
#include "support/test_app.h"

namespace vx::bench {

// Answers from the local server after a few ms of the clock, and keeps every file it fetched.
// Polls wait until the bench answers them, as the server holds them.
class Forwarder : public HttpClient {
 public:
  Forwarder(std::string serverUrl, Timers& timers) : url_(std::move(serverUrl)), timers_(timers) {}

  Action send(const HttpRequest& request, NetworkListener done) override;

  // Changes the server's answer to one path before the app sees it.
  std::map<std::string, std::function<Json(const Json&)>> rewrite;
  // Answers the polls of `path` that wait now.
  void answerPolls(const std::string& path, const Json& reply);
  bool isPolling(const std::string& path) const;
  int requests() const { return requests_; }

 private:
  NetworkEvent forward(const HttpRequest& request, const std::string& path);

  std::string url_;
  Timers& timers_;
  std::map<std::string, std::string> files_;
  struct Poll {
    std::string path;
    NetworkListener done;
  };
  std::map<int, Poll> polls_;
  int nextPoll_ = 0;
  int requests_ = 0;
  Scope scope_;
};

// Twenty posts of the server's home timeline `page`: videos only, or voices and pictures under
// one video or under one more picture.
Json videoFeed(const Json& page, bool allVideos, bool videoOnTop);

// The resident memory of this process.
double residentMiB();

// Made before the app, which needs the address and sets the pointer.
struct ServerFirst {
  test::LocalServer server;
  Forwarder* forwarder = nullptr;

  test::TestOptions appOptions();
};

class BenchPhone : private ServerFirst, public test::TestApp {
 public:
  BenchPhone();

  test::LocalServer& server() { return ServerFirst::server; }
  Forwarder& forwarder() { return *ServerFirst::forwarder; }
  // A new account on the server.
  Json newAccount(const std::string& name);
  // Starts the app, signed in as a new user, and waits at home. Answers the user's profile.
  Json startAsNewUser();

  // The own user and that many new accounts less one, as the room's poll lists them, each with
  // a balloon or none.
  Json newRoomUsers(int count);
  // Enters the first open space and answers its poll with `users`.
  void enterRoom(const Json& users);

  // One frame: its time passes, and then the stage is painted as the window paints it.
  void frame();
  // What the last frame painted.
  QImage& screen() { return screen_; }

 private:
  QImage screen_;
};

}  // namespace vx::bench
