#include "platform/qt/paint/raster_cache.h"

#include <algorithm>
#include <utility>

#include <malloc.h>

#include "platform/threads.h"

namespace vx::qt {
namespace {

constexpr std::size_t kEntryOverhead = 256;
constexpr int kWorkers = 2;
constexpr double kBytesPerPixel = 4;
constexpr double kLargestShare = 0.25;
// About what a screen leaves behind when it has gone.
constexpr std::size_t kScreenBytes = 1 << 20;

bool needsTint(const RasterKey& key, const Drawable& drawable) {
  return drawable.isTinted() && key.color != kNoTint;
}

RasterKey plainOf(RasterKey key) {
  key.color = kNoTint;
  return key;
}

}  // namespace

RasterCache::~RasterCache() {
  workers_.clear();
  workers_.waitForDone();
}

std::size_t RasterCache::Entry::bytes() const {
  return static_cast<std::size_t>(raster.image.sizeInBytes()) + kEntryOverhead;
}

void RasterCache::beginFrame() {
  ++frame_;
  for (const RasterKey& key : std::exchange(holders_->released_, {})) {
    if (!holders_->count_.contains(key)) erase(key);
  }
  forgetGone();
  evict();
}

// The rasters not drawn for a while are the last in the list.
void RasterCache::forgetGone() {
  std::size_t forgotten = 0;
  auto entry = entries_.end();
  while (entry != entries_.begin()) {
    --entry;
    if (entry->frame + kForgetFrames >= frame_) break;
    if (entry->hasSource && entry->source.expired()) {
      forgotten += entry->bytes();
      bytes_ -= entry->bytes();
      index_.erase(entry->key);
      entry = entries_.erase(entry);
    }
  }
  // The pictures of a screen that has been left go together, long after the screen itself, so
  // that then the C library's heap holds free what the screen held. Giving that back to the
  // system takes a millisecond or so, which is spent off the event thread.
  if (forgotten >= kScreenBytes) {
    workers_.setMaxThreadCount(kWorkers);
    workers_.start([] { malloc_trim(0); });
  }
}

void RasterCache::Holders::release(const RasterKey& key) {
  const auto found = count_.find(key);
  if (found == count_.end() || --found->second > 0) return;
  count_.erase(found);
  released_.push_back(key);
}

void RasterCache::setDensity(double density) {
  budget_ = static_cast<std::size_t>(kBudget * std::max(1.0, density * density));
}

double RasterCache::maxRasterPixels() const { return budget_ * kLargestShare / kBytesPerPixel; }

const Raster* RasterCache::find(const RasterKey& key) {
  const auto found = index_.find(key);
  if (found == index_.end()) return nullptr;
  entries_.splice(entries_.begin(), entries_, found->second);
  found->second->frame = frame_;
  return &found->second->raster;
}

const Raster& RasterCache::insert(const RasterKey& key, Raster raster) {
  erase(key);
  entries_.push_front({.key = key, .raster = std::move(raster), .frame = frame_});
  index_[key] = entries_.begin();
  bytes_ += entries_.front().bytes();
  evict();
  return entries_.front().raster;
}

const Raster* RasterCache::findOrTint(const RasterKey& key, const Drawable& drawable) {
  if (const Raster* found = find(key)) return found;
  if (!needsTint(key, drawable)) return nullptr;
  const Raster* plain = find(plainOf(key));
  return plain ? &insertFrom(drawable, key, tinted(*plain, key.color)) : nullptr;
}

const Raster& RasterCache::rasterize(const RasterKey& key, const Drawable& drawable, double scale) {
  if (!needsTint(key, drawable)) {
    return insertFrom(drawable, key, drawable.rasterize(key.pixels(), scale, key.color));
  }
  Raster plain = drawable.rasterize(key.pixels(), scale, kNoTint);
  Raster colored = tinted(plain, key.color);
  insertFrom(drawable, plainOf(key), std::move(plain));
  return insertFrom(drawable, key, std::move(colored));
}

const Raster& RasterCache::insertFrom(const Drawable& drawable, const RasterKey& key,
                                      Raster raster) {
  insert(key, std::move(raster));
  Entry& entry = entries_.front();
  entry.source = drawable.weak_from_this();
  entry.hasSource = !entry.source.expired();
  return entry.raster;
}

void RasterCache::erase(const RasterKey& key) {
  const auto found = index_.find(key);
  if (found == index_.end()) return;
  const auto entry = found->second;
  bytes_ -= entry->bytes();
  index_.erase(found);
  entries_.erase(entry);
}

void RasterCache::insertLater(const RasterKey& key, const Drawable& drawable, Action onReady) {
  // One size of a picture at a time: whoever wants another asks again in the next frame.
  if (!pending_.insert(key.id).second) return;
  workers_.setMaxThreadCount(kWorkers);
  const bool tint = needsTint(key, drawable);
  // Each worker keeps off the processor of the thread that paints, which waits for the first
  // frames' pictures, and follows it when it moves.
  workers_.start([this, key, tint, drawable = drawable.shared_from_this(), onReady,
                  processor = currentProcessor()] {
    keepOff(processor);
    const Raster plain = drawable->rasterize(key.pixels(), 1, tint ? kNoTint : key.color);
    const Raster colored = tint ? tinted(plain, key.color) : plain;
    QMetaObject::invokeMethod(&receiver_, [this, key, tint, drawable, plain, colored, onReady] {
      pending_.erase(key.id);
      if (tint) insertFrom(*drawable, plainOf(key), plain);
      insertFrom(*drawable, key, colored);
      onReady();
    });
  });
}

void RasterCache::evict() {
  while (bytes_ > budget_ && entries_.back().frame + 1 < frame_) erase(entries_.back().key);
}

}  // namespace vx::qt
