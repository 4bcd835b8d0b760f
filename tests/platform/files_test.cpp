#include "platform/files.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "support/folders.h"

namespace vx::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

struct FilesTest : testing::Test {
  TempFolder folder;
  Files files{folder.path() + "/data", folder.path()};
};

TEST_F(FilesTest, KeepsListsAndDeletesFiles) {
  ASSERT_TRUE(files.writeText("7/b.txt", "old"));
  ASSERT_TRUE(files.writeText("7/b.txt", "a\0b"s));
  ASSERT_TRUE(files.copyFile("7/b.txt", Dir::documents, "7/a.txt", Dir::documents));
  ASSERT_TRUE(files.createDirectory("7/deal"));
  EXPECT_EQ(files.readText("7/a.txt"), "a\0b"s);
  EXPECT_FALSE(files.writeText("7/deal", "a folder is in the way"));
  EXPECT_THAT(files.list("7"), testing::ElementsAre("a.txt", "b.txt"));
  EXPECT_FALSE(files.readText("7/deal"));
  EXPECT_TRUE(files.deleteDocument("7"));
  EXPECT_FALSE(files.existsDirectory("7"));
  EXPECT_FALSE(files.deleteDocument("7"));
}

TEST_F(FilesTest, NoNameLeavesItsFolder) {
  const std::string secret = folder.write("data/secret", "s");
  for (const std::string& name :
       {""s, "."s, ".."s, "../secret"s, "a/../../secret"s, "..\0x"s, secret}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(files.readText(name));
    EXPECT_FALSE(files.writeText(name, "x"));
    EXPECT_FALSE(files.deleteDocument(name));
  }
  EXPECT_FALSE(files.deleteDocument("data/secret", Dir::resource));
  EXPECT_EQ(readFile(secret), "s");
}

TEST_F(FilesTest, OnlyTheOwnerCanReadAnything) {
  files.writeText("7/token.txt", "t");
  files.putKeychainValue("a", "1");
  files.putKeychainValue("b", "2");
  EXPECT_EQ(Files(folder.path() + "/data", "").getKeychainValue("a"), "1");
  for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
    EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry;
  }
}

}  // namespace
}  // namespace vx::test
