// What the app sees of the web module. The web engine is large and slow to start, so it lives in
// a library of its own that is loaded at the first web view.
#pragma once

#include <memory>
#include <string>

#include "platform/display/native_views.h"

class QWidget;

namespace vx::qt {

class WebPane {
 public:
  virtual ~WebPane() = default;
  virtual QWidget& widget() = 0;
  virtual void load(const std::string& url) = 0;
  virtual void setZoom(double zoom) = 0;
};

// The module exports one of these under the name kSymbol.
struct WebModule {
  static constexpr auto kLibrary = "voxiro-web";
  static constexpr auto kSymbol = "voxiroWebModule";

  // The pane uses the callbacks of the options, which outlive it.
  std::unique_ptr<WebPane> (*newPane)(QWidget& parent, const WebViewOptions& options);
};

}  // namespace vx::qt
