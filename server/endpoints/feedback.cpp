// The feedback form that the app's help page shows in a web view.
#include "server/endpoints/groups.h"
#include "server/http/html.h"
#include "server/model/sessions.h"
#include "server/model/users.h"

namespace server {
namespace {

using Say = std::function<std::string(const Localized&)>;

constexpr char kPath[] = "/feedback/feedback.php";
constexpr std::size_t kMaxFeedbackLength = 2000;

constexpr char kSchema[] = R"sql(
CREATE TABLE IF NOT EXISTS feedback (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL REFERENCES users,
  message TEXT NOT NULL,
  created_at INTEGER NOT NULL);
)sql";

std::string form(const Call& call, const Say& say) {
  return "<form method=\"post\" enctype=\"multipart/form-data\" action=\"" + std::string(kPath) +
         "\"><input type=\"hidden\" name=\"uid\" value=\"" + std::to_string(call.uid()) +
         "\"><input type=\"hidden\" name=\"token\" value=\"" + escapeHtml(call.text("token")) +
         "\"><textarea name=\"message\" rows=\"8\" required style=\"width:100%;font-size:1.1em\" "
         "placeholder=\"" +
         escapeHtml(say({"ご意見・ご要望をお書きください", "Tell us what you think"})) +
         "\"></textarea><p><button type=\"submit\" style=\"font-size:1.2em;padding:.5em 2em\">" +
         escapeHtml(say({"送信する", "Send"})) + "</button></p></form>";
}

// The app watches for the thank-you address and puts up its own popup in its place.
Page feedback(Call& call) {
  if (call.flag("save")) {
    return htmlPage("ありがとうございました / Thank you",
                    paragraph("ご意見を受け付けました。 We have your message."));
  }
  authenticate(call, Access::user);
  const User user = requireUser(call, call.uid());
  const Say say = [&user](const Localized& text) { return text.in(user.language); };
  if (call.has("message")) {
    const std::string message = call.text("message", kMaxFeedbackLength);
    if (message.find_first_not_of(" \t\r\n") == std::string::npos) throw Failure("empty message");
    call.db.run("INSERT INTO feedback (user_id, message, created_at) VALUES (?, ?, ?)", user.id,
                message, call.now());
    return {.location = call.url(std::string(kPath) + "?save=1")};
  }
  return htmlPage(
      say({"ご意見・お問い合わせ", "Feedback"}),
      paragraph(say({"Voxiroへのご意見をお送りください。", "Send the makers of Voxiro a note."})) +
          form(call, say));
}

}  // namespace

void addFeedback(Api& api) {
  api.schema(kSchema);
  api.page(kPath, feedback);
}

}  // namespace server
