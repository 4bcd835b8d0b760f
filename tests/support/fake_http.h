// A scripted HTTP client. A request that no script covers stays pending until the test answers
// it. Wherever a `path` is asked for, a whole URL will do as well.
#pragma once

#include <deque>
#include <vector>

#include "platform/json.h"
#include "support/fail.h"
#include "support/form.h"
#include "support/test_clock.h"

namespace vx::test {

struct Reply {
  Reply(std::string body, int status = 200) : body(std::move(body)), status(status) {}
  Reply(const char* body, int status = 200) : Reply(std::string(body), status) {}
  Reply(const Json& body, int status = 200) : Reply(body.dump(), status) {}

  static Reply success() { return R"({"result":"success"})"; }
  static Reply failure(std::string_view reason = "") {
    return Json::object({{"result", "failure"}, {"reason", reason}});
  }
  static Reply httpError(int status) { return {"", status}; }
  static Reply transportError() { return {"", -1}; }

  std::string body;
  int status;
};

class SentRequest : public HttpRequest, public Form {
 public:
  SentRequest(const HttpRequest& request, NetworkListener done, TestClock& clock);

  std::string path;
  double time;  // when it was sent
  bool cancelled = false;

  bool has(const std::string& name) const { return fields.contains(name) || files.contains(name); }
  // "" for a field that was not sent.
  std::string field(const std::string& name) const { return has(name) ? fields.at(name) : ""; }
  bool isPending() const { return done_ != nullptr; }

  // The app has the answer when these return.
  void reply(const Reply& reply);
  void fail() { reply(Reply::transportError()); }

 private:
  friend class FakeHttp;
  void deliver(const Reply& reply);

  NetworkListener done_;
  TestClock& clock_;
  bool scripted_ = false;
};

// Fails the test unless the request's form carries each of `names`, in this order.
void expectFieldOrder(const SentRequest& request, std::initializer_list<const char*> names,
                      Here where = Here::current());

class FakeHttp : public HttpClient {
 public:
  using Script = std::function<Reply(const SentRequest&)>;

  // A scripted answer comes this many ms after its request.
  static constexpr double kLatency = 10;

  FakeHttp(TestClock& clock, Timers& timers) : clock_(clock), timers_(timers) {}

  // These set what `path` answers from now on, to the requests that are already pending too.
  void reply(const std::string& path, Reply reply);
  void replyWith(const std::string& path, Script script);
  void serve(const std::string& path, std::string bytes) { reply(path, std::move(bytes)); }
  void fail(const std::string& path) { reply(path, Reply::transportError()); }
  void stall(const std::string& path) { replyWith(path, nullptr); }
  // Answers one request, ahead of the above; several are used in the order given.
  void replyOnce(const std::string& path, Reply reply);

  // Oldest first; "" stands for every path.
  std::vector<SentRequest*> sent(const std::string& path = "");
  std::vector<SentRequest*> pending(const std::string& path = "");
  int count(const std::string& path = "") { return static_cast<int>(sent(path).size()); }
  // Ends the test when there is none.
  SentRequest& last(const std::string& path, Here where = Here::current());

  Action send(const HttpRequest& request, NetworkListener done) override;

 private:
  struct Rule {
    std::string path;
    Script script;
    bool once = false;
  };

  void add(Rule rule);
  void applyRules(SentRequest& request);

  TestClock& clock_;
  Timers& timers_;
  std::vector<Rule> rules_;  // the first that matches holds
  std::deque<SentRequest> sent_;
  Scope scope_;
};

}  // namespace vx::test
