#include "server/endpoints/groups.h"

#include "server/model/schema.h"
#include "server/seed/sample_posts.h"
#include "server/seed/sample_users.h"

namespace server {

Api makeApi(const Settings& settings) {
  Api api;
  api.schema(kSharedSchema);

  // Seeders run in this order, so what every new user is given comes before the sample users.
  api.seed("profile art", seedProfileArt);
  api.seed("sample users", seedSampleUsers);
  api.seed("sample posts", seedSamplePosts);

  addAccounts(api);
  addAvatars(api);
  addDiagnostics(api);
  addUploads(api, settings.profileFault);
  addVideoUploads(api);
  addProfiles(api, settings.profileFault);
  addPushSettings(api);
  addFeedback(api);
  addFriendships(api);
  addReports(api);
  addNotifications(api);
  addNetworks(api);
  addOAuthPages(api);
  addSearch(api);
  addProfileLinks(api);
  addTwitterApi(api, settings.twitterConsumer);
  addSharing(api);
  addInvitations(api);
  addStamps(api);
  addAds(api, settings.webVideo);
  addStore(api);
  addTimeline(api);
  addFeeds(api);
  addFlipBooks(api);
  addTextReplies(api);
  addTags(api);
  addPlaylists(api);
  addPortal(api);

  addStyles(api);
  addSpaces(api);
  addKnock(api);
  addRoomPolling(api);
  addRoomPosts(api);
  addGroupSpaces(api);
  addFavorites(api);
  addMatching(api, settings.timedSpaceLength);
  addGacha(api);
  addHarvest(api);

  return api;
}

}  // namespace server
