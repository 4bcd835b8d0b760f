#include "platform/qt/http/http_module.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <vector>

namespace vx::qt {
namespace {

// A manager opens six connections to a host and queues the rest behind them.
constexpr int kRequestsPerLane = 6;
constexpr int kMaxRedirects = 10;
constexpr qint64 kLargestBody = 64 << 20;

bool isLoopback(const QUrl& url) {
  return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

bool isWeb(const QUrl& url) { return url.scheme() == "http" || url.scheme() == "https"; }

QNetworkRequest toQt(const HttpRequest& request) {
  const QUrl url(QString::fromStdString(request.url));
  QNetworkRequest result(isWeb(url) ? url : QUrl());
  for (const auto& [name, value] : request.headers) {
    result.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
  }
  // This policy follows only http and https, and never from https down to http.
  result.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                      QNetworkRequest::NoLessSafeRedirectPolicy);
  result.setMaximumRedirectsAllowed(kMaxRedirects);
  result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  return result;
}

NetworkEvent answerOf(QNetworkReply& reply) {
  // Qt also calls an error status an error; those of the transport have the lower codes.
  const auto error = reply.error();
  const bool broken =
      (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) ||
      error == QNetworkReply::ProtocolUnknownError || error == QNetworkReply::ProtocolFailure;
  const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (broken || !status.isValid() || reply.bytesAvailable() > kLargestBody) return {};
  return {.status = status.toInt(), .response = reply.readAll().toStdString()};
}

// Loopback requests keep to managers of their own, which never go through a proxy.
class Lanes : public HttpLanes {
 public:
  ~Lanes() override {
    // A reply that the managers abort as they go hands back nothing.
    for (const auto& lane : lanes_) {
      for (auto* reply : lane->manager.findChildren<QNetworkReply*>()) {
        reply->disconnect(&lane->manager);
      }
    }
  }

  QPointer<QObject> start(const HttpRequest& request,
                          std::function<void(NetworkEvent)> done) override {
    const QNetworkRequest message = toQt(request);
    Lane& lane = freeLane(isLoopback(message.url()));
    const QByteArray body = QByteArray::fromStdString(request.body);
    QNetworkReply* reply = request.method == "GET" ? lane.manager.get(message)
                           : request.method == "POST"
                               ? lane.manager.post(message, body)
                               : lane.manager.sendCustomRequest(
                                     message, QByteArray::fromStdString(request.method), body);
    ++lane.requests;
    QObject::connect(reply, &QNetworkReply::readyRead, &lane.manager, [reply] {
      if (reply->bytesAvailable() > kLargestBody) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &lane.manager,
                     [&lane, reply, done = std::move(done)] {
                       --lane.requests;
                       reply->disconnect(&lane.manager);
                       reply->deleteLater();
                       done(answerOf(*reply));
                     });
    return reply;
  }

  void abort(QObject* request) override {
    if (auto* reply = qobject_cast<QNetworkReply*>(request)) reply->abort();
  }

 private:
  struct Lane {
    bool loopback = false;
    int requests = 0;
    QNetworkAccessManager manager;
  };

  Lane& freeLane(bool loopback) {
    for (const auto& lane : lanes_) {
      if (lane->loopback == loopback && lane->requests < kRequestsPerLane) return *lane;
    }
    Lane& lane = *lanes_.emplace_back(std::make_unique<Lane>());
    lane.loopback = loopback;
    if (loopback) lane.manager.setProxy(QNetworkProxy::NoProxy);
    return lane;
  }

  std::vector<std::unique_ptr<Lane>> lanes_;
};

std::unique_ptr<HttpLanes> newLanes() { return std::make_unique<Lanes>(); }

}  // namespace

extern "C" const HttpModule voxiroHttpModule{newLanes};

}  // namespace vx::qt
