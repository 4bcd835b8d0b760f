// The endpoint groups, one for each file of this folder.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "server/http/api.h"

namespace server {

// What the profile pictures' uploads and the profile update do in place of their work (ours), so
// that the app's failure paths can be tried against the real server.
enum class ProfileFault {
  none,
  late,   // answer after kLateAnswer
  fail,   // refuse with "refused for a test"
  noUrl,  // the uploads answer without `url`
};

inline constexpr std::chrono::seconds kLateAnswer{3};

// Sleeps or refuses as the fault says; noUrl is for the uploads to act on.
void misbehave(Call& call, ProfileFault fault);

// The one app that the Twitter stand-in knows; with no key it refuses every app.
struct TwitterConsumer {
  std::string key;
  std::string secret;
};

struct Settings {
  std::chrono::seconds timedSpaceLength{900};
  TwitterConsumer twitterConsumer;
  ProfileFault profileFault = ProfileFault::none;
  bool webVideo = false;
};

// What a connection page answers to a request without the session of the account it names: it
// connects nothing, and says how to connect.
Page withoutSession(const Call& call, std::string_view network);

// All of them together.
Api makeApi(const Settings& settings = {});

void addAccounts(Api& api);
void addAvatars(Api& api);
void addDiagnostics(Api& api);
void addUploads(Api& api, ProfileFault fault = ProfileFault::none);
void addVideoUploads(Api& api);
void addProfiles(Api& api, ProfileFault fault = ProfileFault::none);
void addPushSettings(Api& api);
void addFeedback(Api& api);
void addFriendships(Api& api);
void addReports(Api& api);
void addNotifications(Api& api);
void addNetworks(Api& api);
void addOAuthPages(Api& api);
void addSearch(Api& api);
void addProfileLinks(Api& api);
void addTwitterApi(Api& api, const TwitterConsumer& consumer);
void addSharing(Api& api);
void addInvitations(Api& api);
void addStamps(Api& api);
// With `webVideo` the rewarded video and the interstitial are web pages, else the plug-ins'.
void addAds(Api& api, bool webVideo);
void addStore(Api& api);
void addTimeline(Api& api);
void addFeeds(Api& api);
void addFlipBooks(Api& api);
void addTextReplies(Api& api);
void addTags(Api& api);
void addPlaylists(Api& api);
void addPortal(Api& api);
void addStyles(Api& api);
void addSpaces(Api& api);
void addRoomPolling(Api& api);
void addRoomPosts(Api& api);
void addGroupSpaces(Api& api);
void addFavorites(Api& api);
void addGacha(Api& api);
void addHarvest(Api& api);
void addMatching(Api& api, std::chrono::seconds timedSpaceLength);
void addKnock(Api& api);

}  // namespace server
