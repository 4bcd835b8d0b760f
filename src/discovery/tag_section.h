// The part of a posting screen in which tags are typed, picked and taken off again.
#pragma once

#include "contracts/app.h"
#include "contracts/discovery.h"
#include "platform/display/native_views.h"

namespace vx::discovery {

// Lives in `group`, and keeps `picked` in step with what it shows.
class TagSection {
 public:
  TagSection(App& app, Group group, std::vector<std::string>& picked, TagSectionOptions options);

 private:
  void addInputBox();
  void addDoneButton(Point topLeft);
  void openField();
  void typed(const TextFieldEvent& event);
  void showTyped();
  void addTyped();
  void addSuggested(const std::string& tag);
  void add(const std::string& tag);
  void added();
  void removed();
  void showPicked();
  double addBlockY() const;
  void announceHeight() const;

  App& app_;
  const Group group_;
  std::vector<std::string>& picked_;
  const TagSectionOptions options_;

  Group pickedHeading_;
  Owned<Group> chips_;
  Group addBlock_;  // all that lies below the picked tags
  Group placeholder_;
  Text label_;
  Owned<TextField> field_;  // only while typing, since it would show through other sheets
  Text tooLong_;
  Text limit_;
  std::string typed_;
  bool refused_ = false;  // the picker's last tap, with the picked tags full
};

}  // namespace vx::discovery
