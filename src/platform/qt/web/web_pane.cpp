#include "platform/qt/web/web_pane.h"

#include <QNetworkCookie>
#include <QWebEngineCookieStore>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace vx::qt {
namespace {

std::string textOf(const QUrl& url) { return url.toEncoded().toStdString(); }
bool isWeb(const QUrl& url) { return url.scheme() == "http" || url.scheme() == "https"; }

// It uses the engine's default profile, which writes nothing to disk.
class Page : public QWebEnginePage {
 public:
  explicit Page(const WebViewOptions& options) : options_(options) {
    // So that the listener hears of links to other apps. None of them is followed.
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
    settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    connect(this, &Page::loadingChanged, this, &Page::report);
    connect(this, &Page::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
      const QUrl url = request.requestedUrl();
      if (!request.isUserInitiated()) return;
      if (!isWeb(url)) return void(options_.shouldLoad(textOf(url)));
      QMetaObject::invokeMethod(
          this, [this, url] { load(url); }, Qt::QueuedConnection);
    });
  }

 private:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
    if (!isMainFrame) return isWeb(url) || url.scheme() == "about";
    refused_ = !(options_.shouldLoad(textOf(url)) && isWeb(url));
    return !refused_;
  }

  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                const QString&) override {}

  void report(const QWebEngineLoadingInfo& info) {
    if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
      options_.onLoaded(textOf(info.url()));
    } else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && !refused_) {
      options_.onFailed(textOf(info.url()));
    }
  }

  const WebViewOptions& options_;
  bool refused_ = false;
};

// The cookie lives in the engine's store while its pane is open: for the origin's host alone,
// out of reach of the pages' scripts, and over plain HTTP only where the origin is.
class PaneCookie {
 public:
  explicit PaneCookie(const std::optional<WebCookie>& cookie) {
    if (!cookie) return;
    origin_ = QUrl(QString::fromStdString(cookie->origin));
    cookie_ = QNetworkCookie(QByteArray::fromStdString(cookie->name),
                             QByteArray::fromStdString(cookie->value));
    cookie_.setDomain(origin_.host());
    cookie_.setPath("/");
    cookie_.setHttpOnly(true);
    cookie_.setSecure(origin_.scheme() == "https");
    store().setCookie(cookie_, origin_);
  }
  ~PaneCookie() {
    if (!origin_.isEmpty()) store().deleteCookie(cookie_, origin_);
  }
  PaneCookie(const PaneCookie&) = delete;
  PaneCookie& operator=(const PaneCookie&) = delete;

 private:
  static QWebEngineCookieStore& store() {
    return *QWebEngineProfile::defaultProfile()->cookieStore();
  }

  QUrl origin_;
  QNetworkCookie cookie_;
};

class EnginePane : public WebPane {
 public:
  EnginePane(QWidget& parent, const WebViewOptions& options)
      : cookie_(options.cookie), page_(options), view_(&parent) {
    view_.setPage(&page_);
    view_.setContextMenuPolicy(Qt::NoContextMenu);
    view_.hide();
  }

  QWidget& widget() override { return view_; }
  void load(const std::string& url) override { page_.load(QUrl(QString::fromStdString(url))); }
  void setZoom(double zoom) override { page_.setZoomFactor(zoom); }

 private:
  PaneCookie cookie_;
  Page page_;
  QWebEngineView view_;
};

std::unique_ptr<WebPane> newPane(QWidget& parent, const WebViewOptions& options) {
  return std::make_unique<EnginePane>(parent, options);
}

}  // namespace

extern "C" const WebModule voxiroWebModule{newPane};

}  // namespace vx::qt
