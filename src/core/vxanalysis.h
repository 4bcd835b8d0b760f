// Usage records for our own server, sent in batches of ten and dropped at logout.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/vxnetwork.h"

namespace vx::core {

class RecordQueue {
 public:
  RecordQueue(App& app, std::string path);

  void add(Json record);
  void send(const std::vector<Json>& records) const;
  std::vector<Json> take() { return std::exchange(records_, {}); }

 private:
  App& app_;
  std::string path_;
  std::vector<Json> records_;
};

struct AnalysisEvent {
  std::string name;
  FieldValue status1 = "NULL";
  FieldValue status2 = "NULL";
  FieldValue status3 = "NULL";
  bool direct = false;  // sent at once, by itself
};

class Vxanalysis {
 public:
  explicit Vxanalysis(App& app);

  void event(const AnalysisEvent& event);
  // Records the move from the previous screen or step to this one.
  void session(const std::string& name, std::optional<int> usageTime = {});

  // The records that are not sent yet wait in a file while the app is away.
  void suspend();
  void resume();

 private:
  int secondsSinceStart() const;

  App& app_;
  RecordQueue events_;
  RecordQueue sessions_;
  std::string previous_ = "session_start";
  double startTime_;
};

// How long each post was listened to.
class Vxlisten {
 public:
  explicit Vxlisten(App& app);

  void playStart(PostId id);
  void isset(PostId id, double duration, const std::string& pattern = "normal");

  // Set by the screen that plays.
  std::string playType = "timeline";
  std::string playLocation;

 private:
  App& app_;
  RecordQueue listens_;
  std::map<PostId, double> starts_;
};

}  // namespace vx::core
