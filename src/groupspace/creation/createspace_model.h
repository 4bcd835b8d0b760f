// The requests of the space pages that the server's own screens open. Every operation answers with
// one event on the app's runtime, also when its request fails or is given up, so that a
// page never waits for good.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/app.h"
#include "core/vxnetwork.h"
#include "groupspace/group_space_record.h"
#include "groupspace/member_invitation.h"
#include "groupspace/wizard/space_pictures.h"

namespace vx::groupspace {

struct CreatespaceInfoEvent {
  static constexpr auto name = "createspace_model-closespaceInfo-finish";
  std::optional<GroupSpaceRecord> record;  // none when it was refused or given up
  bool givenUp = false;                    // the request frame has told the user
};
struct CreatespaceInviteEvent {
  static constexpr auto name = "createspace_model-inviteUser-finish";
  InviteReply reply;
};
struct CreatespaceUploadEvent {
  static constexpr auto name = "createspace_model-uploadImage-finish";
  std::optional<UploadedPicture> picture;  // none when the upload failed or timed out
  SpacePicture type = SpacePicture::background;
};
// `data` is the decoded reply, or none when the request was given up.
struct CreatespacePostEvent {
  static constexpr auto name = "createspace_model-postSpace-finish";
  std::optional<Json> data;
};

// The themes' reply, or none when the request was given up.
struct CreatespaceStyleEvent {
  static constexpr auto name = "createspace_model-getStyleImage-finish";
  std::optional<core::ServerReply> reply;
};

// A field that is not given is not sent.
struct SpaceForm {
  std::string url;
  std::optional<SpaceId> sid;
  std::optional<std::string> title;  // URL-encoded, as `detail`
  std::optional<std::string> detail;
  int type = 1;
  std::optional<std::string> bgi;
  std::optional<std::string> index_bgi;
  std::optional<int> permission;
  std::optional<int> date;
  std::optional<std::string> icon;
};

class CreatespaceModel {
 public:
  // No event follows once `owner` has ended.
  CreatespaceModel(App& app, Lifetime owner) : app_(app), owner_(std::move(owner)) {}

  // The record of the group that `closespace_id` of the shared state names.
  void closespaceInfo() const;
  // Sends nothing, and answers nothing, without ids.
  void inviteUser(const std::vector<UserId>& ids) const;
  // Sends a file of the temporary folder.
  void uploadImage(SpacePicture type, const std::string& fileName) const;
  void postSpace(const SpaceForm& form) const;
  // The themes that a space can take.
  void getStyleImage() const;

 private:
  template <class Event>
  void dispatch(const Event& event) const {
    if (owner_) app_.runtime().dispatchEvent(event);
  }

  App& app_;
  Lifetime owner_;
};

}  // namespace vx::groupspace
