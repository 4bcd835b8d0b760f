// A value that is made on a thread of its own from the start, and waited for where it is first
// used: the tables that the app reads at launch while it sets up the rest.
#pragma once

#include <functional>
#include <future>
#include <utility>

#include "platform/threads.h"

namespace vx {

template <class T>
class ReadAhead {
 public:
  explicit ReadAhead(std::function<T()> make) : making_(startAside(std::move(make))) {}

  // Whether the value has been taken from its thread, waited for or not.
  bool taken() const { return !making_.valid(); }

  T& get() {
    if (making_.valid()) value_ = making_.get();
    return value_;
  }

 private:
  std::future<T> making_;
  T value_{};
};

}  // namespace vx
