// Text fields and text boxes, on QLineEdit and QPlainTextEdit.
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cmath>

#include "platform/display/node.h"
#include "platform/log.h"
#include "platform/qt/convert.h"
#include "platform/qt/paint/text_block.h"
#include "platform/qt/window/controls.h"
#include "platform/qt/window/window.h"

namespace vx::qt {
namespace {

using Phase = TextFieldEvent::Phase;

constexpr QColor kSelection(152, 210, 77);

class FieldControl : public NativeTextField, public Control, public QObject {
 public:
  FieldControl(Controls& controls, DisplayObject object, TextFieldOptions options)
      : Control(controls, std::move(object)), options_(std::move(options)) {}

  void focus() override {
    follow();
    takeFocus();
  }
  void close() override { hide(); }

 protected:
  const TextFieldOptions& options() const { return options_; }

  void setUp(QWidget& editor) {
    QPalette colors = editor.palette();
    colors.setColor(QPalette::Base, options_.hasBackground ? Qt::white : Qt::transparent);
    colors.setColor(QPalette::Text, toQt(options_.textColor));
    colors.setColor(QPalette::PlaceholderText, toQt(FieldLook::kPlaceholderColor));
    colors.setColor(QPalette::Highlight, kSelection);
    colors.setColor(QPalette::HighlightedText, Qt::white);
    editor.setPalette(colors);
    editor.hide();
    editor.installEventFilter(this);
  }

  void announce(Phase phase) {
    log().guarded([&] { options_.listener({phase, text()}); });
  }

  void rescale(double scale) override {
    constexpr double kLargestFont = 500;
    widget()->setFont(appFont(qRound(std::clamp(options_.fontSize * scale, 1.0, kLargestFont))));
  }

 private:
  void focusChanged(bool focused) override { announce(focused ? Phase::began : Phase::ended); }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::FocusIn) return false;
    // Qt also focuses a field by itself, as when the window becomes active.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
        reason == Qt::BacktabFocusReason) {
      takeFocus();
    } else if (!isFocused()) {
      window().setFocus();
    }
    return false;
  }

  TextFieldOptions options_;
};

class LineControl : public FieldControl {
 public:
  LineControl(Controls& controls, DisplayObject object, TextFieldOptions given)
      : FieldControl(controls, std::move(object), std::move(given)), editor_(&window()) {
    editor_.setFrame(false);
    editor_.setText(toQt(options().text));
    editor_.setPlaceholderText(toQt(options().placeholder));
    editor_.setReadOnly(!options().isEditable);
    editor_.setEchoMode(options().isSecure ? QLineEdit::Password : QLineEdit::Normal);
    setUp(editor_);
    connect(&editor_, &QLineEdit::textEdited, this, [this] { announce(Phase::editing); });
    connect(&editor_, &QLineEdit::returnPressed, this, [this] { announce(Phase::submitted); });
  }

  std::string text() const override { return editor_.text().toStdString(); }
  void setText(const std::string& text) override {
    if (text != this->text()) editor_.setText(toQt(text));
  }

 private:
  QWidget* widget() override { return &editor_; }
  void rescale(double scale) override {
    FieldControl::rescale(scale);
    const int padding = qRound(FieldLook::kPadding * scale);
    editor_.setTextMargins(padding, 0, padding, 0);
  }

  QLineEdit editor_;
};

class BoxControl : public FieldControl {
 public:
  BoxControl(Controls& controls, DisplayObject object, TextFieldOptions given)
      : FieldControl(controls, std::move(object), std::move(given)), editor_(&window()) {
    editor_.setFrameShape(QFrame::NoFrame);
    editor_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor_.setTabChangesFocus(true);
    editor_.setPlaceholderText(toQt(options().placeholder));
    editor_.setReadOnly(!options().isEditable);
    BoxControl::setText(options().text);
    setUp(editor_);
    // The signal also comes for a change of font, and for text that is still being composed.
    connect(&editor_, &QPlainTextEdit::textChanged, this, [this] {
      if (!setting_ && std::exchange(known_, text()) != text()) announce(Phase::editing);
    });
  }

  std::string text() const override { return editor_.toPlainText().toStdString(); }
  void setText(const std::string& text) override {
    if (text == this->text()) return;
    setting_ = true;
    editor_.setPlainText(toQt(text));
    if (options().isEditable) editor_.moveCursor(QTextCursor::End);
    setting_ = false;
    known_ = this->text();
  }

 private:
  QWidget* widget() override { return &editor_; }

  std::string known_;
  bool setting_ = false;
  QPlainTextEdit editor_;
};

}  // namespace

std::shared_ptr<NativeTextField> newFieldControl(Controls& controls, DisplayObject object,
                                                 TextFieldOptions options, bool multiLine) {
  if (multiLine) {
    return std::make_shared<BoxControl>(controls, std::move(object), std::move(options));
  }
  return std::make_shared<LineControl>(controls, std::move(object), std::move(options));
}

}  // namespace vx::qt
