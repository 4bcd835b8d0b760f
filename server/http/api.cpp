#include "server/http/api.h"

#include <stdexcept>
#include <utility>

namespace server {
namespace {

Page jsonPage(Json reply, int status = 200) {
  if (!reply.is_array() && !reply.contains("result")) reply["result"] = "success";
  return {.body = reply.dump(-1, ' ', false, Json::error_handler_t::replace),
          .contentType = "application/json; charset=utf-8",
          .status = status};
}

Api::PageEndpoint asPage(Api::Endpoint endpoint) {
  return [endpoint = std::move(endpoint)](Call& call) { return jsonPage(endpoint(call)); };
}

}  // namespace

void Api::post(const std::string& path, Endpoint endpoint, Access access) {
  add("POST " + path, {asPage(std::move(endpoint)), access});
}

void Api::get(const std::string& path, Endpoint endpoint, Access access) {
  add("GET " + path, {asPage(std::move(endpoint)), access});
}

void Api::page(const std::string& path, PageEndpoint endpoint, Access access) {
  add("GET " + path, {endpoint, access});
  add("POST " + path, {std::move(endpoint), access});
}

void Api::add(const std::string& key, Route route) {
  if (!routes_.emplace(key, std::move(route)).second) {
    throw std::logic_error(key + " is registered twice");
  }
}

const Api::Route* Api::find(const std::string& method, const std::string& path) const {
  const auto route = routes_.find(method + " " + path);
  return route == routes_.end() ? nullptr : &route->second;
}

std::vector<std::string> Api::routes() const {
  std::vector<std::string> keys;
  for (const auto& route : routes_) keys.push_back(route.first);
  return keys;
}

Page failurePage(const std::string& reason, int status) {
  return jsonPage({{"result", "failure"}, {"reason", reason}}, status);
}

}  // namespace server
