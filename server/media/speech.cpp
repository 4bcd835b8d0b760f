#include "server/media/speech.h"

#include <QProcess>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <iostream>
#include <stdexcept>

namespace server {
namespace {

std::atomic<std::chrono::milliseconds> timeLimit{std::chrono::seconds(20)};
constexpr int kTries = 2;
constexpr char kWordsPerMinute[] = "155";
constexpr float kAudibleLevel = 0.01f;

// The synthesiser keeps global state and is easily upset, so it runs as a process of its own. The
// text only ever goes to its standard input. On a busy machine a run can take far longer than
// usual, so one that runs out of time is tried again with twice as long; nothing when that one
// does too.
std::optional<QByteArray> pipeThrough(const QString& program, const QStringList& arguments,
                                      const QByteArray& input) {
  auto limit = timeLimit.load();
  for (int tries = 1;; ++tries, limit *= 2) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted()) throw std::runtime_error("cannot run " + program.toStdString());
    process.write(input + '\n');
    process.closeWriteChannel();
    if (process.waitForFinished(static_cast<int>(limit.count()))) {
      return process.readAllStandardOutput();
    }
    std::cerr << program.toStdString() << " did not finish within " << limit.count() << " ms"
              << (tries < kTries ? "; trying again\n" : "\n");
    if (tries == kTries) return std::nullopt;
  }
}

// The Japanese voice reads only kana, so words are replaced by their pronunciation.
std::optional<QByteArray> toKana(const QByteArray& text) {
  return pipeThrough("mecab", {"--node-format=%f[8]", "--unk-format=%M", "--eos-format=\\n"}, text);
}

}  // namespace

void setSpeechTimeLimit(std::chrono::milliseconds limit) { timeLimit = limit; }

std::optional<Sound> speak(std::string_view text, const Speaker& speaker) {
  const bool japanese = speaker.language != "en";
  const QByteArray words(text.data(), std::ssize(text));
  const auto said = japanese ? toKana(words) : words;
  if (!said) return std::nullopt;
  const QString voice = QString(japanese ? "ja" : "en-us") + (speaker.female ? "+f3" : "+m3");
  const auto wave = pipeThrough("espeak-ng",
                                {"--stdin", "--stdout", "-b1", "-v", voice, "-s", kWordsPerMinute,
                                 "-p", QString::number(speaker.pitch)},
                                *said);
  if (!wave) return std::nullopt;
  auto sound = decodeSound({wave->data(), static_cast<std::size_t>(wave->size())});
  const auto isAudible = [](float sample) { return std::abs(sample) > kAudibleLevel; };
  if (!sound || std::ranges::none_of(sound->samples, isAudible)) return std::nullopt;
  return sound;
}

}  // namespace server
