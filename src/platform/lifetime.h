// Every callback has an owner. Whatever calls back later takes a Lifetime and drops the callback
// once that has ended, so a late reply or timer can never reach a screen that is gone.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace vx {

using Action = std::function<void()>;

// A cheap, copyable view of something that ends. A default Lifetime has already ended.
class Lifetime {
 public:
  Lifetime() = default;

  bool alive() const;
  explicit operator bool() const { return alive(); }

  // Runs `cleanUp` when the lifetime ends, or now if it has. Clean-ups run newest first.
  void onEnd(Action cleanUp) const;

  // Wraps a callback so that it does nothing after the end.
  template <class Callback>
  auto guard(Callback callback) const {
    return [self = *this, callback = std::move(callback)](auto&&... arguments) {
      if (self.alive()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
  }

  bool operator==(const Lifetime&) const = default;

 private:
  friend class Scope;
  struct State;
  explicit Lifetime(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

// Owns a lifetime, which ends with the scope. As the last member of a class it ends before the
// other members go.
class Scope {
 public:
  Scope();
  // A scope that also ends when `parent` does.
  explicit Scope(Lifetime parent);
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ~Scope();

  Lifetime lifetime() const { return current_; }
  operator Lifetime() const { return current_; }
  bool alive() const { return current_.alive(); }

  void end();
  // Ends the lifetime and begins the next: what was asked for before can no longer answer.
  Lifetime renew();

 private:
  void begin();

  Lifetime parent_;
  bool hasParent_ = false;
  Lifetime current_;
};

// A pointer that turns null when a lifetime ends.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T& target, Lifetime lifetime) : target_(&target), lifetime_(std::move(lifetime)) {}
  template <class Derived>
  Ref(const Ref<Derived>& other) : target_(other.get()), lifetime_(other.lifetime()) {}

  T* get() const { return lifetime_.alive() ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  const Lifetime& lifetime() const { return lifetime_; }

 private:
  T* target_ = nullptr;
  Lifetime lifetime_;
};

}  // namespace vx
