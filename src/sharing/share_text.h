// The limit on a share's text, its counter, and the page on which such a text is edited.
#pragma once

#include <string>

#include "contracts/app.h"
#include "ui/sheet.h"

namespace vx::sharing {

inline constexpr int kTextLimit = 118;

bool fitsLimit(std::string_view text);
// "12/118"
std::string countOf(std::string_view text);

// The count in grey, or a warning in its place once the text is too long.
class Counter {
 public:
  Counter(App& app, const Group& parent, Point topRight, std::string_view text);
  void show(std::string_view text) const;

 private:
  App& app_;
  Text label_;
};

struct TextPageOptions {
  Lifetime owner;
  std::string text;
  double boxHeight = 300;
  bool suggestsTags = false;
  std::function<void(const std::string& text)> onDone;  // only with a text that fits
  std::function<void(const std::string& text)> onBack;  // with a text of any length
};

void openTextPage(App& app, const TextPageOptions& options);

}  // namespace vx::sharing
