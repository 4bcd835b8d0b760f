// The practice step that a new account meets over home: a first voice, recorded with the real
// record button, uploaded and shown as the user's own cell, but posted nowhere.
#pragma once

#include <string>

#include "contracts/app.h"
#include "contracts/post_record.h"
#include "ui/sheet.h"

namespace vx::account {

// The steps on screen. One step shows at a time; the page is "tutorial_tweet" while any does.
class TutorialView {
 public:
  static constexpr auto kPage = "tutorial_tweet";

  explicit TutorialView(App& app);

  // Opens the practice step once home is on show, unless this account has had it.
  void afterFirstRun();
  // The card with the record button, and a way to skip it.
  void practice();
  // The voice did not come through; "TryAgain" leads back to the practice step.
  void failed();
  // Covers the practice step while the voice goes up.
  void uploading();
  // The practice voice as the user's own cell. Its button runs `done`.
  void posted(const PostRecord& post, Action done);
  // Takes every step away, and gives the page back to the scene on show.
  void destroyAll();

  bool isShown() const { return shown_; }
  // Ends with the steps.
  Lifetime lifetime() const { return steps_; }

 private:
  struct Card {
    Group group;
    double bottom;  // of the texts
  };
  Card openStep(const char* titleKey, const char* textKey, double height, Action onBack);
  // The wide button along the bottom of a card `height` high.
  void addClosingButton(const Card& card, double height, const char* key,
                        const Action& action) const;

  App& app_;
  ui::Sheet step_;
  bool shown_ = false;
  Scope waiting_;
  Scope steps_;
};

// The practice voice on its way.
class TutorialModel {
 public:
  explicit TutorialModel(App& app) : app_(app) {}

  // `voicePath` names the recording in the temporary folder.
  void normal(const std::string& voicePath);
  // The recording was put aside.
  void listener();

  // Run once, when the user has seen the practice post.
  CallbackList<> postedAction;

 private:
  App& app_;
};

}  // namespace vx::account
