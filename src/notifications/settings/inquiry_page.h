// The help page: the server's feedback form in a web view, and a thank-you once it is sent.
#pragma once

#include "contracts/app.h"

namespace vx::notifications {

inline constexpr auto kInquiryPage = "leftMenu_lib.inquiryPage";

class InquiryPage : public Scene {
 public:
  explicit InquiryPage(App& app) : app_(app) {}

  void createScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;

 private:
  // Answers whether the web view may load the address, and thanks the user at the saved one.
  bool shouldLoad(const std::string& url);
  void thank();

  App& app_;
  Group web_;
  Group loading_;
};

}  // namespace vx::notifications
