// The hint, and the seconds recorded out of the limit, of both recording modes.
#pragma once

#include "contracts/app.h"

namespace vx::recording {

struct RecIndicatorOptions {
  Group group;
  const char* hint;   // a text key
  double offset = 0;  // moves it down, below a reply box
  // Small and grey, to fit on the white prompt of a picture that waits for its voice.
  bool onPicture = false;
};

// A handle.
class RecIndicator : public Group {
 public:
  RecIndicator() = default;
  RecIndicator(App& app, const RecIndicatorOptions& options);

  void showSeconds(int seconds) const;

 private:
  Text counter_;
};

}  // namespace vx::recording
