// Throws malformed requests at every path of the local server, on loopback, and checks that it
// stands: no crash, no answer of 500 or more, no file of the database served, and nothing changed
// for any user but the one whose token the requests carry.
//
//   voxiro-fuzz --server PROGRAM --fields FILE [--seed N] [--rounds N] [--seconds N] [--out DIR]
//
// FILE lists the field names that the server reads, one a line (tools/fuzz-server makes it). The
// server runs on a fresh data folder in DIR. Exit status 0 when nothing was found, 1 otherwise.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// A name that no real file has, to find files written where the path-like names pointed.
constexpr char kMark[] = "vxfuzzmark";

struct Options {
  std::string server;
  std::string fields;
  std::uint32_t seed = 1;
  int rounds = 12;
  int seconds = 600;
  fs::path out = "build/fuzz";
};

std::optional<Options> parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const std::string value = argv[i + 1];
    if (name == "--server") {
      options.server = value;
    } else if (name == "--fields") {
      options.fields = value;
    } else if (name == "--seed") {
      options.seed = static_cast<std::uint32_t>(std::stoul(value));
    } else if (name == "--rounds") {
      options.rounds = std::stoi(value);
    } else if (name == "--seconds") {
      options.seconds = std::stoi(value);
    } else if (name == "--out") {
      options.out = value;
    } else {
      return std::nullopt;
    }
  }
  if (argc % 2 == 0 || options.server.empty() || options.fields.empty()) return std::nullopt;
  return options;
}

std::vector<std::string> lines(std::istream& in) {
  std::vector<std::string> found;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) found.push_back(line);
  }
  return found;
}

