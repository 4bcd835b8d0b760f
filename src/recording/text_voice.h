// The overlay in which the user types a text for the server to speak.
#pragma once

#include "contracts/app.h"
#include "recording/post_option.h"
#include "ui/sheet.h"

namespace vx::recording {

class TextVoice {
 public:
  explicit TextVoice(App& app) : app_(app) {}

  void create();
  void remove();

  Sex sex = Sex::male;  // kept from one opening to the next

  Hook<> recStartAction;   // the overlay opens
  Hook<> recCancelAction;  // it closes, also for a post
  Hook<> recEndAction;     // a text is about to be posted
  Hook<> postAction;       // it has been handed to the pipeline
  Hook<> closeAction;      // the user closed the overlay, or posted

 private:
  void post(const std::string& text);

  App& app_;
  ui::Sheet sheet_;
};

}  // namespace vx::recording
