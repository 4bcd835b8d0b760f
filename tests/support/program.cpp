#include "support/program.h"

#include <QApplication>
#include <QLoggingCategory>

#include <gtest/gtest.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include "support/folders.h"

// Fontconfig keeps its tables in a way that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace vx::test {

int runTests(int argc, char** argv) {
  // The app loads FFmpeg when it first plays or records. Its libraries keep thread-local data,
  // which the leak checker cannot walk in a library loaded that late, so tests load it at start.
  static_cast<void>(avformat_version());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_NO_GLIB", "1");
  const TempFolder runtimeFolder;
  qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().c_str());
  QLoggingCategory::setFilterRules("qt.*=false");
  const QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}

}  // namespace vx::test
