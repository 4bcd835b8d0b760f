#include "server/model/post_content.h"

#include <algorithm>

#include "server/model/flip_books.h"
#include "server/model/samples.h"
#include "server/model/uploads.h"
#include "server/model/users.h"

namespace server {
namespace {

constexpr std::size_t kMaxCommentLength = 1000;

// A post is worth more than its tags, so those beyond the limit are dropped and not refused.
std::vector<std::string> readTags(const Call& call) {
  std::vector<std::string> tags;
  for (std::string& tag : split(call.optionalText("tags").value_or(""), ',')) {
    if (tags.size() < kMaxTagsPerPost && std::ranges::count(tags, tag) == 0) {
      tags.push_back(std::move(tag));
    }
  }
  return tags;
}

PostContent readVoice(const Call& call, PostType type) {
  const Upload voice = ownUpload(call, "status", MediaKind::voice);
  return {.type = type, .status = voice.path, .duration = voice.duration};
}

PostContent readStamp(const Call& call) {
  const Id id = call.integer("status");
  const auto stamp = call.hooks.findStamp ? call.hooks.findStamp(call, id) : std::nullopt;
  if (!stamp) throw Failure("stamp not found");
  return {.type = PostType::stamp,
          .status = stamp->sound,
          .subStatus = stamp->image,
          .duration = stamp->duration};
}

// A voice over another post, which is kept by its id.
PostContent readDub(const Call& call) {
  PostContent content = readVoice(call, static_cast<PostType>(kDubType));
  content.subStatus = std::to_string(dubbedPost(call, call.integer("sub_status")));
  return content;
}

PostContent readMedia(const Call& call) {
  const auto number = call.integer("type");
  if (number == kDubType) return readDub(call);
  if (number < 0 || number > static_cast<int>(PostType::video)) throw Failure("invalid type");
  switch (const auto type = static_cast<PostType>(number)) {
    case PostType::voice:
      return readVoice(call, type);
    case PostType::stamp:
      return readStamp(call);
    case PostType::picture:
      return {.type = type, .status = ownUpload(call, "status", MediaKind::picture).path};
    case PostType::pictureWithVoice: {
      PostContent content = readVoice(call, type);
      content.subStatus = ownUpload(call, "sub_status", MediaKind::picture).path;
      return content;
    }
    case PostType::video: {
      PostContent content{.type = type,
                          .status = ownUpload(call, "status", MediaKind::video).path,
                          .subStatus = ownUpload(call, "sub_status", MediaKind::picture).path};
      if (!call.optionalText("additional_status").value_or("").empty()) {
        content.additionalStatus = ownUpload(call, "additional_status", MediaKind::voice).path;
      }
      return content;
    }
    default:
      return {.type = type, .status = std::to_string(call.integer("status"))};
  }
}

}  // namespace

PostContent readPostContent(const Call& call) {
  PostContent content = readMedia(call);
  readCaption(call, content);
  return content;
}

void readCaption(const Call& call, PostContent& content) {
  // A text that was turned into a voice is also its caption.
  content.comment = call.optionalText("comment", kMaxCommentLength)
                        .value_or(call.optionalText("tweetText", kMaxCommentLength).value_or(""));
  content.tags = readTags(call);
}

Json postContentJson(const Call& call, const Row& post) {
  const User poster = requireUser(call, post.integer("user_id"));
  // A stamp's sound is sample content too, whoever posted it.
  const Upload voice =
      voiceForReader(call, {.path = post.text("status"), .duration = post.real("duration")});
  const std::string comment = post.text("comment");
  Json record = {
      {"type", post.integer("type")},
      {"status", call.url(voice.path)},
      {"duration", voice.duration},
      {"comment", poster.isSample ? forReader(call, comment) : comment},
      {"date", formatDate(post.integer("created_at"))},
      {"user_id", poster.id},
      {"user_name", poster.username},
      {"user_image", call.url(poster.icon)},
      {"userbackground_url", call.url(poster.header)},
  };
  if (const auto path = post.text("sub_status"); !path.empty())
    record["sub_status"] = call.url(pictureForReader(call, path));
  return record;
}

}  // namespace server
