// An empty window with a line of Japanese text. At its first paint it prints the monotonic clock,
// in seconds; it stays open until it is closed.
#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <cstdio>
#include <ctime>

namespace {

double monotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

class Label : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    if (painted_) return;
    painted_ = true;
    std::printf("%.6f\n", monotonicSeconds());
    std::fflush(stdout);
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  Label label(QString::fromUtf8("こんにちは、ボイスの世界へ"));
  label.resize(320, 568);
  label.show();
  return QApplication::exec();
}
