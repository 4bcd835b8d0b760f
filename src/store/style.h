// The spaces' background styles: numbered themes whose pictures are kept among the documents, so
// that a style is shown again without asking the server.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "contracts/app.h"
#include "contracts/styles.h"
#include "core/vxnetwork.h"

namespace vx::store {

struct StyleRecord {
  static StyleRecord read(const Json& json);

  std::optional<std::int64_t> id;
  std::string name;
  std::string bgi;        // the room's background
  std::string index_bgi;  // that of a list cell
  std::string edit_bgi;   // the picker's thumbnail
  std::string bgm;
};

// Asks "/style/get_background.php" for one style; `listener` runs only when the reply has one.
core::Request styleRequest(const App& app, int style,
                           std::function<void(const StyleRecord&)> listener,
                           bool withLanguage = false);

class Style : public contracts::Styles {
 public:
  explicit Style(App& app);

  Group styleShow(const Group& parent, int style) override;
  Group showBgi(const Group& parent, int style) override;
  Group indexShow(const Group& parent, int style, const std::string& cellImageUrl) override;
  void fetchStyle() override;
  // Makes the cache's folders where they are missing.
  void newCreateDirectory() const;

 private:
  using StyleListener = std::function<void(const StyleRecord&)>;

  // Asks for one style; `listener` runs only when the reply has one.
  core::Request styleRequest(int style, StyleListener listener) const;
  void fetchRoomPicture(const Group& group, int style);
  void fetchCellPicture(const Group& group, int style);
  void showOwnCellPicture(const Group& group, const std::string& url);
  void refresh(const StyleRecord& style);

  // Draws the picture that the style's stored record names under `key`, if both are there.
  Image drawCached(const Group& group, int style, const char* key, const char* folder) const;
  void store(std::int64_t number, const StyleRecord& style) const;

  App& app_;
  std::map<int, StyleRecord> data_;
};

}  // namespace vx::store
