#include "platform/crypto.h"

#include <map>

#include <gmock/gmock.h>

namespace vx::test {
namespace {

TEST(CryptoTest, RandomTextsDrawEveryLetterOfTheirAlphabetAsOften) {
  EXPECT_EQ(randomText(5, ""), "");
  EXPECT_EQ(randomText(0), "");
  EXPECT_EQ(randomText(-3), "");
  EXPECT_NE(randomText(32), randomText(32));

  // An alphabet of three letters, which no block of random bytes divides evenly.
  const std::string text = randomText(30000, "abc");
  ASSERT_EQ(text.size(), 30000u);
  std::map<char, int> counts;
  for (const char letter : text) ++counts[letter];
  ASSERT_THAT(counts, testing::SizeIs(3));
  for (const auto& [letter, count] : counts) {
    SCOPED_TRACE(letter);
    EXPECT_NEAR(count, 10000, 600);
  }
  const std::string uuid = newUuid();
  EXPECT_THAT(uuid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-"
                                          "[0-9a-f]{12}"));
}

}  // namespace
}  // namespace vx::test
