// The session record of the signed-in user; empty while nobody is. core::SetUserInfo fills it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/profile_record.h"

namespace vx {

enum class MicType { hold, switched };  // "hold" and "switch" on the wire

struct UserInfoData {
  UserId id;
  std::string token;
  std::string status;  // "1" a registered user, "0" a guest
  std::string username;
  std::string alias;
  std::optional<std::string> profile;  // absent when the profile has none, which is not empty
  std::string userImageUrl;
  std::string userBackgroundUrl;
  std::string badge_url;
  std::vector<SubIcon> sub_icons;
  std::string inviteCode;
  std::string timelineBg;
  // The pictures picked for the profile, in the temporary folder.
  std::string tmpUserImageFile = "userImageShot.jpg";
  std::string tmpUserHeaderFile = "userHeaderShot.jpg";

  std::optional<int> tweet;
  std::optional<int> follow;
  std::optional<int> follower;
  int point = 0;
  bool getFavoriteSpaces = false;
  bool getNotifiSpaces = false;

  double recLimit = 30000;  // ms
  MicType micType = MicType::hold;
  bool connectTwitter = false;
  bool connectFacebook = false;

  Json avatar_data;  // the own avatar's item list, which avatar/ reads
  bool lightMode = false;
  bool face_edit = false;
  bool avatarTutorialEnded = false;
  // The main tutorial's stage: 1 the face editor, 2 the fashion editor, 3 what follows them.
  // Unknown until account::Tutorial::setInfo() has read it.
  std::optional<int> mainTutorial;
  int avata_item_limit = 6;

  bool signedIn() const { return id && !token.empty(); }
  bool registered() const { return status == "1"; }
  // The name of a file in the user's own documents folder.
  std::string file(std::string_view name) const { return id.text() + '/' + std::string(name); }
};

// Sent app-wide after App::userInfoData has changed.
struct UserInfoReloadEvent {
  static constexpr auto name = "userInfoData-reload";
  UserId uid;
};

}  // namespace vx
