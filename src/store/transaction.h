// The deal journal. An operation that changes the user's points is written down before it is sent
// and crossed out once the server has settled it, so that a lost reply is made up for later.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "contracts/app.h"

namespace vx::store {

class Transaction {
 public:
  explicit Transaction(App& app) : app_(app) {}

  // A new transaction id; nothing while nobody is signed in.
  std::optional<std::string> newId(std::int64_t count) const;
  // 0 when the entry was written; -1, and nothing is written, when the token has an entry already
  // or cannot name a file.
  int save(const std::string& transaction_id, const std::string& deal_token) const;
  // Whether the token has an entry already, as a draw sent again with it has.
  bool holds(const std::string& deal_token) const;
  // Reports the entries of the user signed in now to the server. The folder is the device's, and
  // the entries of other users stay for their owners' next sign-in.
  void check() const;
  // Asks the server to settle one operation of the user signed in; the entry goes once the server
  // says it may.
  void restore(const std::string& transaction_id, const std::string& deal_token) const;
  void destroy(const std::string& deal_token) const;

 private:
  struct DealJournalEntry {
    std::string transaction_id;
    std::string deal_token;
    UserId uid;  // who saved it; none in the entries of earlier builds
  };

  // Nothing for a file that is damaged.
  std::optional<DealJournalEntry> read(const std::string& file) const;
  bool write(const std::string& file, const DealJournalEntry& entry) const;

  App& app_;
};

}  // namespace vx::store
