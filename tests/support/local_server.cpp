#include "support/local_server.h"

#include <QProcess>
#include <csignal>

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/prctl.h>

namespace vx::test {
namespace {

constexpr std::chrono::seconds kLongestWait{120};
constexpr int kLongestWaitMs = std::chrono::milliseconds(kLongestWait).count();
constexpr std::string_view kReady = "listening on ";

httplib::Client clientOf(const std::string& url) {
  httplib::Client client(url);
  client.set_read_timeout(kLongestWait);
  client.set_url_encode(false);
  return client;
}

}  // namespace

LocalServer::LocalServer(std::vector<std::string> options) : options_(std::move(options)) {
  start();
}

LocalServer::~LocalServer() { stop(); }

void LocalServer::start() {
  if (process_) return;
  const std::string port = url_.empty() ? "0" : url_.substr(url_.rfind(':') + 1);
  QStringList arguments{"--port", port.c_str(), "--data", data_.path().c_str()};
  for (const std::string& option : options_) arguments << option.c_str();

  process_ = std::make_unique<QProcess>();
  process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // It must not outlive a test that crashes.
  process_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
  process_->start(QString::fromStdString(programFolder() + "/voxiro-server"), arguments);
  while (process_->canReadLine() || process_->waitForReadyRead(kLongestWaitMs)) {
    if (!process_->canReadLine()) continue;
    const std::string line = process_->readLine().trimmed().toStdString();
    if (!line.starts_with(kReady)) continue;
    url_ = line.substr(kReady.size());
    return;
  }
  failTest("voxiro-server did not start: " + process_->errorString().toStdString());
}

void LocalServer::stop() {
  if (!process_) return;
  process_->waitForFinished(0);
  EXPECT_EQ(process_->state(), QProcess::Running) << "The server has died.";
  process_->kill();
  process_->waitForFinished(kLongestWaitMs);
  process_.reset();
}

Json LocalServer::post(const std::string& path, const Fields& fields,
                       const std::map<std::string, FormFile>& files) const {
  httplib::MultipartFormDataItems items;
  for (const auto& [name, value] : fields) items.push_back({name, value});
  for (const auto& [name, file] : files) {
    items.push_back({name, file.bytes, file.filename, file.contentType});
  }
  const auto reply = clientOf(url_).Post(path, items);
  if (!reply || reply->status != 200) {
    failTest(path + " answered " + (reply ? std::to_string(reply->status) : "nothing"));
  }
  return Json::parse(reply->body);
}

WebPage LocalServer::get(const std::string& pathOrUrl) const {
  const std::string path = pathOrUrl.substr(pathOrUrl.starts_with(url_) ? url_.size() : 0);
  // Tests never leave this machine: elsewhere there is only an empty page.
  if (!path.starts_with('/')) return {};
  const auto reply = clientOf(url_).Get(path);
  if (!reply) return {.status = -1};
  return {reply->status, reply->get_header_value("Location"), reply->body};
}

}  // namespace vx::test
