#include "platform/particles/emitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/node.h"
#include "platform/display/stage.h"
#include "platform/files.h"
#include "platform/log.h"

namespace vx {
namespace {

constexpr int kDiceSides = 1'000'000;
constexpr std::size_t kMostStops = 16;
constexpr int kMostParticles = 2000;

Range rangeOf(const Json& json, Range fallback) {
  if (const auto one = json.number()) return {*one, *one};
  const auto low = json.at(0).number();
  const auto high = json.at(1).number();
  if (!json.isArray() || !low || !high) return fallback;
  return {std::min(*low, *high), std::max(*low, *high)};
}

std::optional<Color> colorOf(const Json& json) {
  const std::string text = json.textOr();
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  int channels[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const std::string pair = text.substr(1 + i * 2, 2);
    if (pair.find_first_not_of("0123456789abcdefABCDEF") != pair.npos) return std::nullopt;
    channels[i] = std::stoi(pair, nullptr, 16);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

template <class T>
double along(const std::vector<T>& stops, double progress, auto value) {
  if (stops.size() == 1) return value(stops[0]);
  const double place = std::clamp(progress, 0.0, 1.0) * double(stops.size() - 1);
  const auto index = std::min(static_cast<std::size_t>(place), stops.size() - 2);
  const double part = place - double(index);
  return value(stops[index]) * (1 - part) + value(stops[index + 1]) * part;
}

struct Live {
  Point position;
  Point velocity;
  double age = 0;
  double life = 1;
  double startSize = 0;
  double endSize = 0;
  double rotation = 0;
  double spin = 0;
};

}  // namespace

std::optional<EmitterFile> EmitterFile::read(const Json& json) {
  if (!json.isObject()) return std::nullopt;
  EmitterFile file;
  file.rate = std::max(0.0, json["rate"].numberOr(file.rate));
  file.duration = std::max(0.0, json["duration"].numberOr(file.duration));
  file.burst = std::clamp(json["burst"].intOr(file.burst), 0, kMostParticles);
  file.maxParticles = std::clamp(json["maxParticles"].intOr(file.maxParticles), 0, kMostParticles);
  file.life = rangeOf(json["life"], file.life);
  file.life.low = std::max(file.life.low, 0.01);
  file.life.high = std::max(file.life.high, file.life.low);
  file.speed = rangeOf(json["speed"], file.speed);
  file.angle = rangeOf(json["angle"], file.angle);
  file.gravity = {json["gravity"].at(0).numberOr(), json["gravity"].at(1).numberOr()};
  file.startSize = rangeOf(json["size"]["start"], file.startSize);
  file.endSize = rangeOf(json["size"]["end"], file.startSize);
  file.spin = rangeOf(json["spin"], file.spin);

  std::vector<Color> colors;
  for (const Json& stop : json["color"].items()) {
    if (const auto color = colorOf(stop); color && colors.size() < kMostStops)
      colors.push_back(*color);
  }
  if (!colors.empty()) file.color = std::move(colors);
  std::vector<double> alphas;
  for (const Json& stop : json["alpha"].items()) {
    if (const auto alpha = stop.number(); alpha && alphas.size() < kMostStops)
      alphas.push_back(std::clamp(*alpha, 0.0, 1.0));
  }
  if (!alphas.empty()) file.alpha = std::move(alphas);

  const std::string shape = json["shape"].textOr();
  if (shape == "star") file.shape = ParticleShape::star;
  if (shape == "spark") file.shape = ParticleShape::spark;
  if (shape == "heart") file.shape = ParticleShape::heart;
  if (json["blend"].textOr() == "add") file.blend = Blend::add;
  return file;
}

// What the emitter keeps between frames; it lives as long as its object.
struct EmitterState {
  EmitterState(const DisplayObject& object, EmitterFile file, Timers& timers, std::uint64_t seed)
      : object(object), file(std::move(file)), timers(timers), dice(seed) {}

  DisplayObject object;
  EmitterFile file;
  Timers& timers;
  Random dice;
  std::vector<Live> living;
  bool emitting = true;
  double startedAt = 0;
  double lastTime = 0;
  double owed = 0;  // of a particle not yet thrown out
  Timer frames;

  double draw(Range range) {
    return range.low + (range.high - range.low) * dice.between(0, kDiceSides) / kDiceSides;
  }

  void run() {
    if (frames) return;
    lastTime = timers.now();
    frames = timers.onEnterFrame(object.lifetime(), [this] { step(); });
  }

  void begin() {
    emitting = true;
    startedAt = timers.now();
    for (int i = 0; i < file.burst; ++i) spawn(0);
    run();
  }

  void spawn(double age) {
    if (static_cast<int>(living.size()) >= file.maxParticles) return;
    const double angle = draw(file.angle) * std::numbers::pi / 180;
    const double speed = draw(file.speed);
    Live& one = living.emplace_back();
    one.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    one.life = draw(file.life);
    one.startSize = draw(file.startSize);
    one.endSize = draw(file.endSize);
    one.spin = draw(file.spin);
    one.rotation = draw({0, 360});
    advance(one, age);
  }

  void advance(Live& one, double seconds) const {
    one.age += seconds;
    one.velocity = one.velocity + file.gravity * seconds;
    one.position = one.position + one.velocity * seconds;
    one.rotation += one.spin * seconds;
  }

  void step() {
    const double now = timers.now();
    const double seconds = std::max(0.0, now - lastTime) / 1000;
    lastTime = now;
    for (Live& one : living) advance(one, seconds);
    std::erase_if(living, [](const Live& one) { return one.age >= one.life; });
    if (emitting && file.duration > 0 && now - startedAt >= file.duration * 1000) emitting = false;
    if (emitting) {
      owed += file.rate * seconds;
      for (; owed >= 1; owed -= 1) spawn(owed / std::max(file.rate, 1.0));
    }
    show();
    if (!emitting && living.empty()) frames.cancel();
  }

  void show() const {
    Node* node = object.node();
    if (!node) return;
    node->edit([&] {
      auto& content = std::get<ParticleContent>(node->content);
      content.particles.clear();
      for (const Live& one : living) {
        const double progress = one.age / one.life;
        const auto channel = [&](int Color::*member) {
          return static_cast<int>(
              std::lround(along(file.color, progress, [&](Color c) { return double(c.*member); })));
        };
        const double alpha = along(file.alpha, progress, [](double a) { return a; }) *
                             along(file.color, progress, [](Color c) { return double(c.a); });
        content.particles.push_back(
            {.position = one.position,
             .size = one.startSize + (one.endSize - one.startSize) * progress,
             .rotation = one.rotation,
             .color = {channel(&Color::r), channel(&Color::g), channel(&Color::b),
                       static_cast<int>(std::lround(std::clamp(alpha, 0.0, 255.0)))}});
      }
    });
  }
};

namespace {

EmitterState* stateOf(const Emitter& emitter) {
  Node* node = emitter.node();
  auto* content = node ? std::get_if<ParticleContent>(&node->content) : nullptr;
  return content ? content->state.get() : nullptr;
}

}  // namespace

void Emitter::stop() const {
  if (auto* state = stateOf(*this)) state->emitting = false;
}

void Emitter::start() const {
  if (auto* state = stateOf(*this)) state->begin();
}

bool Emitter::isEmitting() const {
  const auto* state = stateOf(*this);
  return state && state->emitting;
}

int Emitter::particleCount() const {
  const auto* state = stateOf(*this);
  return state ? static_cast<int>(state->living.size()) : 0;
}

Emitter newEmitter(const Group& parent, const EmitterFile& file, Point position) {
  if (!parent) return {};
  Node& group = *parent.node();
  const Emitter emitter(group.add(ParticleContent{.shape = file.shape, .blend = file.blend}));
  emitter.setPosition(position);
  Timers& timers = group.stage.services().timers;
  const auto seed = static_cast<std::uint64_t>(timers.now() * 7919 + position.x * 31 + position.y);
  auto state = std::make_shared<EmitterState>(emitter, file, timers, seed);
  std::get<ParticleContent>(emitter.node()->content).state = state;
  state->begin();
  return emitter;
}

Emitter newEmitter(const Group& parent, std::string_view file, Point position) {
  if (!parent) return {};
  const Stage::Services& services = parent.node()->stage.services();
  const auto emitter =
      EmitterFile::read(Json::parse(services.files.readText(file, Dir::resource).value_or("")));
  if (!emitter) {
    services.log.error("no emitter file " + std::string(file));
    return {};
  }
  return newEmitter(parent, *emitter, position);
}

}  // namespace vx
