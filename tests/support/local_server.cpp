#include "support/local_server.h"

#include <QLockFile>
#include <QProcess>
#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/prctl.h>

namespace vx::test {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::minutes kSamplesKeep{5};  // they are dated by when they were made
constexpr std::chrono::seconds kLongestWait{120};
constexpr int kLongestWaitMs = std::chrono::milliseconds(kLongestWait).count();
constexpr std::string_view kReady = "listening on ";

std::string serverProgram() { return programFolder() + "/voxiro-server"; }

bool isFresh(const fs::path& samples) {
  std::error_code missing;
  const auto made = fs::last_write_time(samples, missing);
  return !missing && made > fs::last_write_time(serverProgram()) &&
         fs::file_time_type::clock::now() - made < kSamplesKeep;
}

httplib::Client clientOf(const std::string& url) {
  httplib::Client client(url);
  client.set_read_timeout(kLongestWait);
  client.set_url_encode(false);
  return client;
}

}  // namespace

LocalServer::LocalServer(std::vector<std::string> options) : options_(std::move(options)) {
  copySamples();
  start();
}

// A server takes seconds to make its samples, so tests share one untouched copy of them.
void LocalServer::copySamples() {
  const std::string samples = programFolder() + "/test-samples";
  QLockFile lock(QString::fromStdString(samples + ".lock"));
  lock.setStaleLockTime(kLongestWaitMs);
  while (!lock.tryLock(100) && lock.error() == QLockFile::LockFailedError) {
  }
  if (isFresh(samples)) return fs::copy(samples, data_.path(), fs::copy_options::recursive);
  start();
  stop();
  url_.clear();
  const std::string unfinished = samples + ".new";
  fs::remove_all(samples);
  fs::remove_all(unfinished);
  fs::copy(data_.path(), unfinished, fs::copy_options::recursive);
  fs::rename(unfinished, samples);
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
  process_->start(QString::fromStdString(serverProgram()), arguments);
  while (process_->canReadLine() || process_->waitForReadyRead(kLongestWaitMs)) {
    if (!process_->canReadLine()) continue;
    const std::string line = process_->readLine().trimmed().toStdString();
    if (!line.starts_with(kReady)) continue;
    url_ = line.substr(kReady.size());
    return;
  }
  const std::string why = process_->state() == QProcess::NotRunning
                              ? "it ended with code " + std::to_string(process_->exitCode())
                              : process_->errorString().toStdString();
  failTest("voxiro-server did not start: " + why);
}

void LocalServer::stop() {
  if (!process_) return;
  process_->waitForFinished(0);
  EXPECT_EQ(process_->state(), QProcess::Running) << "The server has died.";
  process_->kill();
  process_->waitForFinished(kLongestWaitMs);
  process_.reset();
}

void LocalServer::startOnAnotherPort() {
  stop();
  const std::string before = url_;
  while (url_ == before) {
    stop();
    url_.clear();
    start();
  }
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

WebPage LocalServer::postPage(const std::string& path, const Fields& fields) const {
  httplib::MultipartFormDataItems items;
  for (const auto& [name, value] : fields) items.push_back({name, value, "", ""});
  const auto reply = clientOf(url_).Post(path, items);
  if (!reply) return {.status = -1};
  return {reply->status, reply->get_header_value("Location"), reply->body};
}

WebPage LocalServer::get(const std::string& pathOrUrl, const std::string& cookie) const {
  // The ad host is this server under the loopback's other name.
  std::string other = url_;
  if (const auto at = other.find("127.0.0.1"); at != other.npos) other.replace(at, 9, "localhost");
  std::size_t start = 0;
  if (pathOrUrl.starts_with(url_)) start = url_.size();
  if (pathOrUrl.starts_with(other)) start = other.size();
  const std::string path = pathOrUrl.substr(start);
  // Tests never leave this machine: elsewhere there is only an empty page.
  if (!path.starts_with('/')) return {};
  httplib::Headers headers;
  if (!cookie.empty()) headers.emplace("Cookie", cookie);
  const auto reply = clientOf(url_).Get(path, headers);
  if (!reply) return {.status = -1};
  return {reply->status, reply->get_header_value("Location"), reply->body};
}

}  // namespace vx::test
