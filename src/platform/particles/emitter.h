// Particles: sparks, stars and dust that an emitter throws out and the painter draws. An emitter
// file of our own says how:
//
//   {"rate": 80, "duration": 0.25, "maxParticles": 120,
//    "life": [0.5, 1.1], "speed": [180, 420], "angle": [200, 340], "gravity": [0, 500],
//    "size": {"start": [18, 30], "end": [4, 8]}, "shape": "star", "spin": [-360, 360],
//    "color": ["#fffbe0", "#ffd640", "#ff9a3c"], "alpha": [1, 1, 0], "blend": "add"}
//
// Times are seconds; `rate` is particles a second while the emitter runs, for `duration` seconds
// (0 or absent: until it is stopped), and `burst` more at once at the start. A pair is a range to
// draw from. `angle` is in degrees clockwise from the right, so 270 is up; speeds and gravity are
// units a second. `color` and `alpha` are stops spread evenly over a particle's life. `shape` is
// "circle", "star", "spark" or "heart"; `blend` is "normal" or "add".
#pragma once

#include <optional>
#include <vector>

#include "platform/crypto.h"
#include "platform/display/display.h"
#include "platform/json.h"

namespace vx {

struct Range {
  double low = 0;
  double high = 0;
};

enum class ParticleShape { circle, star, spark, heart };
enum class Blend { normal, add };

struct EmitterFile {
  double rate = 50;
  double duration = 0;
  int burst = 0;
  int maxParticles = 200;
  Range life{1, 1};
  Range speed{100, 100};
  Range angle{0, 360};
  Point gravity;
  Range startSize{16, 16};
  Range endSize{16, 16};
  Range spin{0, 0};
  std::vector<Color> color{kWhite};
  std::vector<double> alpha{1, 0};
  ParticleShape shape = ParticleShape::circle;
  Blend blend = Blend::normal;

  // Nothing for a file that is not an object; a key that is missing or mistyped keeps its default.
  static std::optional<EmitterFile> read(const Json& json);
};

// One particle as the painter sees it, about the emitter's origin.
struct Particle {
  Point position;
  double size = 0;
  double rotation = 0;  // degrees
  Color color;          // its alpha included
};

// A display object whose particles move on the frame events of the platform's clock.
class Emitter : public Placeable<Emitter> {
 public:
  using Placeable::Placeable;

  // Stops throwing out new particles; the living ones go on to the end of their lives.
  void stop() const;
  void start() const;
  bool isEmitting() const;
  int particleCount() const;
};

// Loads the emitter file (a resource such as "Emitter/stars.json") and starts it at once. An
// unreadable file is logged, and makes no object.
Emitter newEmitter(const Group& parent, std::string_view file, Point position = {});
Emitter newEmitter(const Group& parent, const EmitterFile& file, Point position = {});

}  // namespace vx
