// The older stamp cache: single stamps, picture and sound, kept among the documents, and the
// server's genre lists kept as they came.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"
#include "core/multipart_form_data.h"

namespace vx::store {

struct StampShown {
  Group group;                       // receives the stamp's large picture
  std::optional<std::string> sound;  // when the stamp was cached already
};

class Stamp {
 public:
  explicit Stamp(App& app);

  // Shows nothing for an id that is not a whole number, since ids name files and queries.
  StampShown show(const Group& parent, const std::string& stampId, bool image = true);
  void getAll();
  void genre(const std::string& gid);
  // Keeps the lists of all the user's genres.
  void fetchStampInfo();

 private:
  void fetch(const Group& group, const std::string& stampId, bool image);
  // Posts the user's uid and token, with `more`, and keeps the reply's text in `file`.
  void keepReply(const std::string& url, core::Fields more, const std::string& file,
                 std::function<void(const Json&)> then = {});

  App& app_;
};

}  // namespace vx::store
