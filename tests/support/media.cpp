#include "support/media.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <numbers>

#include "platform/audio/aac_writer.h"
#include "platform/audio/notes.h"
#include "platform/audio/sound_reader.h"
#include "server/media/video.h"
#include "support/folders.h"

namespace vx::test {
namespace {

// Low, to keep the files quick to make.
constexpr int kRate = 8000;
constexpr double kTurn = 2 * std::numbers::pi;

std::vector<float> sampled(double seconds, const auto& wave) {
  std::vector<float> samples(std::lround(seconds * kRate));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = wave(double(i) / kRate);
  return samples;
}

std::vector<float> tone(double seconds, double pitch) {
  return sampled(seconds, [=](double time) { return std::sin(kTurn * pitch * time) / 2; });
}

}  // namespace

std::string toneWav(double seconds, double pitch) { return wavFile(tone(seconds, pitch), kRate); }

std::string toneM4a(double seconds, double pitch) {
  AacWriter writer(kRate, SoundReader::kRate);
  writer.write(tone(seconds, pitch));
  return writer.finish().value();
}

std::string spokenWav(double seconds) {
  const auto babble = [](double time) {
    const double syllable = std::abs(std::sin(kTurn * 2 * time));
    const double phase = kTurn * 170 * time + 25 * std::sin(kTurn * time);
    return syllable * (std::sin(phase) + std::sin(3 * phase) / 2 + std::sin(5 * phase) / 4) / 3;
  };
  return wavFile(sampled(seconds, babble), kRate);
}

std::string png(Size size, Color color) {
  QImage image(QSizeF(size.width, size.height).toSize(), QImage::Format_ARGB32);
  image.fill(QColor(color.r, color.g, color.b, color.a));
  QBuffer file;
  image.save(&file, "PNG");
  return file.data().toStdString();
}

Pixels pixelsOf(const std::string& file) {
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(file.data()), int(file.size()))) return {};
  image = image.convertToFormat(QImage::Format_ARGB32);
  Pixels pixels{.width = image.width(), .height = image.height()};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor color = image.pixelColor(x, y);
      pixels.colors.push_back(Color{color.red(), color.green(), color.blue(), color.alpha()});
    }
  }
  return pixels;
}

std::string photo(Size size) {
  QImage image(QSizeF(size.width, size.height).toSize(), QImage::Format_ARGB32);
  QSvgRenderer drawing(QString::fromStdString(programFolder() + "/server-art/pictures/camp.svg"));
  QPainter painter(&image);
  // Cropped to fill, as a camera's picture would be.
  const QSizeF natural = drawing.defaultSize().scaled(image.size(), Qt::KeepAspectRatioByExpanding);
  drawing.render(&painter, QRectF(QPointF((image.width() - natural.width()) / 2,
                                          (image.height() - natural.height()) / 2),
                                  natural));
  painter.end();
  QBuffer file;
  image.save(&file, "PNG");
  return file.data().toStdString();
}

std::vector<float> samplesOf(const std::string& path) {
  const auto sound = SoundReader::open(path);
  if (!sound) return {};
  std::vector<float> samples(std::lround(sound->duration() * SoundReader::kRate));
  samples.resize(sound->read(samples));
  return samples;
}

double pitchOf(std::span<const float> samples) {
  constexpr float kNoise = 0.05;
  int cycles = 0;
  bool high = false;
  for (const float sample : samples) {
    if (!high && sample > kNoise) ++cycles;
    if (std::abs(sample) > kNoise) high = sample > 0;
  }
  return samples.empty() ? 0 : double(cycles) * SoundReader::kRate / samples.size();
}

std::string videoMp4(double seconds, Size size, bool withSound) {
  constexpr int kFps = 10;
  server::Clip clip{.width = int(size.width),
                    .height = int(size.height),
                    .fps = kFps,
                    .frames = int(std::lround(seconds * kFps))};
  clip.draw = [height = clip.height](int frame, std::uint8_t* rgb, int stride) {
    const Color color = videoColors[(frame / kFps) % std::size(videoColors)];
    for (std::uint8_t* pixel = rgb; pixel < rgb + std::ptrdiff_t(stride) * height; pixel += 3) {
      pixel[0] = color.r;
      pixel[1] = color.g;
      pixel[2] = color.b;
    }
  };
  if (withSound) clip.voice = {tone(seconds, 440), kRate};
  return server::encodeVideo(clip);
}

}  // namespace vx::test
