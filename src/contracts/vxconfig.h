// The app's settings and fixed measures.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vx {

inline constexpr double W = 640;  // the content's width; its height is App::H
inline constexpr double SH = 40;  // the bottom of the status bar

// How long a page slides, and how long a sheet does.
inline constexpr std::array<double, 2> sceneTimer{166.5, 299.7};

struct Vxconfig {
  static constexpr auto kLocalServer = "http://127.0.0.1:8640";

  // Everything on one server.
  static Vxconfig forServer(std::string url);
  // Whether an address lies under one of the three bases. Only those may be sent the token.
  bool isOwnServer(std::string_view url) const;

  std::string version = "1.0.0";
  std::string urlBase = kLocalServer;
  std::string urlBaseAudio = kLocalServer;
  std::string urlBaseImage = kLocalServer;
  std::string maintenanceUrl;
  // What the simulator, which has no video library, posts in place of a picked video.
  std::string sampleVideoUrl;
  // The product's web host, over plain HTTP: the fixed clips of the player of a space's posts.
  std::string webHost = kLocalServer;
  std::string userInfoDataFile = "guestUserInfo.txt";
  // The group that the page of a group's settings edits in place of the one last entered, for
  // trying the page out; 0 for none.
  std::int64_t testGroupId = 0;

  // The share links of a post that has none of its own.
  std::string defaultCommentUrl;
  std::string menuDefaultCommentUrl;
  std::string infoSiteUrl;
  std::vector<std::string> productSiteUrls;
  std::string twitterHomeUrl = "https://twitter.com/";
  std::string oauthDonePrefix;
  std::string facebookAppId;
  // The host and port of the ad network whose links the web-view slots read by their host.
  std::string adHost;
  // The older, on-device Twitter client: the app's consumer credentials (none are shipped), the
  // address at which an authorisation ends, and the base of the service's API.
  std::string consumer_key;
  std::string consumer_secret;
  std::string webURL;
  std::string twitterApiUrl;
  std::string analyticsKeyIos;
  std::string analyticsKeyAndroid;
  // The push service's application key and, for Android, the sender's project number.
  std::string pushApplicationKey;
  std::string pushSenderNumber;
  // The URL schemes of the apps that a "login" link may hand the session to.
  std::vector<std::string> loginHandoffSchemes;

  // Build flags, all false in a release.
  bool isDebug = false;
  bool isDeveloped = false;
  bool aurexBuild = false;
  bool apiDeveloped = false;
  bool abroadDev = false;
};

}  // namespace vx
