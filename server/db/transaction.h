// Gives requests the database one at a time, and wakes the ones that wait for a change.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "server/db/database.h"

namespace server {

// What the transactions on one database share.
class Turnstile {
 public:
  // Ends every wait, now and from now on.
  void close();

 private:
  friend class Transaction;

  std::mutex mutex_;
  std::condition_variable changed_;
  bool closed_ = false;
};

// Holds the database from its construction; whatever is not committed is rolled back.
class Transaction {
 public:
  Transaction(Database& db, Turnstile& turnstile);
  ~Transaction();

  void commit();

  // Commits, lets others work until `ready()` or the time is over, and begins again.
  bool waitUntil(std::chrono::milliseconds limit, const std::function<bool()>& ready);

  // Commits and lets others work; `resume` begins again.
  void suspend();
  void resume();

 private:
  void begin();

  Database& db_;
  Turnstile& turnstile_;
  std::unique_lock<std::mutex> lock_;
  bool open_ = false;
  int changesAtBegin_ = 0;
};

}  // namespace server
