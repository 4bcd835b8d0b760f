// Direct messages: groups of two, which the server makes or finds for users who follow each other.
#pragma once

#include "contracts/app.h"

namespace vx::groupspace {

// Sent app-wide, once for each createMessage().
struct CreateMessageEvent {
  static constexpr auto name = "directmessage_model-createMessage-finish";
  enum class Result { success, withoutFollow, failure };  // a request given up is a failure
  UserId target_uid;
  Result result = Result::failure;
  SpaceId sid;
};

class DirectmessageModel {
 public:
  explicit DirectmessageModel(App& app) : app_(app) {}

  // Lifts a block of that user first.
  void createMessage(UserId target_uid);

 private:
  App& app_;
};

// All that a page's message button does: waits behind a loading box, then enters the group or says
// why not. Nothing follows once `owner` has ended. `onEnter` runs just before the page is left.
void startDirectMessage(App& app, Lifetime owner, UserId target_uid, Action onEnter = {});

}  // namespace vx::groupspace
