#include "platform/qt/paint/text_block.h"

#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <cmath>

#include "platform/qt/convert.h"

namespace vx::qt {
namespace {

// All text is shaped at this size and scaled, so fractional sizes work and two fonts serve all.
constexpr int kShapingSize = 48;
// From the top of a line, in font sizes; it centres both ideographs and capitals.
constexpr double kBaseline = 1.0;
// How much of a line has to be inside a box of fixed height for it to show.
constexpr double kInkHeight = 1.1;
// How far accents and emoji may reach out of the box.
constexpr double kOverhang = 0.25;
constexpr double kMaxFontSize = 2000;
constexpr double kMaxBoxSide = 100'000;
constexpr qsizetype kMaxLength = 30'000;
constexpr char16_t kEmojiSelector = 0xfe0f;
constexpr char32_t kFirstEmoji = 0x1f000;
constexpr char32_t kLastEmoji = 0x1faff;
constexpr auto kEmojiFamily = "Noto Color Emoji";

double within(double value, double low, double high) {
  return value > low ? std::min(value, high) : low;  // also for NaN
}

TextOptions sane(TextOptions options) {
  options.size = within(options.size, 1, kMaxFontSize);
  options.width = within(options.width, 0, kMaxBoxSide);
  options.height = within(options.height, 0, kMaxBoxSide);
  return options;
}

std::uint64_t idOf(const TextOptions& options) {
  return qHashMulti(0, QByteArrayView(options.text), options.size, options.bold, options.width,
                    options.height, static_cast<int>(options.align));
}

bool isEmoji(QStringView cluster) {
  if (cluster.contains(QChar(kEmojiSelector))) return true;
  if (cluster.size() < 2 || !cluster[0].isHighSurrogate()) return false;
  const char32_t first = QChar::surrogateToUcs4(cluster[0], cluster[1]);
  return first >= kFirstEmoji && first <= kLastEmoji;
}

// Left to itself Qt takes the first font that has a character, which is often a black outline.
QList<QTextLayout::FormatRange> emojiRanges(const QString& text) {
  QList<QTextLayout::FormatRange> ranges;
  const auto mayBeEmoji = [](QChar c) { return c.isSurrogate() || c == kEmojiSelector; };
  if (std::none_of(text.begin(), text.end(), mayBeEmoji)) return ranges;

  QTextCharFormat format;
  format.setFontFamilies({kEmojiFamily});
  format.setFontWeight(QFont::Normal);
  QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype start = 0, end; (end = clusters.toNextBoundary()) > 0; start = end) {
    if (!isEmoji(QStringView(text).sliced(start, end - start))) continue;
    // Neighbours are shaped as one, or the two letters of a flag would come apart.
    if (!ranges.isEmpty() && ranges.back().start + ranges.back().length == start) {
      ranges.back().length += static_cast<int>(end - start);
      continue;
    }
    ranges.append({static_cast<int>(start), static_cast<int>(end - start), format});
  }
  return ranges;
}

// The lines of a text, in pixels of the shaping size.
class Lines {
 public:
  explicit Lines(const TextOptions& options)
      : options_(options), scale_(options.size / kShapingSize) {
    QString text = toQt(options.text).left(kMaxLength);
    text.remove('\r').replace('\t', ' ').replace('\n', QChar::LineSeparator);
    layout_.setText(text);
    layout_.setFont(appFont(kShapingSize, options.bold));
    layout_.setFormats(emojiRanges(text));
    layout_.setCacheEnabled(true);

    QTextOption style(Qt::AlignLeft | Qt::AlignAbsolute);
    style.setUseDesignMetrics(true);
    style.setWrapMode(wraps() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    if (!wraps()) style.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_.setTextOption(style);
    breakLines();
  }

  Size size() const {
    const double height = std::max(count_, 1) * TextBlock::kLineHeight * options_.size;
    return {wraps() ? options_.width : widest_ * scale_,
            options_.height > 0 ? options_.height : height};
  }

  void draw(QPainter& painter) const {
    const double boxWidth = size().width / scale_;
    const double alignment = static_cast<int>(options_.align) / 2.0;
    painter.scale(scale_, scale_);
    const QRectF visible = painter.transform().inverted().mapRect(QRectF(painter.viewport()));
    for (int i = 0; i < count_; ++i) {
      const QTextLine line = layout_.lineAt(i);
      const double baseline = (i * TextBlock::kLineHeight + kBaseline) * kShapingSize;
      if (baseline + kShapingSize < visible.top()) continue;
      if (baseline - kShapingSize > visible.bottom()) break;
      line.draw(&painter,
                {(boxWidth - line.naturalTextWidth()) * alignment, baseline - line.ascent()});
    }
  }

 private:
  bool wraps() const { return options_.width > 0; }

  bool hasRoomForLine() const {
    if (count_ == 0 || options_.height <= 0) return true;
    return (count_ * TextBlock::kLineHeight + kInkHeight) * options_.size <= options_.height;
  }

  void breakLines() {
    // The slack lets a text fit a box of exactly its own measured width.
    constexpr double kSlack = 0.1;
    layout_.beginLayout();
    for (; hasRoomForLine(); ++count_) {
      QTextLine line = layout_.createLine();
      if (!line.isValid()) break;
      line.setLineWidth((wraps() ? options_.width : kMaxBoxSide) / scale_ + kSlack);
      widest_ = std::max(widest_, line.naturalTextWidth());
    }
    layout_.endLayout();
  }

  const TextOptions& options_;
  double scale_;
  QTextLayout layout_;
  int count_ = 0;
  double widest_ = 0;
};

}  // namespace

QFont appFont(int pixelSize, bool bold) {
  QFont font(QStringList{"Noto Sans CJK JP", kEmojiFamily});
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  return font;
}

TextBlock::TextBlock(const TextOptions& options)
    : options_(sane(options)), size_(Lines(options_).size()), id_(idOf(options)) {}

Raster TextBlock::rasterize(QSize pixels, double scale, QRgb color) const {
  const int margin = static_cast<int>(std::ceil(options_.size * kOverhang * scale));
  QImage image = blankImage(pixels.grownBy({margin, margin, margin, margin}));
  {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(margin, margin);
    // The true scale lets texts of one size share their glyphs; a stretched text has no such one.
    const bool stretched = std::abs(size_.width * scale - pixels.width()) > 1 ||
                           std::abs(size_.height * scale - pixels.height()) > 1;
    painter.scale(stretched ? pixels.width() / size_.width : scale,
                  stretched ? pixels.height() / size_.height : scale);
    draw(painter, QColor(color));
  }
  return Raster::trimmed(image, {-margin, -margin});
}

void TextBlock::draw(QPainter& painter, const QColor& color) const {
  painter.save();
  painter.setPen(color);
  Lines(options_).draw(painter);
  painter.restore();
}

std::shared_ptr<const TextBlock> TextBlocks::get(const TextOptions& options) {
  using Shared = std::shared_ptr<const TextBlock>;
  const std::uint64_t id = idOf(options);
  if (const Shared* known = recent_.object(id)) return *known;
  Shared block = std::make_shared<TextBlock>(options);
  const auto cost = static_cast<qsizetype>(2 * sizeof(TextBlock) + options.text.size());
  recent_.insert(id, std::make_unique<Shared>(block).release(), cost);
  return block;
}

}  // namespace vx::qt
