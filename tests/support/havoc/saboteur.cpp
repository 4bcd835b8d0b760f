#include "support/havoc/saboteur.h"

#include <iostream>

#include "support/havoc/damage.h"

namespace vx::test {

class Saboteur::Client : public HttpClient {
 public:
  Client(std::shared_ptr<Saboteur> saboteur, std::unique_ptr<HttpClient> real, Timers& timers)
      : saboteur_(std::move(saboteur)), real_(std::move(real)), timers_(timers) {}

  Action send(const HttpRequest& request, NetworkListener done) override {
    const auto wanted = std::make_shared<Scope>();
    // Tests never leave this machine, whatever address a damaged reply names.
    if (!request.url.starts_with("http://127.0.0.1:")) {
      timers_.post(*wanted, [done] { done({}); });
      return [wanted] { wanted->end(); };
    }
    const Action cancel = real_->send(request, meddling(request.url, *wanted, std::move(done)));
    return [wanted, cancel] {
      wanted->end();
      cancel();
    };
  }

 private:
  NetworkListener meddling(const std::string& url, Lifetime wanted, NetworkListener done) {
    const std::string path = pathOf(url);
    const std::string origin = url.substr(0, url.find('/', url.find("//") + 2));
    // The server names its files at random.
    const std::string kind = path.starts_with("/media/") ? "/media/" : path;
    const std::string occasion = kind + std::to_string(++saboteur_->requests_[kind]);

    return [=, this](const NetworkEvent& event) {
      if (saboteur_->resting) return done(event);
      const Plan& plan = saboteur_->plan;
      Dice dice(plan.seed, occasion);
      const auto strikes = [&dice](int oneIn) { return oneIn > 0 && dice.oneIn(oneIn); };
      const int delay =
          strikes(plan.lateOneIn) ? dice.between(0, dice.among({300, 1500, 8000})) : 0;
      std::optional<NetworkEvent> reply = event;
      if (event.ok() && strikes(plan.damagedOneIn)) {
        Damage harm = damage(event.response, origin, dice);
        std::cout << "    " << occasion << ": " << harm.what << std::endl;
        reply = std::move(harm.reply);
      }
      if (reply) timers_.performWithDelay(wanted, delay, [done, reply] { done(*reply); });
    };
  }

  std::shared_ptr<Saboteur> saboteur_;
  std::unique_ptr<HttpClient> real_;
  Timers& timers_;
};

JourneyOptions Saboteur::between(JourneyOptions options) {
  options.hurried = true;
  options.wrapHttp = [self = shared_from_this()](std::unique_ptr<HttpClient> real, Timers& timers) {
    return std::make_unique<Client>(self, std::move(real), timers);
  };
  return options;
}

}  // namespace vx::test
