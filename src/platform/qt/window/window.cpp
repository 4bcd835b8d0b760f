#include "platform/qt/window/window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>
#include <utility>

#include <malloc.h>

#include "platform/device.h"
#include "platform/display/input.h"
#include "platform/platform.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_graphics.h"

namespace vx::qt {
namespace {

constexpr double kShareOfScreen = 0.9;
constexpr double kSmallestScale = 0.25;
constexpr QColor kLetterbox(32, 33, 36);
// A mouse reports far more often than a screen can show.
constexpr qint64 kShortestFrame = 8;
constexpr int kRestBeforeSharpening = 80;
constexpr int kRestBeforeTrimming = 1000;
constexpr double kUnitsPerWheelNotch = 120;
// Where a Ctrl-drag pinches about, from the first click: dragging up and right spreads the fingers.
constexpr Point kPinchOffset{-70, 70};

}  // namespace

Window::Window(Size content, QtGraphics& graphics) : content_(content), graphics_(graphics) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  const double room = screen()->availableGeometry().height() * kShareOfScreen;
  resize((toQt(content) * std::min(1.0, room / content.height)).toSize());
  setMinimumSize((toQt(content) * kSmallestScale).toSize());
  setFocus();

  for (QTimer* timer : {&nextFrame_, &sharpen_}) {
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    timer->callOnTimeout([this] { renderFrame(); });
  }
  // The pages that the frames freed stay with the process until the C library is asked for them,
  // which is done once the screen has been still for a while.
  trim_.setSingleShot(true);
  trim_.callOnTimeout([] { malloc_trim(0); });
  backKey_.setAutoRepeat(false);
  connect(&backKey_, &QShortcut::activated, this, &Window::goBack);
  sinceFrame_.start();
  graphics_.onPictureReady = [this] { requestFrame(); };
}

Window::~Window() { graphics_.onPictureReady = nullptr; }

void Window::attach(Platform* platform) {
  if (platform_) platform_->stage().onNeedsPaint = nullptr;
  platform_ = platform;
  if (platform_) platform_->stage().onNeedsPaint = [this] { requestFrame(); };
}

// The content fits the window, except that where it would end less than a pixel short of an edge,
// a row or column that nothing paints, it covers that edge instead and loses under a pixel across.
double Window::density() const {
  const QSizeF window = QSizeF(size()) * devicePixelRatio();
  const double fit = std::min(window.width() / content_.width, window.height() / content_.height);
  double density = fit;
  for (const auto& [pixels, units] :
       {std::pair{window.width(), content_.width}, {window.height(), content_.height}}) {
    if (pixels - units * fit < 1) density = std::max(density, pixels / units);
  }
  return density;
}

QRect Window::contentPixels() const {
  const QSizeF exact = toQt(content_) * density();
  const QSize pixels = QSize(static_cast<int>(std::ceil(exact.width() - 1e-6)),
                             static_cast<int>(std::ceil(exact.height() - 1e-6)))
                           .boundedTo(size() * devicePixelRatio())
                           .expandedTo({1, 1});
  const QSize spare = size() * devicePixelRatio() - pixels;
  return {QPoint(spare.width() / 2, spare.height() / 2), pixels};
}

Transform Window::toWindow() const {
  const double scale = density() / devicePixelRatio();
  const QPointF corner = QPointF(contentPixels().topLeft()) / devicePixelRatio();
  return {scale, 0, 0, scale, corner.x(), corner.y()};
}

Point Window::toContent(QPointF position) const {
  return toWindow().inverted().map(Point{position.x(), position.y()});
}

void Window::requestFrame() {
  if (nextFrame_.isActive()) return;
  nextFrame_.start(static_cast<int>(std::max<qint64>(0, kShortestFrame - sinceFrame_.elapsed())));
}

