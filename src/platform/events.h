// The ways in which modules call each other back. Dispatch is synchronous and re-entrant: a
// callback may add or remove callbacks, or destroy the object that is calling it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/lifetime.h"

namespace vx {

// Callbacks that run in the order added, each until its owner ends.
template <class... Args>
class CallbackList {
 public:
  using Callback = std::function<void(Args...)>;

  void add(Lifetime owner, Callback callback) {
    std::erase_if(entries_, [](const auto& entry) { return !entry->owner; });
    if (callback)
      entries_.push_back(std::make_shared<Entry>(std::move(owner), std::move(callback)));
  }
  void remove(const Lifetime& owner) {
    for (const auto& entry : entries_) {
      if (entry->owner == owner) entry->owner = {};
    }
  }
  void clear() {
    for (const auto& entry : std::exchange(entries_, {})) entry->owner = {};
  }
  bool empty() const {
    for (const auto& entry : entries_) {
      if (entry->owner) return false;
    }
    return true;
  }

  void operator()(Args... args) const { run(entries_, args...); }
  // Runs the callbacks once and leaves the list empty.
  void runOnce(Args... args) { run(std::exchange(entries_, {}), args...); }

 private:
  struct Entry {
    Entry(Lifetime owner, Callback callback)
        : owner(std::move(owner)), callback(std::move(callback)) {}
    Lifetime owner;
    Callback callback;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  static void run(Entries entries, Args... args) {
    for (const auto& entry : entries) {
      if (entry->owner) entry->callback(args...);
    }
  }

  Entries entries_;
};

// One replaceable callback: the last setter wins, and the hook empties when its owner ends.
template <class... Args>
class Hook {
 public:
  using Callback = std::function<void(Args...)>;

  void set(Lifetime owner, Callback callback) {
    owner_ = std::move(owner);
    callback_ = std::move(callback);
  }
  void clear() { set({}, nullptr); }
  explicit operator bool() const { return owner_ && callback_; }

  // Calling an empty hook does nothing.
  void operator()(Args... args) const {
    if (*this) Callback{callback_}(args...);
  }
  void runOnce(Args... args) { std::exchange(*this, {})(args...); }

 private:
  Lifetime owner_;
  Callback callback_;
};

// A flag that stays raised while anyone who raised it is still there, so that a sheet cannot
// leave it up behind itself or lower it under another sheet.
class Holds {
 public:
  void hold(Lifetime holder) {
    std::erase_if(holders_, [&](const Lifetime& other) { return !other || other == holder; });
    holders_.push_back(std::move(holder));
  }
  void release(const Lifetime& holder) { std::erase(holders_, holder); }
  explicit operator bool() const {
    for (const Lifetime& holder : holders_) {
      if (holder) return true;
    }
    return false;
  }

 private:
  std::vector<Lifetime> holders_;
};

// The base of models and views that announce one type of event.
template <class Event>
class Vxobject {
 public:
  void addEventListener(Lifetime owner, std::function<void(const Event&)> listener) {
    listeners_.add(std::move(owner), std::move(listener));
  }
  void removeEventListener(const Lifetime& owner) { listeners_.remove(owner); }
  void dispatchEvent(const Event& event) const { listeners_(event); }

 private:
  CallbackList<const Event&> listeners_;
};

// Carries events of many types. An event is a struct with a unique `static constexpr name`.
// App::runtime() is the app-wide one; a module with several kinds of event derives from it.
class EventDispatcher {
 public:
  template <class Event>
  void addEventListener(Lifetime owner, std::function<void(const Event&)> listener) {
    listeners_[Event::name].add(std::move(owner), [listener = std::move(listener)](const void* e) {
      listener(*static_cast<const Event*>(e));
    });
  }
  template <class Event>
  void removeEventListener(const Lifetime& owner) {
    listeners_[Event::name].remove(owner);
  }
  template <class Event>
  void dispatchEvent(const Event& event) {
    listeners_[Event::name](&event);
  }

 private:
  std::map<std::string_view, CallbackList<const void*>> listeners_;
};

}  // namespace vx
