// The screen between a recording and its post: listen again, and add an effect, tags and a comment.
#pragma once

#include <optional>
#include <string>

#include "recording/host_page.h"
#include "recording/post_option.h"

namespace vx::recording {

struct PostChoices {
  VoiceEffect effect = VoiceEffect::no;
  std::optional<std::string> comment;
};

struct EffectAndTagOptions {
  Lifetime owner;
  HostPage page;
  std::string voicePath;
  int seconds = 0;
  // Exactly one of these runs, once. The tags are left in the tag service's list.
  std::function<void(const PostChoices&)> onPost;
  Action onCancel;
};

void openEffectAndTag(App& app, EffectAndTagOptions options);

}  // namespace vx::recording