// While the window is minimised the stage goes on needing paint, and so asks for none.
void Window::renderFrame() {
  nextFrame_.stop();
  sharpen_.stop();
  if (!platform_ || suspended_) return;
  sinceFrame_.start();
  trim_.start(kRestBeforeTrimming);
  platform_->stage().painted();
  repaint();
  if (onFrame) onFrame();
}

// The stage is painted straight into the window's own pixels, which Qt keeps, with no picture of
// the screen of its own beside them.
void Window::paintEvent(QPaintEvent*) {
  const QRect content = contentPixels();
  {
    QPainter painter(this);
    painter.scale(1 / devicePixelRatio(), 1 / devicePixelRatio());
    const QRect all(QPoint(), size() * devicePixelRatio() + QSize(1, 1));
    for (const QRect& bar : QRegion(all) - content) painter.fillRect(bar, kLetterbox);
    painter.fillRect(content, Qt::white);
  }
  // Qt also asks for paint of its own, as when a native view changes; that paints the stage as
  // it is, and the frame that it may be waiting for still comes.
  if (!platform_) return;
  using enum QtGraphics::Decoding;
  const auto decoding = std::exchange(firstFrame_, false) ? noFile : aFewFiles;
  if (!graphics_.paintFrame(platform_->stage().root(), *this, density(), content, decoding)) {
    sharpen_.start(kRestBeforeSharpening);
  }
}

void Window::resizeEvent(QResizeEvent*) { renderFrame(); }

void Window::changeEvent(QEvent* event) {
  if (event->type() != QEvent::WindowStateChange || !platform_) return;
  if (std::exchange(suspended_, isMinimized()) == isMinimized()) return;
  suspended_ ? cancelTouch() : requestFrame();
  platform_->log().guarded([this] {
    using enum SystemEvent::Type;
    platform_->runtime().dispatchEvent(
        SystemEvent{suspended_ ? applicationSuspend : applicationResume});
  });
}

void Window::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  cancelTouch();
  if (onPress) onPress();
  const Point position = toContent(event->position());
  if (!Rect(0, 0, content_.width, content_.height).contains(position)) return;
  if (event->modifiers() & Qt::ControlModifier) pinchCenter_ = position + kPinchOffset;
  touch(TouchPhase::began, position);
}

void Window::mouseMoveEvent(QMouseEvent* event) {
  if (finger_) touch(TouchPhase::moved, toContent(event->position()));
}

void Window::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (finger_) touch(TouchPhase::ended, toContent(event->position()));
  if (onRelease) onRelease();
}

void Window::touch(TouchPhase phase, Point position) {
  if (!platform_) return;
  Input& input = platform_->stage().input();
  const bool over = phase == TouchPhase::ended || phase == TouchPhase::cancelled;
  const std::optional<Point> center = pinchCenter_;
  finger_ = position;
  if (over) finger_ = pinchCenter_ = std::nullopt;

  // The second finger mirrors the first; it comes down last and lifts first.
  if (!over) input.touch(phase, position);
  if (center) input.touch(phase, *center * 2 - position, 1);
  if (over) input.touch(phase, position);
}

void Window::cancelTouch() {
  if (finger_) touch(TouchPhase::cancelled, *finger_);
}

void Window::wheelEvent(QWheelEvent* event) {
  if (!platform_) return;
  const QPointF notches = QPointF(event->angleDelta()) / QWheelEvent::DefaultDeltasPerStep;
  platform_->stage().input().wheel(toContent(event->position()),
                                   Point(notches.x(), notches.y()) * kUnitsPerWheelNotch);
}

// Shortcuts need an active window, which it may never be without a window manager.
void Window::keyPressEvent(QKeyEvent* event) {
  event->key() == Qt::Key_Escape && !event->isAutoRepeat() ? goBack() : event->ignore();
}

void Window::goBack() {
  if (!platform_) return;
  platform_->log().guarded([this] { platform_->runtime().dispatchEvent(BackKeyEvent{}); });
}

}  // namespace vx::qt
