// Uploads for the screens that build their own posts, and the upload of a profile's pictures.
#pragma once

#include "recording/uploads.h"

namespace vx::recording {

struct PhoteUploadEvent {
  static constexpr auto name = "uploader_model-photeUpload";
  bool is_success = false;
  UploadResult data;
};

struct VoiceUploadEvent {
  static constexpr auto name = "uploader_model-voiceUpload";
  bool is_success = false;
  UploadResult data;
};

struct VoiceUploadOptions {
  std::optional<SpaceId> sid;
  VoiceEffect effect = VoiceEffect::no;
  std::function<void(const VoiceUploadEvent&)> hundler;  // not run for a missing file
};

// Every upload ends in its event, failed ones too.
class UploaderModel : public EventDispatcher {
 public:
  explicit UploaderModel(App& app) : app_(app) {}

  void photeUpload(const PictureUpload& options = {});
  // `voiceName` lies in the temporary folder, and is deleted once the server has answered.
  void voiceUpload(const VoiceUploadOptions& options, const std::string& voiceName);

 private:
  App& app_;
};

enum class ProfileImage { userimage, headerimage };

// Sent app-wide.
struct UploadFinishEvent {
  static constexpr auto name = "upload_model-upload-finish";
  std::optional<std::string> url;  // nothing when the upload failed
};

class UploadModel {
 public:
  explicit UploadModel(App& app) : app_(app) {}

  // `file` is a JPEG in the temporary folder.
  void upload(const std::string& file, ProfileImage type);

 private:
  App& app_;
};

}  // namespace vx::recording
