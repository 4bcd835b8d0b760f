#include "contracts/post_record.h"

#include <algorithm>

namespace vx {
namespace {

constexpr double kLongestDuration = 24 * 60 * 60;

std::optional<std::vector<PostTagRecord>> readTags(const Json& json) {
  if (!json.isArray()) return std::nullopt;
  std::vector<PostTagRecord> tags;
  for (const Json& tag : json.items()) {
    const auto title = tag["title"].text();
    if (!title) break;
    tags.push_back({*title, tag["event"].truthy(), readColor(tag["color"])});
  }
  return tags;
}

std::vector<std::string> readUrls(const Json& list, std::string_view key) {
  std::vector<std::string> urls;
  for (const Json& item : list.items()) {
    if (const auto url = item[key].text()) urls.push_back(*url);
  }
  return urls;
}

std::vector<std::string> readTexts(const Json& list) {
  std::vector<std::string> texts;
  for (const Json& item : list.items()) {
    if (const auto text = item.text()) texts.push_back(*text);
  }
  return texts;
}

std::vector<MangaPageRecord> readPages(const Json& list) {
  std::vector<MangaPageRecord> pages;
  for (const Json& item : list.items()) {
    if (!item.isObject()) continue;
    pages.push_back({.id = static_cast<int>(pages.size()) + 1,
                     .image = item["image"].textOr(),
                     .voice = item["voice"].textOr(),
                     .additional_data = readTexts(item["additional_data"])});
  }
  return pages;
}

int readCount(const Json& json) { return std::max(0, json.intOr()); }

}  // namespace

std::string largePictureUrl(std::string url) {
  constexpr std::string_view kNormal = "-normal";
  for (auto at = url.find(kNormal); at != url.npos; at = url.find(kNormal, at + 1)) {
    const auto extension = at + kNormal.size() + 1;  // any one character stands before it
    if (extension < url.size() && url.compare(extension, 3, "png") == 0) {
      url.replace(at, extension - at, "-large.");
    }
  }
  return url;
}

std::optional<Color> readColor(const Json& json) {
  const auto part = [&](std::size_t index, std::string_view key) {
    return json.isArray() ? json.at(index) : json[key];
  };
  const auto channel = [](const Json& value) { return std::clamp(value.intOr(255), 0, 255); };
  if (!part(0, "r").number() || !part(1, "g").number() || !part(2, "b").number()) {
    return std::nullopt;
  }
  return Color{channel(part(0, "r")), channel(part(1, "g")), channel(part(2, "b")),
               channel(part(3, "a"))};
}

PostPtr PostRecord::read(const Json& json) {
  if (!json.isObject()) return nullptr;
  return std::make_shared<PostRecord>(
      PostRecord{.mid = json["mid"].id<PostId>(),
                 .original_mid = json["original_mid"].id<PostId>(),
                 .tweet_id = json["tweet_id"].id<PostId>(),
                 .cid = json["cid"].id<PostId>(),
                 .type = static_cast<PostType>(json["type"].intOr()),
                 .hasType = json["type"].number().has_value(),
                 .status = json["status"].textOr(),
                 .sub_status = json["sub_status"].textOr(),
                 .pages = readPages(json["status"]),
                 .duration = std::clamp(json["duration"].numberOr(), 0.0, kLongestDuration),
                 .comment = json["comment"].textOr(),
                 .date = json["date"].textOr(),
                 .link = json["link"].textOr(),
                 .tags = readTags(json["tags"]),
                 .background_color = readColor(json["background_color"]),
                 .user_id = json["user_id"].id<UserId>(),
                 .user_name = json["user_name"].textOr(),
                 .user_image = json["user_image"].textOr(),
                 .userbackground_url = json["userbackground_url"].textOr(),
                 .favorited = json["favorited"].truthy(),
                 .revoiced = json["revoiced"].truthy(),
                 .favorite_count = readCount(json["favorite_count"]),
                 .revoice_count = readCount(json["revoice_count"]),
                 .reply_count = readCount(json["reply_count"]),
                 .revoiced_user_name = json["revoiced_user_name"].text(),
                 .revoiced_user_id = json["revoiced_user_id"].id<UserId>(),
                 .reply_to = json["reply_to"].id<PostId>(),
                 .reply_tweet = read(json["reply_tweet"]),
                 .additional_data = readUrls(json["additional_data"], "status"),
                 .additional_status = json["additional_status"].textOr(),
                 .space_name = json["space_name"].textOr(),
                 .space_pastlog_date = json["space_pastlog_date"].textOr()});
}

std::vector<PostPtr> PostRecord::readList(const Json& json) {
  std::vector<PostPtr> posts;
  for (const Json& item : json.items()) {
    if (auto post = read(item)) posts.push_back(std::move(post));
  }
  return posts;
}

}  // namespace vx
