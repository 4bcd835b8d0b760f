// The web view, over the pane of the web module.
#include <QLoggingCategory>

#include <unistd.h>

#include "platform/log.h"
#include "platform/network.h"
#include "platform/qt/module.h"
#include "platform/qt/web/web_pane.h"
#include "platform/qt/window/controls.h"
#include "platform/qt/window/window.h"
#include "platform/timers.h"

namespace vx::qt {
namespace {

// Pages are laid out as on a phone, whose screen is 375 CSS pixels wide.
constexpr double kUnitsPerCssPixel = 640.0 / 375;

const WebModule* loadWebModule(const Log& log) {
  // The window is painted without OpenGL, and would have to be made anew to get it.
  qputenv("QT_QUICK_BACKEND", "software");
  if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS")) {
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
  }
  // The engine's opening log line describes the OpenGL context, and crashes when there is none.
  QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
  // The engine's sandbox cannot run as root, and ends the program if asked to.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  return loadModule<WebModule>(log);
}

class WebControl : public NativeWebView, public Control {
 public:
  WebControl(Controls& controls, Timers& timers, DisplayObject object, WebViewOptions options)
      : Control(controls, std::move(object)), timers_(timers), options_(guarded(options)) {
    if (!options.url.empty()) WebControl::request(options.url);
  }

  void request(const std::string& url) override {
    timers_.post(lifetime(), [this, url] {
      // The engine costs a start-up and tens of MiB, so a page waits until its view is seen:
      // one in a tab that is not shown may never be.
      if (isWebAddress(url) && !pane_) {
        waiting_ = url;
        return follow();
      }
      load(url);
    });
  }
  void close() override { hide(); }

 private:
  // No exception may pass through the engine.
  WebViewOptions guarded(const WebViewOptions& options) {
    const auto guard = [this](auto callback) {
      return [this, callback](const std::string& url) { log().guarded([&] { callback(url); }); };
    };
    const auto ask = [this, shouldLoad = options.shouldLoad](const std::string& url) {
      bool answer = false;
      log().guarded([&] { answer = shouldLoad(url); });
      return answer;
    };
    return {.cookie = options.cookie,
            .shouldLoad = ask,
            .onLoaded = guard(options.onLoaded),
            .onFailed = guard(options.onFailed)};
  }

  void load(const std::string& url) {
    if (isWebAddress(url) && !pane_) {
      if (const WebModule* module = loadWebModule(log()))
        pane_ = module->newPane(window(), options_);
      follow();
    }
    if (isWebAddress(url) && pane_) {
      pane_->load(url);
    } else if (options_.shouldLoad(url)) {
      options_.onFailed(url);
    }
  }

  QWidget* widget() override { return pane_ ? &pane_->widget() : nullptr; }
  void cameIntoView() override {
    if (!waiting_.empty()) load(std::exchange(waiting_, {}));
  }
  void rescale(double scale) override { pane_->setZoom(scale * kUnitsPerCssPixel); }

  Timers& timers_;
  WebViewOptions options_;
  std::unique_ptr<WebPane> pane_;
  std::string waiting_;  // the page to load once the view is seen
};

}  // namespace

std::shared_ptr<NativeWebView> newWebControl(Controls& controls, Timers& timers,
                                             DisplayObject object, WebViewOptions options) {
  return std::make_shared<WebControl>(controls, timers, std::move(object), std::move(options));
}

}  // namespace vx::qt
