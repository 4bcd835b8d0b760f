// What the present page and the product page share: the item that they show, its picture and
// name, the stamps of a stamp set, and the popup in which its sample is heard.
#pragma once

#include <optional>
#include <string>

#include "contracts/app.h"
#include "core/vxnetwork.h"
#include "platform/display/scroll_view.h"
#include "recording/vxaudio.h"
#include "store/presents/item_kind.h"
#include "ui/sheet.h"

namespace vx::store {

// The part of a reply that the sample popup shows.
struct ItemSample {
  static ItemSample read(const Json& record);

  std::string image;
  std::string name;
  std::optional<std::string> sound;
};

class ItemPage : public Scene {
 public:
  void willEnterScene(const Json& params) override;
  void enterScene(const Json& params) override;
  void exitScene() override;
  void destroyScene() override;

 protected:
  struct Setup {
    const char* scene;
    const char* title;  // a text key
    bool holdsNotices;  // while the sample popup is open
    double bodyTop;     // where the scrolling body begins
    double bodyInset;   // of what lies under a band over the body's top, at rest
  };

  ItemPage(App& app, Setup setup) : app_(app), setup_(setup) {}

  // Builds the header and the body.
  void build();
  // The item's first request, once it is known what the page shows.
  virtual void load() = 0;

  // Nothing when neither the globals nor the params name the item.
  bool named() const { return app_.G.DownloadType && app_.G.DownloadID; }
  core::Fields itemFields() const;
  using ItemListener = std::function<void(const core::ServerReply& reply, const Group& content)>;
  // Sends the app event and asks for the item; the listener lays out a new content group. Only
  // the newest request is answered.
  void requestItem(const char* event, const char* url, ItemListener listener);
  void keepSample(const ItemSample& sample);
  // The picture and name at the top of the content.
  void addPictureAndName(const Group& content, const ItemSample& sample) const;
  // The stamps of a stamp set, five to a row from `top`.
  void addStamps(const Group& content, const Json& sub, double top) const;
  Group showLoading(bool wholeScreen);
  void toggleSamplePopup(const ItemSample& sample);

  App& app_;
  Setup setup_;
  ScrollView body_;
  Group page_;  // what the body scrolls, below its inset
  Group content_;
  Group listenButton_;
  Group loading_;
  std::optional<ItemSample> sample_;
  ui::Sheet samplePopup_;
  recording::AudioPlayerPtr player_;
  Scope requests_;
};

}  // namespace vx::store
