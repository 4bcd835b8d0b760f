#include "platform/json.h"

#include <limits>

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

// Whatever a reply sends, turning it into an int is defined: the sanitizers abort on a plain cast.
TEST(Json, AnyNumberBecomesAnIntOrTheFallback) {
  const double huge = std::numeric_limits<double>::max();
  const struct {
    double value;
    int expected;
  } cases[] = {
      {2.9, 2},
      {-2.9, -2},
      {2147483647.0, 2147483647},
      {2147483647.5, 2147483647},
      {2147483648.0, -1},
      {-2147483648.0, -2147483648},
      {-2147483649.0, -1},
      {1e308, -1},
      {-huge, -1},
      {std::numeric_limits<double>::infinity(), -1},
      {std::numeric_limits<double>::quiet_NaN(), -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(toInt(c.value, -1), c.expected);
    EXPECT_EQ(toInt(std::optional(c.value)).value_or(-1), c.expected);
  }
  EXPECT_EQ(toInt(Json::parse(R"("4294967296")").integer()), std::nullopt);
  EXPECT_EQ(toInt(Json::parse("-7").integer()), -7);
  EXPECT_EQ(toInt(std::optional<double>()), std::nullopt);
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
