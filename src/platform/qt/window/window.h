// The app's window: the stage, letterboxed, with the mouse as a finger.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "platform/display/display.h"

namespace vx {
class Platform;
}

namespace vx::qt {

class QtGraphics;

class Window : public QWidget {
 public:
  Window(Size content, QtGraphics& graphics);
  ~Window() override;

  // Shows that platform's stage and sends it input, until it is given another or null.
  void attach(Platform* platform);

  // From content units to the window's own coordinates.
  Transform toWindow() const;

  // For the native views: what is drawn has changed; a click on it begins; the click is over.
  Action onFrame;
  Action onPress;
  Action onRelease;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Pixels to a content unit, and the pixels that the content covers.
  double density() const;
  QRect contentPixels() const;
  Point toContent(QPointF position) const;

  void requestFrame();
  void renderFrame();
  void touch(TouchPhase phase, Point position);
  void cancelTouch();
  void goBack();

  Size content_;
  QtGraphics& graphics_;
  Platform* platform_ = nullptr;
  QTimer nextFrame_;
  QTimer sharpen_;
  QTimer trim_;
  QElapsedTimer sinceFrame_;
  QShortcut backKey_{Qt::Key_Escape, this};  // a web view would keep a plain key press to itself
  std::optional<Point> finger_;
  std::optional<Point> pinchCenter_;
  bool suspended_ = false;
  bool firstFrame_ = true;
};

}  // namespace vx::qt
