// The popups of the record button. They only draw and report; RecordingFlow decides.
#pragma once

#include "recording/host_page.h"
#include "recording/rec_indicator.h"
#include "ui/sheet.h"

namespace vx::recording {

struct SwitchPopupOptions {
  Lifetime owner;
  Action onStart;
  Action onStop;
  Action onCancel;    // also for the back key
  Action onSettings;  // without one the link is left out
};

struct SwitchPopup {
  ui::Sheet sheet;
  RecIndicator indicator;
};

// Switch mode's Start/Stop popup. The caller closes it.
SwitchPopup startTalk(App& app, const SwitchPopupOptions& options);

struct TimeOverOptions {
  Lifetime owner;
  // These two run as it closes.
  Action onCancel;
  Action onPost;
  Action onSettings;  // it stays open for this, so that the recording can still be posted
};

void timeOverPopup(App& app, const TimeOverOptions& options);
// `onClosed` runs once it has gone.
void tooShortPopup(App& app, Lifetime owner, Action onClosed = {});
// On home the bar's filter shows once it is in.
ui::Sheet recordSettingPopup(App& app, Lifetime owner, Action onClose);

}  // namespace vx::recording
