// The text helpers and the translation tables.
#include <map>

#include "core/library.h"
#include "support/test_app.h"

namespace vx::test {
namespace {

using Texts = AppTest;

TEST(Library, EncodesAndCountsByCodePoint) {
  EXPECT_EQ(core::url_encode("a b\nあ&"), "a+b%0D%0A%E3%81%82%26");
  EXPECT_EQ(core::url_decode("a+%E3%81%82%zz%4"), "a あ%zz%4");
  EXPECT_EQ(core::utf8len("aあ😀"), 3);
  EXPECT_EQ(core::utf8Prefix("aあ😀", 2), "aあ");
  EXPECT_EQ(core::basename("http://h/a/b.png.dds"), "b.png");
  EXPECT_EQ(core::split("a,,b,", ","), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(core::changeSeconds(65.9), "1:05");
}

TEST_F(Texts, TruncationKeepsTheLongestPrefixThatFits) {
  EXPECT_EQ(core::textTruncate(app(), "あい\nうえ", "…", 200, 20), "あいうえ");
  EXPECT_EQ(core::textTruncate(app(), "あいうえおかきく", "ん", 90, 20), "あいうん");
  EXPECT_EQ(core::textTruncate(app(), "あい", "ん", 10, 20), "");
}

TEST_F(Texts, AgesGrowFromSecondsToADate) {
  const double now = timers().wallTime();
  const auto age = [&](double seconds) {
    return core::diffTime(app(), core::formatDate(now - seconds));
  };
  EXPECT_EQ(age(-30), "just now");
  EXPECT_EQ(age(59 * 60), "59m ago");
  EXPECT_EQ(age(23 * 3600), "23h ago");
  EXPECT_EQ(age(10 * 86400 + 7200), "10d ago");
  EXPECT_EQ(core::diffTime(app(), "2001-03-09 10:00:00"), "03.09");
  EXPECT_EQ(core::diffTime(app(), "yesterday"), "");
}

TEST_F(Texts, EveryKeyIsDefinedOnceInBothLanguages) {
  std::map<std::string, std::string> homes;
  for (const std::string& name : files().list("json/texts", Dir::resource)) {
    const Json table = Json::parse(*files().readText("json/texts/" + name, Dir::resource));
    ASSERT_TRUE(table.isObject()) << name;
    for (const auto& [key, texts] : table.members()) {
      EXPECT_TRUE(texts.at(0).isText() && texts.at(1).isText()) << key;
      EXPECT_TRUE(homes.emplace(key, name).second) << key << ": " << homes[key] << ", " << name;
    }
  }
}

}  // namespace
}  // namespace vx::test
