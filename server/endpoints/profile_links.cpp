// The web address of a user's page, and the small page itself, which leads into the app.
#include "server/endpoints/groups.h"
#include "server/http/html.h"
#include "server/model/notices.h"
#include "server/model/users.h"

namespace server {
namespace {

constexpr char kUserPage[] = "/users/page.php";

Json profileLink(Call& call) {
  const User user = requireUser(call, call.integer("target_uid"));
  return {{"profile", call.url(kUserPage) + "?uid=" + std::to_string(user.id)}};
}

Page userPage(Call& call) {
  const auto user = findUser(call, call.integer("uid"));
  if (!user) return failurePage("user not found", 404);
  const auto say = [&](const Localized& text) { return text.in(user->language); };
  const std::string icon = call.url(user->icon);
  return htmlPage(user->username,
                  "<p><img src=\"" + escapeHtml(icon) + "\" alt=\"\" width=\"96\" height=\"96\" " +
                      "style=\"border-radius:50%\"></p>" + paragraph("@" + user->alias) +
                      (user->profile.empty() ? "" : paragraph(user->profile)) +
                      linkButton(say({"アプリで開く", "Open in the app"}),
                                 deepLink("userpageCreate", user->id), Emphasis::primary));
}

}  // namespace

void addProfileLinks(Api& api) {
  api.post("/users/profilelink.php", profileLink);
  api.page(kUserPage, userPage);
}

}  // namespace server
