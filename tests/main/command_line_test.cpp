#include "main/command_line.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "support/folders.h"

namespace vx {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  const test::TempFolder folder;
  const std::string sound = folder.write("voice.wav", "RIFF");
  const auto line = CommandLine::parse({"--server", "https://example.test/api/", "--data=second",
                                        "voxiro://?page=home", "--lang", "en", "--platform", "ios",
                                        "--mic", sound});
  EXPECT_EQ(line.error, "");
  EXPECT_EQ(line.serverUrl, "https://example.test/api");
  EXPECT_EQ(line.link, "voxiro://?page=home");
  EXPECT_EQ(line.desktop.dataFolder, std::filesystem::current_path() / "second");
  EXPECT_EQ(line.desktop.language, "en");
  EXPECT_EQ(line.desktop.platform, PlatformKind::ios);
  EXPECT_EQ(line.desktop.microphoneFile, sound);

  EXPECT_EQ(CommandLine::parse({}).desktop.platform, PlatformKind::android);
  EXPECT_TRUE(CommandLine::parse({"--lang", "ja", "--help"}).help);
}

TEST(CommandLine, NamesWhatIsWrong) {
  const std::pair<std::vector<std::string_view>, const char*> cases[] = {
      {{"--loud"}, "unknown option '--loud'"},
      {{"--lang"}, "--lang needs ja or en"},
      {{"--data", "--lang", "en"}, "--data needs a folder"},
      {{"--data", "/dev/null"}, "--data needs a folder, not '/dev/null'"},
      {{"--lang=fr"}, "--lang needs ja or en, not 'fr'"},
      {{"--platform", "tv"}, "--platform needs android, ios or simulator, not 'tv'"},
      {{"--server", "http://"}, "--server needs an http or https address, not 'http://'"},
      {{"--mic", "/no/such.wav"}, "--mic needs a sound file, not '/no/such.wav'"},
      {{"a:1", "b:2"}, "only one link can be opened: 'b:2'"},
  };
  for (const auto& [arguments, error] : cases) {
    EXPECT_EQ(CommandLine::parse(arguments).error, error);
  }
}

}  // namespace
}  // namespace vx
