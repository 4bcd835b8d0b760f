// A column of texts and fields that ends in a button: what the account's pages are made of.
#pragma once

#include <string>
#include <vector>

#include "core/vxnetwork.h"
#include "platform/display/native_views.h"

namespace vx::account {

// Lives in its group. All texts are given by their keys.
class Form {
 public:
  static constexpr double kMargin = 48;
  static constexpr double kWidth = W - 2 * kMargin;
  static constexpr double kRowHeight = 88;

  Form(App& app, Group group, double top) : app_(app), group_(std::move(group)), y_(top) {}

  void addHeading(std::string_view key);
  void addNote(std::string_view key);
  TextField addField(std::string_view placeholderKey, bool isSecure = false);
  // Return in the last field does the same as the button.
  void addSubmit(std::string_view key, Action action);

  void showError(std::string_view key) const;
  // Posts a request that needs no session or names its own, with a spinner in place of the button
  // until it is over. Giving up is shown as an error.
  void send(core::Request request);

 private:
  void addText(TextOptions look, double gap);
  void fieldChanged(std::size_t index, TextFieldEvent::Phase phase);
  void submit() const;
  void setBusy(bool busy) const;

  App& app_;
  Group group_;
  double y_;
  std::vector<TextField> fields_;
  Text error_;
  Group button_;
  Image spinner_;
  Action action_;
};

}  // namespace vx::account
