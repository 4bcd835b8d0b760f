// Runs the benchmarks on Qt without a display.
#include <QApplication>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include "platform/qt/desktop.h"
#include "support/folders.h"

int main(int argc, char** argv) {
  // As the app's desktop does, so that the memory measured is the app's.
  vx::qt::keepLargeBlocksApart();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_NO_GLIB", "1");
  const vx::test::TempFolder runtimeFolder;
  qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().c_str());
  QLoggingCategory::setFilterRules("qt.*=false");
  // The helpers that the bench shares with the tests report their failures through GoogleTest.
  testing::InitGoogleTest(&argc, argv);
  benchmark::Initialize(&argc, argv);
  const QApplication application(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return testing::UnitTest::GetInstance()->Failed() ? 1 : 0;
}
