// What the endpoint groups register: their tables, their sample content and their paths.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/http/call.h"

namespace server {

enum class Access {
  // `token` must be a session of the user in `my_uid`, else in `userId`, else in `uid`.
  user,
  // `token` alone says who calls; for paths whose `uid` is somebody else.
  token,
  // Anybody may call.
  open,
};

// An answer other than JSON.
struct Page {
  std::string body;
  std::string contentType = "text/html; charset=utf-8";
  int status = 200;
  // Makes the answer a redirect.
  std::string location;
};

class Api {
 public:
  // An object gets "result": "success" unless it has a result, `{}` is that alone, and a list goes
  // out as it is.
  using Endpoint = std::function<Json(Call&)>;
  using PageEndpoint = std::function<Page(Call&)>;

  struct Route {
    PageEndpoint answer;
    Access access;
  };
  struct Seeder {
    std::string name;
    std::function<void(const World&)> run;
  };

  void post(const std::string& path, Endpoint endpoint, Access access = Access::user);
  void get(const std::string& path, Endpoint endpoint, Access access = Access::open);
  // Answers both GET and POST.
  void page(const std::string& path, PageEndpoint endpoint, Access access = Access::open);

  // "CREATE ... IF NOT EXISTS" statements, run at every start before any seeder.
  void schema(std::string sql) { schemas_.push_back(std::move(sql)); }
  // Runs once in a database's life, after the seeders registered before it.
  void seed(std::string name, std::function<void(const World&)> seeder) {
    seeders_.push_back({std::move(name), std::move(seeder)});
  }

  // Runs at every start, after the seeders.
  void onStart(std::function<void(const World&)> work) { starters_.push_back(std::move(work)); }
  // Runs when the server stops, before anything else: the place to end work of its own.
  void onStop(std::function<void()> stop) { stoppers_.push_back(std::move(stop)); }

  const Route* find(const std::string& method, const std::string& path) const;
  // "METHOD /path" of every route, in order.
  std::vector<std::string> routes() const;
  const std::vector<std::string>& schemas() const { return schemas_; }
  const std::vector<Seeder>& seeders() const { return seeders_; }
  const std::vector<std::function<void(const World&)>>& starters() const { return starters_; }
  const std::vector<std::function<void()>>& stoppers() const { return stoppers_; }

  Hooks hooks;

 private:
  void add(const std::string& key, Route route);

  std::map<std::string, Route> routes_;
  std::vector<std::string> schemas_;
  std::vector<Seeder> seeders_;
  std::vector<std::function<void(const World&)>> starters_;
  std::vector<std::function<void()>> stoppers_;
};

Page failurePage(const std::string& reason, int status = 200);

}  // namespace server
