#include "support/journey.h"

namespace vx::test {

Journey::Journey(JourneyOptions options)
    : options_(std::move(options)), server_(options_.serverOptions) {
  clock_.hurried = options_.hurried;
}

Account Journey::newAccount(const std::string& name) {
  const Json reply =
      post("/account/create.php", {{"username", name}, {"language", options_.language}});
  if (!reply["profile"].isObject()) failTest("No account for " + name + ": " + reply.dump());
  return {reply["profile"]};
}

Phone& Journey::newPhone(PlatformKind platform) {
  const auto newHttpClient = [this](Timers& timers) {
    auto client = clock_.newClient(timers);
    return options_.wrapHttp ? options_.wrapHttp(std::move(client), timers) : std::move(client);
  };
  Phone& phone =
      *phones_.emplace_back(std::make_unique<Phone>(TestOptions{.language = options_.language,
                                                                .platform = platform,
                                                                .serverUrl = server_.url(),
                                                                .clock = &clock_,
                                                                .newHttpClient = newHttpClient}));
  phone.views().fetch = [this](const std::string& url) { return server_.get(url); };
  phone.views().fetchWithCookie = [this](const std::string& url, const std::string& cookie) {
    return server_.get(url, cookie);
  };
  return phone;
}

Phone& Journey::newUser(const std::string& name) { return newUser(newAccount(name)); }

Phone& Journey::newUser(const Account& account, const std::string& link) {
  Phone& phone = newPhone();
  phone.profile = account.profile;
  phone.storeSession(account.profile);
  phone.start(link);
  settle();
  return phone;
}

Json Journey::post(const Account& user, const std::string& path, Fields fields,
                   const std::map<std::string, FormFile>& files) {
  fields.insert({{"uid", user.uid()}, {"token", user.token()}, {"language", options_.language}});
  return server_.post(path, fields, files);
}

void Journey::waitUntil(const std::function<bool()>& condition, double limit, Here where) {
  if (!clock_.waitUntil(condition, limit)) failTest("Waited in vain.", where);
}

}  // namespace vx::test
