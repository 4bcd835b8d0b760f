#include "platform/json.h"

#include <gtest/gtest.h>

#include "platform/crypto.h"

namespace vx {
namespace {

TEST(Json, ReadsNumbersSentEitherWay) {
  const struct {
    const char* json;
    std::optional<std::int64_t> integer;
    std::optional<std::string> text;
    int plain;
    bool truthy;
  } cases[] = {
      {"12", 12, "12", 12, true},
      {R"("12")", 12, "12", 12, true},
      {"12.0", 12, "12", 12, true},
      {"2.5", {}, "2.5", 2, true},
      {R"("0")", 0, "0", 0, false},
      {R"("9007199254740993")", 9007199254740993, "9007199254740993", -1, true},
      {"18446744073709551615", {}, "18446744073709551615", -1, true},
      {R"("12x")", {}, "12x", -1, false},
      {R"("nan")", {}, "nan", -1, false},
      {R"("true")", {}, "true", -1, true},
      {"true", {}, {}, -1, true},
      {"null", {}, {}, -1, false},
      {"[1]", {}, {}, -1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const Json value = Json::parse(c.json);
    EXPECT_EQ(value.integer(), c.integer);
    EXPECT_EQ(value.text(), c.text);
    EXPECT_EQ(value.intOr(-1), c.plain);
    EXPECT_EQ(value.truthy(), c.truthy);
  }
}

TEST(Json, WhatIsBrokenOrMissingIsAbsent) {
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  for (const std::string text : {"", "<html>", R"({"a":)", "1e999", deep.c_str()}) {
    EXPECT_FALSE(Json::parse(text).exists());
  }
  EXPECT_FALSE(Json::parse(R"({"a":1})")["a"]["b"].at(3)["c"].exists());
  EXPECT_TRUE(Json::parse(R"("\")" + std::string(500, '[') + "\"").isText());
}

TEST(Json, APartOutlivesItsDocumentAndEditsMakeCopies) {
  const Json user = Json::parse(R"({"users":[{"name":"あ","age":3}]})")["users"].at(0);
  EXPECT_EQ(user.with("age", {}).with("id", 7).dump(), R"({"id":7,"name":"あ"})");
  EXPECT_EQ(user, Json::object({{"name", "あ"}, {"age", 3}, {"absent", {}}}));
  EXPECT_EQ(Json("a\xff").dump(), "\"a\uFFFD\"");
}

TEST(Crypto, DigestsAndUuidsHaveTheirStandardForm) {
  EXPECT_EQ(sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  const std::string uuid = newUuid();
  EXPECT_EQ(uuid.size(), 36u);
  EXPECT_EQ(uuid.substr(13, 2), "-4");
  EXPECT_NE(uuid, newUuid());
}

}  // namespace
}  // namespace vx
