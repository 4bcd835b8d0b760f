#include "platform/qt/http_client.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>
#include <vector>

#include "platform/threads.h"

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

}  // namespace

// What runs on the network thread. Its managers are made, used and deleted there only.
struct QtHttpClient::Transport {
  struct Lane {
    bool loopback = false;
    int requests = 0;
    QNetworkAccessManager manager;
  };

  Transport() {
    thread.setObjectName("http");
    context.moveToThread(&thread);
    thread.start();
    QMetaObject::invokeMethod(&context, [processor = currentProcessor()] { keepOff(processor); });
  }

  ~Transport() {
    // A reply that the managers abort as they go hands back nothing.
    const auto close = [this] {
      for (const auto& lane : lanes) {
        for (auto* reply : lane->manager.findChildren<QNetworkReply*>()) {
          reply->disconnect(&lane->manager);
        }
      }
      lanes.clear();
    };
    QMetaObject::invokeMethod(&context, close, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
  }

  void run(std::function<void()> task) {
    QMetaObject::invokeMethod(&context, std::move(task), Qt::QueuedConnection);
  }

  Lane& freeLane(bool loopback) {
    for (const auto& lane : lanes) {
      if (lane->loopback == loopback && lane->requests < kRequestsPerLane) return *lane;
    }
    Lane& lane = *lanes.emplace_back(std::make_unique<Lane>());
    lane.loopback = loopback;
    if (loopback) lane.manager.setProxy(QNetworkProxy::NoProxy);
    return lane;
  }

  QNetworkReply* start(const HttpRequest& request, std::function<void(NetworkEvent)> done) {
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

  QThread thread;
  QObject context;
  std::vector<std::unique_ptr<Lane>> lanes;
};

QtHttpClient::QtHttpClient() : transport_(std::make_unique<Transport>()) {}

QtHttpClient::~QtHttpClient() { transport_.reset(); }

Action QtHttpClient::send(const HttpRequest& request, NetworkListener done) {
  const std::uint64_t id = ++sent_;
  pending_.emplace(id, std::move(done));
  // Touched on the network thread only: set when the request starts, read by a cancel after it.
  const auto reply = std::make_shared<QPointer<QNetworkReply>>();
  Transport* transport = transport_.get();
  transport->run([this, transport, request, id, reply] {
    *reply = transport->start(request, [this, id](NetworkEvent answer) {
      QMetaObject::invokeMethod(&home_, [this, id, answer = std::move(answer)] {
        const auto found = pending_.find(id);
        if (found == pending_.end()) return;
        if (const NetworkListener listener = std::exchange(found->second, nullptr)) {
          listener(answer);
        }
        answered(id);
      });
    });
  });
  return [this, transport, reply, id] {
    const auto found = pending_.find(id);
    if (found == pending_.end() || !found->second) return;
    transport->run([reply] {
      if (*reply) (*reply)->abort();
    });
    answered(id);
  };
}

void QtHttpClient::whenAnswered(std::function<void()> done) {
  lastAwaited_ = sent_;
  answeredAll_ = std::move(done);
  answered(0);
}

void QtHttpClient::answered(std::uint64_t request) {
  pending_.erase(request);
  if (!answeredAll_ || (!pending_.empty() && pending_.begin()->first <= lastAwaited_)) return;
  std::exchange(answeredAll_, nullptr)();
}

}  // namespace vx::qt
