// Scaled pictures, drawn texts and flattened groups, kept within a byte budget.
#pragma once

#include <QObject>
#include <QThreadPool>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/qt/paint/drawable.h"

namespace vx::qt {

struct RasterKey {
  std::uint64_t id = 0;
  int width = 0;
  int height = 0;
  QRgb color = 0;

  QSize pixels() const { return {width, height}; }
  auto operator<=>(const RasterKey&) const = default;
};

class RasterCache {
 public:
  // Enough for a screen of one pixel to a unit.
  static constexpr std::size_t kBudget = 32 << 20;

  ~RasterCache();

  // The least recently used rasters go first, but never those of this frame or the last. A
  // picture's raster goes also once the picture itself has gone and it has not been drawn for
  // `kForgetFrames`: a screen that has been left takes its pictures with it.
  static constexpr std::uint64_t kForgetFrames = 60;
  void beginFrame();
  // A denser screen needs more bytes for the same pictures.
  void setDensity(double density);
  std::size_t bytes() const { return bytes_; }
  double maxRasterPixels() const;

  // The result is good until the next call that changes the cache.
  const Raster* find(const RasterKey& key);
  const Raster& insert(const RasterKey& key, Raster raster);
  // As find(), but a tinted drawable's raster of another colour is made from its plain raster when
  // that is here, so that a picture shown in many colours is decoded once.
  const Raster* findOrTint(const RasterKey& key, const Drawable& drawable);
  // Rasterizes `drawable` for `key` and inserts it, and its plain raster too when it is tinted.
  const Raster& rasterize(const RasterKey& key, const Drawable& drawable, double scale);
  void erase(const RasterKey& key);
  // Rasterizes on another thread, then inserts the result and runs `onReady` on this one.
  void insertLater(const RasterKey& key, const Drawable& drawable, Action onReady);

  // An id for something that looks like nothing else.
  std::uint64_t newId() { return ++lastId_; }

  // Who shows a raster that no one else will ask for: a flattened group, or a text, which is
  // seldom shown twice. The next frame after its last holder has let go frees it.
  class Holders {
   public:
    void hold(const RasterKey& key) { ++count_[key]; }
    void release(const RasterKey& key);

   private:
    friend class RasterCache;
    std::map<RasterKey, int> count_;
    std::vector<RasterKey> released_;
  };
  // They may outlive the cache.
  std::weak_ptr<Holders> holders() const { return holders_; }

 private:
  struct Entry {
    RasterKey key;
    Raster raster;
    std::uint64_t frame;
    std::weak_ptr<const Drawable> source;  // empty for a layer
    bool hasSource = false;

    std::size_t bytes() const;
  };

  const Raster& insertFrom(const Drawable& drawable, const RasterKey& key, Raster raster);
  void evict();
  void forgetGone();

  std::list<Entry> entries_;  // most recently used first
  std::map<RasterKey, std::list<Entry>::iterator> index_;
  std::size_t bytes_ = 0;
  std::size_t budget_ = kBudget;
  std::uint64_t frame_ = 0;
  std::uint64_t lastId_ = 0;
  std::set<std::uint64_t> pending_;
  std::shared_ptr<Holders> holders_ = std::make_shared<Holders>();
  QObject receiver_;
  QThreadPool workers_;
};

}  // namespace vx::qt
