// The data side of the face and fashion editors: their categories and colours, the parts that the
// user owns, the rules by which garments and hair exclude each other, and the saving of what is
// worn. It edits `avatar_data` of the session record, from which the editor redraws the figure.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/app.h"
#include "platform/timers.h"

namespace vx::avatar {

struct AvatarCategoryRecord {
  std::string image;  // the tab's highlighted picture
  double x = 0;       // of the tab's left edge
  std::string type;
  bool required = false;  // a worn part stays on when it is tapped again
  bool overlap = false;   // accessories: parts go on beside the worn ones
};

// A part that the user owns, as "/avatar/get_parts.php" offers it.
struct AvatarPartOfferRecord {
  struct Thumbnail {
    std::string image_url;
    int frameIndex = 1;
    std::optional<double> contentWidth, contentHeight;
  };

  // None when `contents` is not a list.
  static std::optional<std::vector<AvatarPartOfferRecord>> readList(const Json& contents);

  Json pid;  // compared as it comes with the `id` of the items
  std::string type;
  int clothType = 0;
  std::optional<int> rarity;
  std::optional<int> having_num;
  std::optional<Color> color;
  std::optional<Thumbnail> thumbnail;
  bool hasContents = false;  // colour parts have none
  std::vector<Json> pieces;  // of all groups of `contents`
  bool put_on = false;       // marked as worn in the grid
};

// Module events, dispatched on AvatarPartsModule.
struct PostPartsFinishEvent {
  static constexpr auto name = "avatarParts_model-postParts-finish";
  std::string data;  // the saved list as JSON text
  bool tutorial = false;
};
// A save that the server refused or answered with no list: nothing has changed.
struct PostPartsFailedEvent {
  static constexpr auto name = "avatarParts_model-postParts-failed";
};

// Model events.
struct GetPartsEvent {
  static constexpr auto name = "avatarParts_model-getParts-finish";
  Json data;
  std::string type;
};
struct GetColorEvent {
  static constexpr auto name = "avatarParts_model-getColor-finish";
  Json data;
  std::string type;
};

// App-wide: the editors' mode and the save.
class AvatarPartsModule : public EventDispatcher {
 public:
  explicit AvatarPartsModule(App& app);

  void postParts(const std::string& updateType);

  std::optional<int> mode;  // the tutorial's 1, from the editor scene
  // The pids of the server's hair colours, by the palette's order, once they are known.
  std::vector<Json> hairColorIds;

 private:
  App& app_;
  Scope saving_;
};

// One for each editor; its requests and their re-sends end with it.
class AvatarPartsModel : public EventDispatcher {
 public:
  static constexpr double kResendTime = 15000;

  AvatarPartsModel(App& app, std::string type);
  ~AvatarPartsModel();

  static const std::vector<AvatarCategoryRecord>& getFashionData();
  static const std::vector<AvatarCategoryRecord>& getFaceData();
  static const std::vector<Color>& getHairColorData();
  static const std::vector<Color>& getSkinColorData();

  const std::string& type() const { return type_; }

  void getParts(const std::string& category);
  void getColor(const std::string& category);
  void checkParts(const Json& list);
  void postParts();

  // The rules, the puts and the take-offs all work on `avatar_data`.
  void changeParts(const std::string& category, int clothType);
  // Writes the piece into the item at `index`, or into a new item at the end.
  void setParts(const AvatarPartOfferRecord& offer, const Json& piece,
                std::optional<std::size_t> index = std::nullopt);
  void removeParts(const Json& id, const std::optional<std::string>& slot = std::nullopt);
  static std::vector<Json> createUniqArray(const std::vector<Json>& list);
  // Gives each entry of the hair colours the pid of the colour part of the same r, g and b, for
  // the rest of the run.
  void setColorID(const Json& colorParts);

 private:
  void request(const std::string& category, std::function<void(const Json&)> listener,
               bool resent = false);
  void cancelResends();

  App& app_;
  std::string type_;
  Scope requests_;
  std::vector<Timer> resends_;
};

}  // namespace vx::avatar
