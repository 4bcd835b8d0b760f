#include "support/fake_http.h"

#include <algorithm>

namespace vx::test {
namespace {

bool matches(const SentRequest& request, const std::string& path) {
  return path.empty() || request.path == path || request.url == path;
}

FakeHttp::Script always(Reply reply) {
  return [reply = std::move(reply)](const SentRequest&) { return reply; };
}

}  // namespace

SentRequest::SentRequest(const HttpRequest& request, NetworkListener done, TestClock& clock)
    : HttpRequest(request),
      Form(Form::of(request)),
      path(pathOf(request.url)),
      time(clock.now()),
      done_(std::move(done)),
      clock_(clock) {}

void SentRequest::reply(const Reply& reply) {
  deliver(reply);
  clock_.wait(0);
}

void SentRequest::deliver(const Reply& reply) {
  if (const auto done = std::exchange(done_, nullptr)) {
    done({.status = reply.status, .response = reply.body});
  }
}

void FakeHttp::reply(const std::string& path, Reply reply) {
  replyWith(path, always(std::move(reply)));
}

void FakeHttp::replyWith(const std::string& path, Script script) {
  std::erase_if(rules_, [&](const Rule& rule) { return !rule.once && rule.path == path; });
  if (script) add({path, std::move(script)});
}

void FakeHttp::replyOnce(const std::string& path, Reply reply) {
  add({path, always(std::move(reply)), true});
}

void FakeHttp::add(Rule rule) {
  rules_.insert(std::ranges::find(rules_, false, &Rule::once), std::move(rule));
  for (SentRequest* request : pending()) applyRules(*request);
}

void FakeHttp::applyRules(SentRequest& request) {
  const auto rule =
      std::ranges::find_if(rules_, [&](const Rule& rule) { return matches(request, rule.path); });
  if (request.scripted_ || rule == rules_.end()) return;
  request.scripted_ = true;
  timers_.performWithDelay(scope_, kLatency,
                           [&request, script = rule->script] { request.deliver(script(request)); });
  if (rule->once) rules_.erase(rule);
}

std::vector<SentRequest*> FakeHttp::sent(const std::string& path) {
  std::vector<SentRequest*> found;
  for (SentRequest& request : sent_) {
    if (matches(request, path)) found.push_back(&request);
  }
  return found;
}

std::vector<SentRequest*> FakeHttp::pending(const std::string& path) {
  std::vector<SentRequest*> found = sent(path);
  std::erase_if(found, [](const SentRequest* request) { return !request->isPending(); });
  return found;
}

SentRequest& FakeHttp::last(const std::string& path, Here where) {
  if (const auto found = sent(path); !found.empty()) return *found.back();
  std::string message = "Nothing was sent to " + path + ". Sent:";
  for (const SentRequest& request : sent_) message += "\n  " + request.path;
  failTest(message, where);
}

Action FakeHttp::send(const HttpRequest& request, NetworkListener done) {
  SentRequest& sent = sent_.emplace_back(request, std::move(done), clock_);
  applyRules(sent);
  return [&sent] {
    if (std::exchange(sent.done_, nullptr)) sent.cancelled = true;
  };
}

void expectFieldOrder(const SentRequest& request, std::initializer_list<const char*> names,
                      Here where) {
  std::size_t at = 0;
  for (const char* name : names) {
    const std::size_t next = request.body.find("name=\"" + std::string(name) + "\"");
    if (next == std::string::npos || next < at) {
      failTest(std::string(name) + " is missing or out of order in " + request.path, where);
    }
    at = next;
  }
}

}  // namespace vx::test
