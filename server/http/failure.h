// Thrown to refuse a request.
#pragma once

#include <stdexcept>
#include <string>

namespace server {

// The request's changes are rolled back and the reply is {"result": "failure", "reason": reason}.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace server
