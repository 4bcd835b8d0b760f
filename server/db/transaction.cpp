#include "server/db/transaction.h"

#include <algorithm>
#include <exception>
#include <iostream>

namespace server {
namespace {

// A condition can also come true by time passing, which no commit announces.
constexpr std::chrono::milliseconds kRecheckInterval{200};

}  // namespace

void Turnstile::close() {
  const std::lock_guard lock(mutex_);
  closed_ = true;
  changed_.notify_all();
}

Transaction::Transaction(Database& db, Turnstile& turnstile)
    : db_(db), turnstile_(turnstile), lock_(turnstile.mutex_) {
  begin();
}

Transaction::~Transaction() {
  if (!open_) return;
  try {
    db_.run("ROLLBACK");
  } catch (const std::exception& error) {
    // After some errors, a full disk among them, SQLite has rolled back by itself.
    std::cerr << "rollback: " << error.what() << '\n';
  }
}

void Transaction::begin() {
  db_.run("BEGIN");
  open_ = true;
  changesAtBegin_ = db_.totalChanges();
}

void Transaction::commit() {
  db_.run("COMMIT");
  open_ = false;
  if (db_.totalChanges() != changesAtBegin_) turnstile_.changed_.notify_all();
}

bool Transaction::waitUntil(std::chrono::milliseconds limit, const std::function<bool()>& ready) {
  using std::chrono::steady_clock;
  const auto deadline = steady_clock::now() + limit;
  while (!ready()) {
    if (turnstile_.closed_ || steady_clock::now() >= deadline) return false;
    commit();
    turnstile_.changed_.wait_until(lock_,
                                   std::min(deadline, steady_clock::now() + kRecheckInterval));
    begin();
  }
  return true;
}

void Transaction::suspend() {
  commit();
  lock_.unlock();
}

void Transaction::resume() {
  lock_.lock();
  begin();
}

}  // namespace server
