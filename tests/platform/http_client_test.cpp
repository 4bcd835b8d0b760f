#include "platform/qt/http_client.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log.h"

namespace vx::test {
namespace {

using namespace std::string_literals;

// Against a socket that the test speaks through by hand.
struct HttpClientTest : testing::Test {
  HttpClientTest() { server.listen(QHostAddress::LocalHost); }

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server.serverPort()) + path;
  }
  Action send(const HttpRequest& request) {
    answer.reset();
    return client.send(request, [this](const NetworkEvent& event) { answer = event; });
  }
  static void serveUntil(const std::function<bool()>& condition) {
    for (const QDeadlineTimer deadline(60'000); !condition();) {
      if (deadline.hasExpired()) throw std::runtime_error("Waited in vain.");
      QCoreApplication::processEvents();
    }
  }
  QTcpSocket& accept() {
    serveUntil([this] { return server.hasPendingConnections(); });
    QTcpSocket& socket = *server.nextPendingConnection();
    serveUntil([&] { return socket.bytesAvailable() > 0; });
    return socket;
  }
  static void respond(QTcpSocket& socket, const std::string& response) {
    socket.write("HTTP/1.1 " + QByteArray::fromStdString(response).replace("\n", "\r\n"));
    socket.disconnectFromHost();
  }
  NetworkEvent awaitAnswer() {
    serveUntil([this] { return answer.has_value(); });
    return *answer;
  }

  QTcpServer server;
  Log log;
  qt::QtHttpClient client{log};
  std::optional<NetworkEvent> answer;
};

TEST_F(HttpClientTest, CarriesBytesBothWaysPastAnyProxy) {
  QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, "127.0.0.1", 1});
  send({url("/up"), "POST", {{"Content-Type", "audio/aac"}}, "a\0\xff"s});
  QTcpSocket& socket = accept();
  QNetworkProxy::setApplicationProxy({});
  serveUntil([&] { return socket.peek(1000).toStdString().ends_with("\r\n\r\na\0\xff"s); });
  respond(socket, "200 OK\nContent-Length: 3\n\nb\0\xfe"s);
  EXPECT_EQ(awaitAnswer().response, "b\0\xfe"s);
}

TEST_F(HttpClientTest, SendsWhileTheSendingThreadIsBusy) {
  send({url("/busy"), "POST", {}, "body"});
  // From here on, no event of this thread is handled until the request has arrived whole.
  ASSERT_TRUE(server.waitForNewConnection(5'000));
  QTcpSocket& socket = *server.nextPendingConnection();
  for (const QDeadlineTimer deadline(5'000); !socket.peek(1000).endsWith("\r\n\r\nbody");) {
    ASSERT_FALSE(deadline.hasExpired());
    socket.waitForReadyRead(100);
  }
  respond(socket, "200 OK\nContent-Length: 0\n\n");
  EXPECT_TRUE(awaitAnswer().ok());
}

TEST_F(HttpClientTest, TellsAStatusFromATransportError) {
  const std::pair<const char*, int> cases[] = {
      {"404 No\nConnection: close\nContent-Length: 1\n\nx", 404},
      {"500 No\nConnection: close\nContent-Length: 0\n\n", 500},
      {"200 OK\nConnection: close\nContent-Length: 100\n\ncut short", -1},
      {"302 Go\nConnection: close\nLocation: file:///etc/passwd\nContent-Length: 0\n\n", -1},
  };
  for (const auto& [response, status] : cases) {
    send({url("/")});
    respond(accept(), response);
    EXPECT_EQ(awaitAnswer().status, status) << response;
  }
  const std::string address = url("/");
  server.close();
  for (const std::string& unreachable : {address, "file:///etc/passwd"s, "http://"s}) {
    send({unreachable});
    EXPECT_TRUE(awaitAnswer().isError()) << unreachable;
  }
}

TEST_F(HttpClientTest, FollowsARedirect) {
  send({url("/old")});
  // Qt's client now and then asks for the old address again, on a new connection, as the server
  // closes the first right after its answer; each request is answered by what it asks for.
  for (bool redirected = false; !redirected;) {
    QTcpSocket& socket = accept();
    redirected = socket.peek(64).startsWith("GET /new ");
    respond(socket, redirected
                        ? "200 OK\nContent-Length: 3\n\nnew"
                        : "302 Go\nConnection: close\nLocation: /new\nContent-Length: 0\n\n");
  }
  EXPECT_EQ(awaitAnswer().response, "new");
}

TEST_F(HttpClientTest, HeldRequestsDelayNoOtherAndCancelledOnesNeverAnswer) {
  const auto unwanted = [](const NetworkEvent&) { ADD_FAILURE(); };
  for (int i = 0; i < 20; ++i) {
    const Action cancel = client.send({url("/held")}, unwanted);
    accept();
    if (i == 19) cancel();
  }
  send({url("/quick")});
  respond(accept(), "200 OK\nContent-Length: 0\n\n");
  EXPECT_TRUE(awaitAnswer().ok());
}

TEST_F(HttpClientTest, TellsWhenTheRequestsSentSoFarHaveBeenAnswered) {
  int calls = 0;
  client.whenAnswered([&calls] { ++calls; });
  EXPECT_EQ(calls, 1);  // nothing was awaited

  std::vector<std::string> answered;
  const auto note = [&answered](const std::string& name) {
    return [&answered, name](const NetworkEvent&) { answered.push_back(name); };
  };
  client.send({url("/first")}, note("first"));
  QTcpSocket& first = accept();
  const Action cancel = client.send({url("/cancelled")}, note("cancelled"));
  accept();
  client.whenAnswered([&] {
    ++calls;
    answered.push_back("all");
  });
  client.send({url("/later")}, note("later"));
  QTcpSocket& later = accept();

  respond(first, "200 OK\nContent-Length: 0\n\n");
  serveUntil([&] { return !answered.empty(); });
  EXPECT_EQ(calls, 1);
  cancel();
  EXPECT_EQ(calls, 2);
  respond(later, "200 OK\nContent-Length: 0\n\n");
  serveUntil([&] { return answered.size() == 3; });
  EXPECT_EQ(answered, (std::vector<std::string>{"first", "all", "later"}));
  EXPECT_EQ(calls, 2);
}

TEST_F(HttpClientTest, GivesUpOnAnEndlessBody) {
  send({url("/")});
  QTcpSocket& socket = accept();
  socket.write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
  const QByteArray megabyte(1 << 20, 'x');
  serveUntil([&] {
    if (socket.bytesToWrite() == 0) socket.write(megabyte);
    return answer.has_value();
  });
  EXPECT_TRUE(answer->isError());
}

}  // namespace
}  // namespace vx::test
