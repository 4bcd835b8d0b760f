// The share page's banner, and the report of a share, which may earn a present.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"

namespace vx::sharing {

// The page of the left menu's "Advertisement".
inline constexpr char kInviteShare[] = "inviteShare";

class SharePageModel {
 public:
  using Listener = std::function<void(const std::string& layout)>;

  explicit SharePageModel(App& app);

  // `onReady` runs at once for the page that was fetched last, and never without a banner.
  void getSharePageData(Lifetime owner, const std::string& page, Listener onReady = {});
  void postedShare(const std::string& page);

 private:
  struct Banner {
    std::string page;
    std::string layout;
  };

  App& app_;
  std::optional<Banner> insentiveData_;
};

}  // namespace vx::sharing
