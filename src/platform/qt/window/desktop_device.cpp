#include "platform/qt/window/desktop_device.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/log.h"
#include "platform/qt/convert.h"
#include "platform/qt/paint/text_block.h"

namespace vx::qt {
namespace {

constexpr int kAlertWidth = 340;
constexpr int kAlertMargin = 20;
constexpr int kAlertFontSize = 15;
constexpr int kBusTimeout = 300;

DeviceInfo describe(PlatformKind platform, std::string language) {
  const QLocale locale = QLocale::system();
  const bool neutral = locale.language() == QLocale::C;
  if (language.empty()) {
    language = neutral ? "en" : QLocale::languageToCode(locale.language()).toStdString();
  }
  std::string country = QLocale::territoryToCode(locale.territory()).toStdString();
  if (neutral || country.empty()) country = language == "ja" ? "JP" : "US";
  return {.platform = platform,
          .model = "Desktop",
          .osVersion = QSysInfo::productVersion().toStdString(),
          .language = language,
          .country = country};
}

QDBusPendingCall callScreenSaver(const char* method, const QVariantList& arguments) {
  constexpr auto kService = "org.freedesktop.ScreenSaver";
  auto call =
      QDBusMessage::createMethodCall(kService, "/org/freedesktop/ScreenSaver", kService, method);
  call.setArguments(arguments);
  return QDBusConnection::sessionBus().asyncCall(call, kBusTimeout);
}

// Its result is 1 for the first button, and 0 when it is dismissed.
class Alert : public QDialog {
 public:
  Alert(QWidget& parent, const AlertOptions& options) : QDialog(&parent), layout_(this) {
    setFont(appFont(kAlertFontSize));
    setMinimumWidth(kAlertWidth);
    layout_.setContentsMargins(kAlertMargin, kAlertMargin, kAlertMargin, kAlertMargin);
    layout_.setSpacing(kAlertMargin / 2);
    title_.setFont(appFont(kAlertFontSize, true));
    add(title_, options.title);
    add(message_, options.message);
    layout_.addWidget(&buttons_);

    int result = 0;
    for (const std::string& label : options.buttons) {
      auto* button =
          buttons_.addButton(toQt(label).replace("&", "&&"), QDialogButtonBox::ActionRole);
      connect(button, &QPushButton::clicked, this, [this, result = ++result] { done(result); });
    }
  }

 private:
  void add(QLabel& label, const std::string& text) {
    if (text.empty()) return;
    label.setTextFormat(Qt::PlainText);
    label.setWordWrap(true);
    label.setText(toQt(text));
    layout_.addWidget(&label);
  }

  QVBoxLayout layout_;
  QLabel title_;
  QLabel message_;
  QDialogButtonBox buttons_;
};

}  // namespace

DesktopDevice::DesktopDevice(QWidget& window, const Log& log, PlatformKind platform,
                             const std::string& language)
    : window_(window), log_(log), info_(describe(platform, language)) {
  DesktopDevice::setBadgeNumber(0);
}

void DesktopDevice::setIdleTimer(bool enabled) {
  if (!enabled && !awakeCookie_) {
    awakeCookie_ = callScreenSaver("Inhibit", {QCoreApplication::applicationName(), "Audio"});
  } else if (enabled && awakeCookie_) {
    awakeCookie_->waitForFinished();
    if (awakeCookie_->isValid()) callScreenSaver("UnInhibit", {awakeCookie_->value()});
    awakeCookie_.reset();
  }
}

void DesktopDevice::setBadgeNumber(int count) {
  const QString name = QCoreApplication::applicationName();
  window_.setWindowTitle(count > 0 ? QString("%1 (%2)").arg(name).arg(count) : name);
}

// An address may hold the session token. Qt's own opener, and whatever it starts, would write it to
// our log when they fail.
bool DesktopDevice::openURL(const std::string& url) {
  const QUrl address(toQt(url));
  if (!address.isValid() || address.isRelative()) return false;
  QProcess opener;
  opener.setProgram("xdg-open");
  opener.setArguments({address.toString(QUrl::FullyEncoded)});
  opener.setStandardOutputFile(QProcess::nullDevice());
  opener.setStandardErrorFile(QProcess::nullDevice());
  return opener.startDetached();
}

void DesktopDevice::showAlert(Lifetime owner, AlertOptions options) {
  open(std::make_unique<Alert>(window_, options), owner, [onChoice = options.onChoice](int result) {
    if (onChoice) onChoice(result - 1);
  });
}

void DesktopDevice::pickMedia(Lifetime owner, MediaSource source,
                              std::function<void(std::optional<std::string>)> onPicked) {
  const bool video = source == MediaSource::videoLibrary;
  auto chooser = std::make_unique<QFileDialog>(
      &window_, QString(),
      QStandardPaths::writableLocation(video ? QStandardPaths::MoviesLocation
                                             : QStandardPaths::PicturesLocation),
      video ? "*.mp4 *.mov *.m4v" : "*.png *.jpg *.jpeg *.gif *.webp");
  chooser->setFileMode(QFileDialog::ExistingFile);
  const QFileDialog* shown = chooser.get();
  open(std::move(chooser), owner, [shown, onPicked](int result) {
    const QStringList files = shown->selectedFiles();
    if (result != QDialog::Accepted || files.isEmpty()) return onPicked(std::nullopt);
    onPicked(files.front().toStdString());
  });
}

void DesktopDevice::open(std::unique_ptr<QDialog> dialog, Lifetime owner,
                         std::function<void(int)> onDone) {
  QObject::connect(dialog.get(), &QDialog::finished, [this, owner, onDone](int result) {
    if (owner) log_.guarded([&] { onDone(result); });
  });
  // From here on it is the window's, until it closes.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog.release()->open();
}

}  // namespace vx::qt
