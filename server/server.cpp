#include "server/server.h"

#include <iostream>
#include <utility>

#include "server/media/picture.h"
#include "server/model/sessions.h"
#include "server/util/files.h"

namespace server {

Server::Server(Api api, const Options& options)
    : api_(std::move(api)),
      media_(makePrivate(options.data) / "media"),
      db_(options.data / "voxiro.sqlite") {
  // The database is made with the user's usual mask; its journals take its mode.
  std::filesystem::permissions(
      options.data / "voxiro.sqlite",
      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  prepare();
  listener_.emplace(options.port, [this](const HttpRequest& request) { return answer(request); });
}

Server::~Server() { turnstile_.close(); }

Server::Stopping::~Stopping() {
  for (const auto& stop : api.stoppers()) stop();
}

void Server::transact(const std::function<void(const World&)>& work) {
  Transaction transaction(db_, turnstile_);
  work(world_);
  transaction.commit();
}

void Server::prepare() {
  transact([this](const World& world) {
    db_.script("CREATE TABLE IF NOT EXISTS seeds (name TEXT PRIMARY KEY)");
    for (const std::string& schema : api_.schemas()) db_.script(schema);

    std::optional<Lettering> lettering;
    for (const Api::Seeder& seeder : api_.seeders()) {
      if (db_.run("INSERT OR IGNORE INTO seeds VALUES (?)", seeder.name) == 0) continue;
      if (!lettering) lettering.emplace();
      seeder.run(world);
    }
    for (const auto& start : api_.starters()) start(world);
  });
}

Page Server::answer(const HttpRequest& request) {
  const Api::Route* route = api_.find(request.method, request.path);
  if (!route) return serveMedia(request.path);
  return answer(*route, request, 0);
}

Page Server::answer(const Api::Route& route, const HttpRequest& request, Id uid) {
  try {
    Transaction transaction(db_, turnstile_);
    Call call(world_, transaction, request.fields, request.origin);
    call.setRequest(request.method, request.path, request.authorization, request.acceptLanguage);
    call.setCookies(request.cookies);
    if (uid != 0) {
      signIn(call, uid);
    } else if (route.access != Access::open) {
      authenticate(call, route.access);
    }
    Page page = route.answer(call);
    transaction.commit();
    return page;
  } catch (const Failure& failure) {
    return failurePage(failure.what());
  } catch (const std::exception& error) {
    std::cerr << request.path << ": " << error.what() << '\n';
    return failurePage("internal error", 500);
  }
}

Json Server::post(const std::string& path, const Fields& fields, Id uid) {
  const Api::Route* route = api_.find("POST", path);
  if (!route) return {{"result", "failure"}, {"reason", "not found"}};
  return Json::parse(answer(*route, {.method = "POST", .path = path, .fields = fields}, uid).body,
                     nullptr, false);
}

std::string Server::address() const { return listener_ ? listener_->address() : ""; }

Page Server::serveMedia(const std::string& path) const {
  auto bytes = media_.read(path);
  if (!bytes) return failurePage("not found", 404);
  return {.body = std::move(*bytes), .contentType = MediaStore::contentType(path)};
}

}  // namespace server
