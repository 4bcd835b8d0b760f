// One post, as timelines, spaces and replies return it. Lists, cards and caches that change a
// post together share one record.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/ids.h"
#include "platform/geometry.h"
#include "platform/json.h"

namespace vx {

// The stored type. Any other number may come too, and keeps its value.
enum class PostType : int {
  ad = -1,
  voice = 0,
  stamp = 1,
  picture = 2,
  pictureWithVoice = 3,
  spaceLink = 4,
  video = 6,
  manga = 7,
};

struct PostTagRecord {
  std::string title;
  bool event = false;
  std::optional<Color> color;
  PostId message_id;  // the post's, on a tag that was added on this device
};

// One page of a flip book.
struct MangaPageRecord {
  int id = 0;  // the page number, from 1
  std::string image;
  std::string voice;
  std::string add_voice;                     // a take that the user dubbed over the page
  std::vector<std::string> additional_data;  // the voices that others dubbed over it
};

struct PostRecord;
using PostPtr = std::shared_ptr<PostRecord>;

struct PostRecord {
  PostId mid;
  PostId original_mid;
  PostId tweet_id;
  PostId cid;
  PostType type = PostType::voice;
  bool hasType = true;     // false when the server gave no type, or none that is a number
  std::string status;      // the voice, sound, picture or video URL; a space link's sid
  std::string sub_status;  // the stamp or picture that goes with a sound
  std::vector<MangaPageRecord> pages;  // of a flip book, whose `status` is a list of pages
  double duration = 0;                 // seconds; rounded up, at least 1, once a cell has shown it
  std::optional<double> precise_time;  // the seconds before a cell rounded them
  std::string comment;
  std::string date;
  std::string link;
  std::optional<std::vector<PostTagRecord>> tags;
  std::optional<Color> background_color;

  UserId user_id;
  std::string user_name;
  std::string user_image;
  std::string username;    // the name as the post's cell shows it
  std::string width_type;  // "long" once a wide cell has shown the post
  std::string userbackground_url;

  bool favorited = false;
  bool revoiced = false;
  int favorite_count = 0;
  int revoice_count = 0;
  int reply_count = 0;
  std::optional<std::string> revoiced_user_name;  // present when the entry is a revoice
  UserId revoiced_user_id;

  PostId reply_to;
  PostPtr reply_tweet;  // the post that a space post answers

  std::vector<std::string> additional_data;  // the URLs of the voices dubbed over the post
  std::string additional_status;
  std::string space_name;
  std::string space_pastlog_date;

  // Null unless `json` is an object.
  static PostPtr read(const Json& json);
  // Skips whatever is not a post.
  static std::vector<PostPtr> readList(const Json& json);
};

// The address of a post picture's large form: "-normal.png" becomes "-large.png".
std::string largePictureUrl(std::string url);

// Reads [r, g, b], [r, g, b, a] or an object with those keys.
std::optional<Color> readColor(const Json& json);

}  // namespace vx
