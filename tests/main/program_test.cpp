// The real program, in a real window.
#include <QProcess>

#include <gmock/gmock.h>

#include "support/folders.h"

namespace vx::test {
namespace {

constexpr int kPatience = 120'000;

struct Outcome {
  int status;
  std::string output;
};

Outcome runToEnd(const QString& program, const QStringList& arguments) {
  auto environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
    environment.remove(name);
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  const bool ended = process.waitForFinished(kPatience);
  return {ended ? process.exitCode() : -1, process.readAll().toStdString()};
}

QString voxiro() { return QString::fromStdString(programFolder()) + "/voxiro"; }

TEST(Program, ExplainsItselfWithoutADisplay) {
  const Outcome help = runToEnd(voxiro(), {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.output, testing::StartsWith("Usage: voxiro"));

  const Outcome bad = runToEnd(voxiro(), {"--lang", "fr"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.output, "voxiro: --lang needs ja or en, not 'fr' (see --help)\n");

  const Outcome blind = runToEnd(voxiro(), {});
  EXPECT_EQ(blind.status, 1);
  EXPECT_THAT(blind.output, testing::HasSubstr("no display"));
}

TEST(Program, OpensAWindowThatFitsTheScreenAndTakesInput) {
  constexpr auto kSession = R"(
    set -e
    "$0" --data "$1" --server http://127.0.0.1:1 & app=$!
    trap 'kill $app' EXIT
    window=$(timeout 100 xdotool search --sync --onlyvisible --name '^Voxiro$')
    xdotool getwindowgeometry "$window"
    xdotool mousemove --window "$window" 200 20 click 1 click 5 key Escape sleep 1
    xdotool windowsize --sync "$window" 700 500 sleep 0.5
    grep -cE 'WebEngine|libavformat' /proc/$app/maps | sed 's/^/heavy libraries: /'
    xdotool getwindowname "$window" | sed 's/$/ still runs/'
  )";
  const TempFolder data;
  const Outcome session =
      runToEnd("xvfb-run", {"--auto-servernum", "--server-args=-screen 0 1280x800x24", "sh", "-c",
                            kSession, voxiro(), QString::fromStdString(data.path())});
  EXPECT_EQ(session.status, 0) << session.output;
  EXPECT_THAT(session.output, testing::HasSubstr("Geometry: 406x720"));
  EXPECT_THAT(session.output, testing::HasSubstr("heavy libraries: 0\nVoxiro still runs"));
  EXPECT_THAT(session.output, testing::Not(testing::HasSubstr("error")));
}

}  // namespace
}  // namespace vx::test
