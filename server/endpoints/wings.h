// Lets one function answer under both "/openspace/" and "/closespace/".
#pragma once

#include <string>

#include "server/http/api.h"
#include "server/spaces/spaces.h"

namespace server {

inline std::string pathIn(Wing wing, const std::string& name) {
  return (wing == Wing::open ? "/openspace/" : "/closespace/") + name + ".php";
}

inline Api::Endpoint inWing(Wing wing, Json (*endpoint)(Call&, Wing)) {
  return [=](Call& call) { return endpoint(call, wing); };
}

}  // namespace server
