// One function for each folder: which of its modules stand behind which contracts, its scenes and
// deep-link routes, and what it does at login and when the profile arrives.
#pragma once

#include "contracts/app.h"

namespace vx {

template <class SceneType>
void addScene(App& app, std::string name) {
  app.scenes().add(std::move(name), [&app] { return std::make_unique<SceneType>(app); });
}

void wireUi(App& app);
void wireAccount(App& app);
void wireRecording(App& app);
void wirePlayback(App& app);
void wirePostcells(App& app);
void wireTimeline(App& app);
void wireAvatar(App& app);
void wireOpenspace(App& app);
void wireGroupspace(App& app);
void wireUsers(App& app);
void wireNotifications(App& app);
void wireDiscovery(App& app);
void wireSharing(App& app);
void wireStore(App& app);
void wireGames(App& app);

}  // namespace vx
