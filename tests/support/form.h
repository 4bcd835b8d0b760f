// The fields and files of a request, as a server would read them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/network.h"

namespace vx::test {

using Fields = std::map<std::string, std::string>;

struct FormFile {
  std::string filename;
  std::string contentType;
  std::string bytes;
};

struct Form {
  Fields fields;  // of a name sent twice, the last
  std::map<std::string, FormFile> files;
  // Every name of the body, files included, as often and in the order sent.
  std::vector<std::string> order;

  // Reads the query, and a multipart or URL-encoded body.
  static Form of(const HttpRequest& request);
};

// "/users/show.php" of "http://host/users/show.php?uid=1".
std::string pathOf(std::string_view url);

}  // namespace vx::test