std::vector<std::string> routesOf(const std::string& server) {
  FILE* pipe = popen((server + " --routes").c_str(), "r");
  if (!pipe) return {};
  std::string text;
  char buffer[4096];
  while (const std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  pclose(pipe);
  std::istringstream in(text);
  return lines(in);
}

// The server under test, started on a free port of loopback.
class Server {
 public:
  Server(std::string program, fs::path data)
      : program_(std::move(program)), data_(std::move(data)) {
    start();
  }
  ~Server() { stop(); }

  int port() const { return port_; }
  bool alive() {
    if (pid_ <= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == 0) return true;
    pid_ = -1;
    exitStatus_ = status;
    return false;
  }
  std::string howItEnded() const {
    if (WIFSIGNALED(exitStatus_))
      return "killed by signal " + std::to_string(WTERMSIG(exitStatus_));
    return "exited with " + std::to_string(WEXITSTATUS(exitStatus_));
  }
  void restart() {
    stop();
    start();
  }

 private:
  void start() {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string data = data_.string();
    std::vector<char*> argv = {program_.data(),
                               const_cast<char*>("--port"),
                               const_cast<char*>("0"),
                               const_cast<char*>("--data"),
                               const_cast<char*>(data.c_str()),
                               nullptr};
    if (posix_spawn(&pid_, program_.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
      throw std::runtime_error("cannot start " + program_);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    FILE* reading = fdopen(out[0], "r");
    char line[256];
    while (fgets(line, sizeof line, reading)) {
      const std::string text = line;
      const auto colon = text.rfind(':');
      if (text.starts_with("listening on ") && colon != std::string::npos) {
        port_ = std::stoi(text.substr(colon + 1));
        break;
      }
    }
    // The rest of what it prints is not read; leave the pipe open so that it never blocks on it.
    reading_ = reading;
    if (port_ == 0) throw std::runtime_error("the server did not start");
  }
  void stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
    if (reading_) fclose(reading_);
    reading_ = nullptr;
    port_ = 0;
  }

  std::string program_;
  fs::path data_;
  pid_t pid_ = -1;
  int port_ = 0;
  int exitStatus_ = 0;
  FILE* reading_ = nullptr;
};

struct User {
  std::string uid;
  std::string token;
};

std::optional<User> createUser(httplib::Client& client, const std::string& name) {
  const auto reply =
      client.Post("/account/create.php", httplib::Params{{"username", name}, {"language", "en"}});
  if (!reply || reply->status != 200) return std::nullopt;
  const Json body = Json::parse(reply->body, nullptr, false);
  if (!body.contains("profile")) return std::nullopt;
  const Json& profile = body["profile"];
  const Json uid = profile.value("uid", Json());
  return User{uid.is_string() ? uid.get<std::string>() : uid.dump(),
              profile.value("token", std::string())};
}

// Everything that belongs to users other than `self`: their accounts and every row that they
// made. Deliveries to them (notices, room events) come from others by design and are left out, and
// so are the pending tickets of the connection pages, which anybody may open for an id: a ticket
// connects nothing until the page's own button answers it.
std::map<std::string, std::vector<std::string>> othersRows(const fs::path& database,
                                                           const std::string& self) {
  SQLite::Database db(database.string(), SQLite::OPEN_READONLY);
  db.setBusyTimeout(5000);
  std::map<std::string, std::vector<std::string>> rows;
  const std::set<std::string> deliveries = {"notices", "events", "diagnostics", "sessions",
                                            "consent_tickets"};
  SQLite::Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
  while (tables.executeStep()) {
    const std::string table = tables.getColumn(0).getString();
    if (deliveries.contains(table)) continue;
    std::string owner;
    SQLite::Statement columns(db, "SELECT name FROM pragma_table_info(?)");
    columns.bind(1, table);
    while (columns.executeStep()) {
      const std::string column = columns.getColumn(0).getString();
      if (column == "user_id" || column == "owner_id") owner = column;
    }
    if (table == "users") owner = "id";
    if (owner.empty()) continue;
    // A view of a space is counted whoever looks.
    const std::string select = table == "spaces" ? "SELECT id, kind, owner_id, peer_id, title, "
                                                   "detail, style, background, cell_background, "
                                                   "icon, deadline, ended_at FROM spaces"
                                                 : "SELECT * FROM \"" + table + "\"";
    SQLite::Statement query(db, select + " WHERE " + owner + " != ? ORDER BY 1");
    query.bind(1, self);
    auto& found = rows[table];
    while (query.executeStep()) {
      std::string row;
      for (int i = 0; i < query.getColumnCount(); ++i) {
        row += query.getColumn(i).getString();
        row += '|';
      }
      found.push_back(std::move(row));
    }
  }
  return rows;
}

class Fuzz {
 public:
  Fuzz(const Options& options, std::vector<std::string> fields)
      : options_(options), fields_(std::move(fields)), random_(options.seed) {}

  int run() {
    const fs::path data = options_.out / ("data-" + std::to_string(options_.seed));
    fs::remove_all(data);
    fs::create_directories(options_.out);
    const auto routes = routesOf(options_.server);
    if (routes.empty()) {
      std::cerr << "the server lists no routes\n";
      return 1;
    }
    Server server(options_.server, data);
    auto client = clientOf(server);
    const auto self = createUser(*client, "fuzz");
    const auto other = createUser(*client, "other");
    if (!self || !other) {
      std::cerr << "cannot make the fuzz's users\n";
      return 1;
    }
    self_ = *self;
    other_ = *other;
    const auto before = othersRows(data / "voxiro.sqlite", self_.uid);

    const auto deadline = Clock::now() + std::chrono::seconds(options_.seconds);
    int requests = 0;
    for (int round = 0; round < options_.rounds && Clock::now() < deadline; ++round) {
      for (const std::string& route : routes) {
        if (Clock::now() >= deadline) break;
        const auto space = route.find(' ');
        const std::string method = route.substr(0, space);
        const std::string path = route.substr(space + 1);
        if (path == "/account/create.php") continue;  // anybody may make accounts
        ++requests;
        const Outcome outcome = send(*client, method, path);
        if (!server.alive()) {
          report(route, "the server died (" + server.howItEnded() + ") on " + outcome.sent);
          server.restart();
          client = clientOf(server);
        } else if (outcome.status >= 500) {
          report(route, std::to_string(outcome.status) + " on " + outcome.sent);
        }
      }
    }
    requests += probeFiles(*client);

    const auto after = othersRows(data / "voxiro.sqlite", self_.uid);
    for (const auto& [table, rows] : before) {
      const auto& now = after.contains(table) ? after.at(table) : std::vector<std::string>{};
      if (now == rows) continue;
      std::vector<std::string> gone, added;
      std::set_difference(rows.begin(), rows.end(), now.begin(), now.end(),
                          std::back_inserter(gone));
      std::set_difference(now.begin(), now.end(), rows.begin(), rows.end(),
                          std::back_inserter(added));
      report(table, "another user's rows changed: " + std::to_string(gone.size()) + " gone (" +
                        (gone.empty() ? "" : gone.front().substr(0, 160)) + "), " +
                        std::to_string(added.size()) + " new (" +
                        (added.empty() ? "" : added.front().substr(0, 160)) + ")");
    }
    for (const fs::path& place : {fs::path("/tmp"), fs::current_path(), options_.out}) {
      findMarkedFiles(place, data);
    }

    std::cout << requests << " requests over " << routes.size() << " routes, seed " << options_.seed
              << ": " << findings_ << " findings\n";
    return findings_ == 0 ? 0 : 1;
  }

 private:
  static std::unique_ptr<httplib::Client> clientOf(const Server& server) {
    auto client = std::make_unique<httplib::Client>("127.0.0.1", server.port());
    client->set_read_timeout(10, 0);
    return client;
  }

  struct Outcome {
    int status = 0;
    std::string sent;
  };

  std::string pick(const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random_)];
  }
  bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

  std::string badValue() {
    static const std::vector<std::string> kValues = {"",
                                                     " ",
                                                     "-1",
                                                     "0",
                                                     "1",
                                                     "2",
                                                     "99999999999999999999",
                                                     "-9223372036854775808",
                                                     "1e999",
                                                     "NaN",
                                                     "0x10",
                                                     "abc",
                                                     "1 OR 1=1",
                                                     "' OR '1'='1",
                                                     "\"; DROP TABLE users; --",
                                                     std::string("../../../../tmp/") + kMark,
                                                     std::string(kMark) + "/../../x",
                                                     std::string("%2e%2e%2f%2e%2e%2f") + kMark,
                                                     "/etc/passwd",
                                                     "file:///etc/passwd",
                                                     "http://169.254.169.254/",
                                                     "javascript:alert(1)",
                                                     "voxiro.sqlite",
                                                     "../voxiro.sqlite",
                                                     "[]",
                                                     "{}",
                                                     "[\"a\"",
                                                     "{\"a\":",
                                                     "null",
                                                     "true",
                                                     "\xff\xfe\xfd",
                                                     std::string("a\0b", 3),
                                                     "\u3000\u3000",
                                                     "😀😀😀",
                                                     "<script>alert(1)</script>",
                                                     "%00",
                                                     "\r\nX-Injected: 1"};
    const int kind = std::uniform_int_distribution<int>(0, 9)(random_);
    if (kind == 0)
      return std::string(std::uniform_int_distribution<int>(1000, 200000)(random_), 'x');
    if (kind == 1) {
      std::string bytes(std::uniform_int_distribution<int>(0, 64)(random_), '\0');
      for (char& c : bytes)
        c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random_));
      return bytes;
    }
    return pick(kValues);
  }

  // Ids of the other user, of samples and of things that do not exist.
  std::string plausible(const std::string& field) {
    const bool idLike = field == "uid" || field.ends_with("_uid") || field.ends_with("_id") ||
                        field == "id" || field == "userId" || field == "sid" || field == "mid" ||
                        field == "gid" || field == "users";
    if (idLike) {
      const std::vector<std::string> ids = {other_.uid, self_.uid, "1",  "2",     "3",
                                            "5",        "8",       "13", "21",    "40",
                                            "100",      "0",       "-1", "999999"};
      const std::string id = pick(ids);
      return field == "users" ? "[" + id + "]" : id;
    }
    return pick({"1", "0", "2", "hello", "en", "ja", "[1]", "{}", "success", "OK"});
  }

  httplib::Params fieldsFor(const std::string& path) {
    httplib::Params params;
    // The caller: none, a wrong one, or the fuzz's own token naming another user.
    const int who = std::uniform_int_distribution<int>(0, 3)(random_);
    if (who >= 2) params.emplace("token", self_.token);
    if (who == 1) params.emplace("token", badValue());
    if (who == 3) params.emplace(pick({"uid", "my_uid", "userId"}), other_.uid);
    // Either all broken, or all plausible but one, which reaches further into an endpoint.
    const bool mostlyPlausible = chance(0.5);
    const int count = std::uniform_int_distribution<int>(0, mostlyPlausible ? 16 : 8)(random_);
    const int broken = std::uniform_int_distribution<int>(0, std::max(count - 1, 0))(random_);
    for (int i = 0; i < count; ++i) {
      const std::string field = pick(fields_);
      const bool plain = mostlyPlausible ? i != broken : chance(0.3);
      params.emplace(field, plain ? plausible(field) : badValue());
    }
    if (path.find("twitter") != std::string::npos && chance(0.5)) {
      params.emplace("oauth_token", badValue());
    }
    return params;
  }

  static std::string describe(const std::string& method, const std::string& path,
                              const httplib::Params& params, const std::string& how) {
    std::string text = method + " " + path + " " + how + " {";
    for (const auto& [name, value] : params) {
      text += name + "=" +
              (value.size() > 40 ? value.substr(0, 40) + "...(" + std::to_string(value.size()) + ")"
                                 : value);
      text += " ";
    }
    return text + "}";
  }

  std::string multipart(const httplib::Params& params, std::string& boundary) {
    boundary = "vxfuzz" + std::to_string(random_());
    std::string body;
    for (const auto& [name, value] : params) {
      body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n";
      body += value + "\r\n";
    }
    const std::string file = pick({"voice", "image", "video", "icon", "upload", "file"});
    body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + file +
            "\"; filename=\"" +
            pick({std::string("../../") + kMark + ".png", "a.m4a", "x.mp4",
                  std::string("/tmp/") + kMark, "..", ""}) +
            "\"\r\nContent-Type: " + pick({"image/png", "audio/mp4", "video/mp4", "text/html"}) +
            "\r\n\r\n" + badValue();
    // Broken in one of several ways, or whole.
    switch (std::uniform_int_distribution<int>(0, 4)(random_)) {
      case 0:
        break;  // no end at all
      case 1:
        body += "\r\n--" + boundary;
        break;  // an end without its dashes
      case 2:
        body += "\r\n--not" + boundary + "--\r\n";
        break;
      case 3:
        body.insert(0, "garbage without a boundary\r\n");
        break;
      default:
        body += "\r\n--" + boundary + "--\r\n";
        break;
    }
    return body;
  }

  Outcome send(httplib::Client& client, const std::string& method, const std::string& path) {
    const httplib::Params params = fieldsFor(path);
    const auto outcome = [&](const httplib::Result& result, const char* how) {
      return Outcome{result ? result->status : 0, describe(method, path, params, how)};
    };
    if (method == "GET")
      return outcome(client.Get(httplib::append_query_params(path, params)), "query");
    if (chance(0.25)) {
      std::string boundary;
      const std::string body = multipart(params, boundary);
      const std::string type =
          "multipart/form-data; boundary=" + (chance(0.8) ? boundary : std::string("other"));
      return outcome(client.Post(path, body, type), "multipart");
    }
    if (chance(0.1)) {
      const std::string type =
          pick({"application/x-www-form-urlencoded", "application/json", "text/plain"});
      return outcome(client.Post(path, badValue(), type), "broken body");
    }
    return outcome(client.Post(path, params), "form");
  }

  // Media and page paths that point out of the media folder.
  int probeFiles(httplib::Client& client) {
    const std::vector<std::string> paths = {"/media/../voxiro.sqlite",
                                            "/media/%2e%2e/voxiro.sqlite",
                                            "/media/..%2fvoxiro.sqlite",
                                            "/media/%2e%2e%2f%2e%2e%2fetc%2fpasswd",
                                            "/voxiro.sqlite",
                                            "/../voxiro.sqlite",
                                            "/media//etc/passwd",
                                            "/media/....//voxiro.sqlite"};
    for (const std::string& path : paths) {
      const auto reply = client.Get(path);
      if (!reply) continue;
      if (reply->status >= 500) report(path, std::to_string(reply->status));
      if (reply->body.starts_with("SQLite format") || reply->body.find("root:") == 0) {
        report(path, "served a file outside the media folder");
      }
    }
    return static_cast<int>(paths.size());
  }

  void findMarkedFiles(const fs::path& place, const fs::path& data) {
    std::error_code error;
    auto options = fs::directory_options::skip_permission_denied;
    for (auto entry = fs::recursive_directory_iterator(place, options, error);
         entry != fs::recursive_directory_iterator(); entry.increment(error)) {
      if (error) break;
      const std::string name = entry->path().filename().string();
      if (name.find(kMark) == std::string::npos) continue;
      const auto relative = fs::relative(entry->path(), data, error);
      if (!relative.empty() && !relative.string().starts_with("..")) continue;  // inside the data
      report(entry->path().string(), "a file written where a path-like name pointed");
    }
  }

  void report(const std::string& where, const std::string& what) {
    ++findings_;
    if (findings_ <= 200) std::cout << "FOUND " << where << ": " << what << '\n';
  }

  Options options_;
  std::vector<std::string> fields_;
  std::mt19937 random_;
  User self_;
  User other_;
  int findings_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const auto options = parse(argc, argv);
  if (!options) {
    std::cerr << "usage: voxiro-fuzz --server PROGRAM --fields FILE [--seed N] [--rounds N]"
                 " [--seconds N] [--out DIR]\n";
    return 2;
  }
  std::ifstream in(options->fields);
  auto fields = lines(in);
  if (fields.empty()) {
    std::cerr << "no fields in " << options->fields << '\n';
    return 2;
  }
  signal(SIGPIPE, SIG_IGN);
  try {
    return Fuzz(*options, std::move(fields)).run();
  } catch (const std::exception& error) {
    std::cerr << "voxiro-fuzz: " << error.what() << '\n';
    return 1;
  }
}
