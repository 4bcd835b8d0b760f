// What the wizards of open spaces and of groups share: the sheet, its pages and the request.
#pragma once

#include "contracts/app.h"
#include "core/multipart_form_data.h"
#include "ui/page_view.h"
#include "ui/sheet.h"

namespace vx::groupspace {

// What a closed wizard leaves behind: no keyboard, no member count, and the page it was opened on
// as the page on show, unless another has been entered meanwhile.
void endEditedTherad(App& app, const std::string& openedOn);

// A handle to one opening of the wizard.
class Wizard {
 public:
  static constexpr int kNormalTheme = 1;

  struct Kind {
    const char* type;  // as the analytics name it
    const char* path;
    const char* openedStep;
    const char* sentStep;
  };
  static constexpr Kind kOpenSpace{"openspace", "/openspace/create.php", "make_openpage",
                                   "finish_making_open"};
  static constexpr Kind kGroup{"groupspace", "/closespace/create.php", "make_setting",
                               "finish_making_group"};

  // Slides the empty sheet up.
  Wizard(App& app, Kind kind);

  const ui::Sheet& sheet() const { return sheet_; }

  // Slides an empty page in over the sheet.
  ui::Sheet openPage(const char* page) const;
  // The form itself, on the sheet: a title, and a cross that closes the wizard.
  ui::PageView formPage(const std::string& titleKey) const;
  // Tells the analytics which page shows; without one, the form.
  void logPage(const Json& page = {}) const;

  // `onCreated` gets the new space's record, also when the wizard has been closed meanwhile.
  // `onFailed` runs only while it is open, after the user has been told.
  void create(const core::Fields& fields, std::function<void(const Json&)> onCreated,
              Action onFailed) const;

 private:
  App& app_;
  Kind kind_;
  ui::Sheet sheet_;
};

}  // namespace vx::groupspace
