#include "server/media/speech.h"

#include <QProcess>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace server {
namespace {

constexpr int kTimeLimitMs = 20'000;
constexpr char kWordsPerMinute[] = "155";
constexpr float kAudibleLevel = 0.01f;

// The synthesiser keeps global state and is easily upset, so it runs as a process of its own. The
// text only ever goes to its standard input.
QByteArray pipeThrough(const QString& program, const QStringList& arguments,
                       const QByteArray& input) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForStarted()) throw std::runtime_error("cannot run " + program.toStdString());
  process.write(input + '\n');
  process.closeWriteChannel();
  return process.waitForFinished(kTimeLimitMs) ? process.readAllStandardOutput() : QByteArray();
}

// The Japanese voice reads only kana, so words are replaced by their pronunciation.
QByteArray toKana(const QByteArray& text) {
  return pipeThrough("mecab", {"--node-format=%f[8]", "--unk-format=%M", "--eos-format=\\n"}, text);
}

}  // namespace

std::optional<Sound> speak(std::string_view text, const Speaker& speaker) {
  const bool japanese = speaker.language != "en";
  const QByteArray words(text.data(), std::ssize(text));
  const QString voice = QString(japanese ? "ja" : "en-us") + (speaker.female ? "+f3" : "+m3");
  const QByteArray wave = pipeThrough("espeak-ng",
                                      {"--stdin", "--stdout", "-b1", "-v", voice, "-s",
                                       kWordsPerMinute, "-p", QString::number(speaker.pitch)},
                                      japanese ? toKana(words) : words);
  auto sound = decodeSound({wave.data(), static_cast<std::size_t>(wave.size())});
  const auto isAudible = [](float sample) { return std::abs(sample) > kAudibleLevel; };
  if (!sound || std::ranges::none_of(sound->samples, isAudible)) return std::nullopt;
  return sound;
}

}  // namespace server
