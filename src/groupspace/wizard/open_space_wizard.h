// The wizard of a new open space: its name, theme and detail, then the share sheet and the room.
#pragma once

#include "groupspace/wizard/name_box.h"
#include "groupspace/wizard/wizard.h"
#include "openspace/open_space_record.h"
#include "ui/page_view.h"

namespace vx::groupspace {

// Shows the share sheet of a new open space, a little after its form has gone. Closing the sheet
// enters the space while `stillWanted` answers true.
void announceSpace(App& app, const openspace::OpenSpaceRecord& space, const std::string& url,
                   std::function<bool()> stillWanted);

// Lives in the wizard's sheet.
class OpenSpaceWizard {
 public:
  OpenSpaceWizard(App& app, const Wizard& wizard);

 private:
  // Answers the row's text.
  Text addRow(int index, const std::string& icon, Action action) const;
  void setRowText(const Text& row, const std::string& text, Color color,
                  std::optional<double> cutSize = std::nullopt) const;
  void setTheme(int id, const std::string& name);
  void openDetailPage();
  void check();
  void submit();

  App& app_;
  const Wizard wizard_;
  const ui::PageView page_;
  NameBox nameBox_;
  Text themeRow_;
  Text detailRow_;
  int theme_ = Wizard::kNormalTheme;
  std::optional<std::string> detail_;
  std::string detailDraft_;  // what the detail page's box holds, stored or not
  bool submitting_ = false;
};

}  // namespace vx::groupspace
