// Every scene that the code names and every page that a link may name leads somewhere: a name
// that nothing registers only shows "page not found" to the user who tapped it.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "core/links.h"
#include "core/scene_library.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> readSources() {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(VOXIRO_SOURCE_DIR) / "src")) {
    const auto extension = entry.path().extension();
    if (extension != ".cpp" && extension != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    files[fs::relative(entry.path(), VOXIRO_SOURCE_DIR).string()] = text.str();
  }
  return files;
}

void eachMatch(const std::string& text, const std::regex& pattern,
               const std::function<void(const std::smatch&)>& found) {
  for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
    found(*match);
}

// Where a text constant is defined: `kName = "..."` or `kName[] = "..."`.
struct Constant {
  std::string file;
  std::string value;
};
using Constants = std::multimap<std::string, Constant>;

Constants constantsIn(const std::map<std::string, std::string>& files) {
  const std::regex definition(R"re(\b(k[A-Za-z0-9_]*)(\[\])?\s*=\s*"([^"]+)")re");
  Constants constants;
  for (const auto& [path, text] : files) {
    // Only the lines that can hold one, since the whole tree is large for a pattern.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      if (line.find("= \"") == std::string::npos) continue;
      eachMatch(line, definition, [&](const std::smatch& match) {
        constants.emplace(match[1], Constant{path, match[3]});
      });
    }
  }
  return constants;
}

// The values that `kName` or `Class::kName` may stand for; of a class's constant, those of the
// files that define the class.
std::set<std::string> valuesOf(const std::map<std::string, std::string>& files,
                               const Constants& constants, const std::string& identifier) {
  std::string name = identifier;
  std::string owner;
  if (const auto colons = identifier.rfind("::"); colons != std::string::npos) {
    name = identifier.substr(colons + 2);
    owner = identifier.substr(0, colons);
    if (const auto inner = owner.rfind("::"); inner != std::string::npos)
      owner = owner.substr(inner + 2);
  }
  std::set<std::string> values;
  const auto [from, to] = constants.equal_range(name);
  for (auto it = from; it != to; ++it) {
    const std::string& text = files.at(it->second.file);
    const bool owns = owner.empty() || text.find("class " + owner) != std::string::npos ||
                      text.find("struct " + owner) != std::string::npos;
    if (owns) values.insert(it->second.value);
  }
  return values;
}

// The scene names in the code: every text shaped like one ("Controller.playlist"), and whatever
// is handed to a scene change by its text or by the name of a text constant.
std::map<std::string, std::string> sceneNamesInTheCode() {
  const auto files = readSources();
  const Constants constants = constantsIn(files);
  std::map<std::string, std::string> names;  // name → the first file that asks for it
  const std::regex shaped(R"re("((Controller|lib|leftMenu_lib|leftMenuDir)\.[A-Za-z_]+)")re");
  const std::regex change(R"re(gotoScene\(\s*("([^"]+)"|[A-Za-z_][A-Za-z_0-9:]*)\s*[,)])re");
  for (const auto& [path, text] : files) {
    if (path.starts_with("src/platform/")) continue;  // the scene machinery itself names none
    eachMatch(text, shaped, [&](const std::smatch& match) { names.emplace(match[1], path); });
    if (text.find("gotoScene(") == std::string::npos) continue;
    eachMatch(text, change, [&](const std::smatch& match) {
      if (match[2].matched) {
        names.emplace(match[2], path);
        return;
      }
      for (const std::string& value : valuesOf(files, constants, match[1]))
        names.emplace(value, path);
    });
  }
  return names;
}

struct SceneNames : AppTest {
  SceneNames() { signIn(); }
};

TEST_F(SceneNames, EverySceneThatTheCodeNamesIsRegistered) {
  const auto names = sceneNamesInTheCode();
  // The scan must see the tables it is meant to check, or it proves nothing.
  ASSERT_GT(names.size(), 40U);
  for (const char* known : {"home", "Controller.playlist", "leftMenu_lib.inquiryPage"})
    EXPECT_TRUE(names.contains(known)) << known;
  for (const auto& [name, path] : names) {
    // The server's layouts may still name the single post by its older page; it is renamed
    // before the scene changes.
    if (name == "lib.singleComment") continue;
    EXPECT_TRUE(scenes().has(name)) << '"' << name << "\" (" << path << ") is no scene";
  }
}

struct LinkCase {
  const char* link;
  const char* scene;
};

// The pages that links from outside, the server and notices may name, and the screen each opens.
constexpr LinkCase kLinks[] = {
    {"page=home", "home"},
    {"page=userpageCreate&status=2", "lib.userpageCreate"},
    {"page=helpPage", "leftMenu_lib.inquiryPage"},
    {"page=tweet&status=1", "Controller.openspace"},
    {"page=openspace&status=1", "Controller.openspace"},
    {"page=openspcae&status=1", "Controller.openspace"},
    {"page=presentList", "leftMenu_lib.presentListPage"},
    {"page=storeList", "leftMenu_lib.storeListPage"},
    {"page=present&status_type=stamp&status_id=1", "leftMenu_lib.presentPage"},
    {"page=store&status_type=stamp&status_id=1", "leftMenu_lib.storePage"},
    {"page=sharePage", "leftMenu_lib.invitePage"},
    {"page=invitePage", "leftMenu_lib.invitePage"},
    {"page=advertisePage", "leftMenu_lib.advertisePage"},
    {"page=tag&status=voice", "lib.messageTagList"},
    {"page=single&type=timeline&status=7", "Controller.singleComment"},
    {"page=singleComment&status=7", "Controller.singleComment"},
    {"page=avatarFaceEdit", "Controller.avatarFaceEdit"},
    {"page=avatarFashionEdit", "Controller.avatarFashionEdit"},
    {"page=closespace&status=3", "closeSpaceTweet"},
    {"page=lib.createOpenSpacePage", "lib.createOpenSpacePage"},
    {"page=lib.createCloseSpacePage", "lib.createCloseSpacePage"},
};

TEST_F(SceneNames, EveryPageThatALinkNamesOpensItsScreen) {
  for (const LinkCase& link : kLinks) {
    SCOPED_TRACE(link.link);
    get<core::SceneLibrary>().goHome();
    settle();
    openLink(std::string("voxiro://open?") + link.link);
    settle();
    EXPECT_FALSE(shows("res_PageNotFound"));
    EXPECT_EQ(scene(), link.scene);
  }
}

}  // namespace
}  // namespace vx::test
