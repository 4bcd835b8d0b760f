#include "store/transaction.h"

#include <iomanip>
#include <sstream>

#include "core/library.h"
#include "core/vxnetwork.h"

namespace vx::store {
namespace {

constexpr auto kDir = "deal";
constexpr int kCountDigits = 9;
constexpr int kHighestSalt = 1'000'000;

std::string inDir(const std::string& name) { return std::string(kDir) + '/' + name; }

// Tokens come from the server, and none may lead out of the folder.
std::optional<std::string> fileOf(const std::string& deal_token) {
  constexpr std::string_view kForbidden("/\\\0", 3);
  if (deal_token.empty() || deal_token.find_first_of(kForbidden) != deal_token.npos) return {};
  return inDir(deal_token + ".json");
}

}  // namespace

std::optional<std::string> Transaction::newId(std::int64_t count) const {
  if (!app_.userInfoData.id) return std::nullopt;
  std::ostringstream text;
  text << static_cast<std::int64_t>(app_.timers().wallTime()) << std::setfill('0')
       << std::setw(kCountDigits) << count << app_.userInfoData.id.value
       << app_.random().between(0, kHighestSalt);
  return sha256(text.str());
}

int Transaction::save(const std::string& transaction_id, const std::string& deal_token) const {
  if (transaction_id.empty()) {
    core::programmingError(app_, "ERROR : not found transaction_id!");
    return -1;
  }
  if (deal_token.empty()) {
    core::programmingError(app_, "ERROR : not found deal_token!");
    return -1;
  }
  const auto file = fileOf(deal_token);
  if (!file || app_.files().checkDocument(*file)) return -1;
  return write(*file, {transaction_id, deal_token, app_.userInfoData.id}) ? 0 : -1;
}

bool Transaction::holds(const std::string& deal_token) const {
  const auto file = fileOf(deal_token);
  return file && app_.files().checkDocument(*file);
}

void Transaction::check() const {
  if (!app_.files().existsDirectory(kDir)) {
    app_.files().createDirectory(kDir);
    return;
  }
  const UserId user = app_.userInfoData.id;
  if (!user) return;
  for (const std::string& name : app_.files().list(kDir)) {
    if (name.empty() || name == "." || name == ".." || name == ".DS_Store") continue;
    auto entry = read(inDir(name));
    if (!entry) continue;
    // Earlier builds named no owner, and emptied the folder at every logout, so what they left
    // was saved by the user whose session is still on the device: that user takes it over.
    if (!entry->uid) {
      entry->uid = user;
      write(inDir(name), *entry);
    }
    if (entry->uid == user) restore(entry->transaction_id, entry->deal_token);
  }
}

void Transaction::destroy(const std::string& deal_token) const {
  if (const auto file = fileOf(deal_token)) app_.files().deleteDocument(*file);
}

std::optional<Transaction::DealJournalEntry> Transaction::read(const std::string& file) const {
  const Json entry = Json::parse(app_.files().readText(file).value_or(""));
  const auto transaction_id = entry["transaction_id"].text();
  const auto deal_token = entry["deal_token"].text();
  if (!transaction_id || !deal_token) return {};
  return DealJournalEntry{*transaction_id, *deal_token, entry["uid"].id<UserId>()};
}

bool Transaction::write(const std::string& file, const DealJournalEntry& entry) const {
  Json record =
      Json::object({{"transaction_id", entry.transaction_id}, {"deal_token", entry.deal_token}});
  if (entry.uid) record = record.with("uid", entry.uid.value);
  return app_.files().writeText(file, record.dump());
}

void Transaction::restore(const std::string& transaction_id, const std::string& deal_token) const {
  const UserId user = app_.userInfoData.id;
  app_.get<core::Vxnetwork>().request(app_.lifetime(),
                                      {.url = "/deal/restore.php",
                                       .fields = {{"token", app_.userInfoData.token},
                                                  {"uid", app_.userInfoData.id},
                                                  {"transaction_id", transaction_id},
                                                  {"deal_token", deal_token}},
                                       .listener = [this, user](const core::ServerReply& reply) {
                                         if (reply["deletable"].boolean() != true) return;
                                         // Only an entry of the user it was asked for.
                                         const std::string token = reply["deal_token"].textOr();
                                         const auto file = fileOf(token);
                                         const auto entry = file ? read(*file) : std::nullopt;
                                         if (entry && entry->uid && entry->uid != user) return;
                                         destroy(token);
                                       }});
}

}  // namespace vx::store
