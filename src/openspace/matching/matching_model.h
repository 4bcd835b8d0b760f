// The search for a random partner. The server holds the request until it has found one or given up.
#pragma once

#include "contracts/app.h"
#include "core/multipart_form_data.h"
#include "openspace/room/room_scene.h"

namespace vx::openspace {

// Announced on the module, `app.get<MatchingModels>()`, whichever model searched.
struct MatchingEvent {
  static constexpr auto name = "matching_model-matching";
  enum class Phase { started, finished };
  Phase phase;
  std::optional<RoomParams> room;  // the timed space, when the search has succeeded
};

// The module of the matching models, on which each of them announces its search.
class MatchingModels : public EventDispatcher {};

class MatchingModel {
 public:
  explicit MatchingModel(App& app) : app_(app) {}
  ~MatchingModel() { request_.cancel(); }

  void startMatching();
  // No answer to the search counts after this.
  void cancel();

 private:
  // The reply counts only while `token` is still the one drawn for its request.
  void send(const char* path, const core::Fields& more, std::string& token,
            void (MatchingModel::*listener)(const Json&));
  void searchAnswered(const Json& reply);
  void checkAnswered(const Json& reply);
  void dispatchEvent(const MatchingEvent& event) const {
    app_.get<MatchingModels>().dispatchEvent(event);
  }

  App& app_;
  std::string searchToken_;
  std::string checkToken_;
  RequestHandle request_;
  Scope scope_;
};

}  // namespace vx::openspace
