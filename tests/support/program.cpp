#include "support/program.h"

#include <QApplication>
#include <QLoggingCategory>

#include <gtest/gtest.h>

#include "support/folders.h"

// Fontconfig keeps its tables in a way that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace vx::test {

int runTests(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_NO_GLIB", "1");
  const TempFolder runtimeFolder;
  qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().c_str());
  QLoggingCategory::setFilterRules("qt.*=false");
  const QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}

}  // namespace vx::test
