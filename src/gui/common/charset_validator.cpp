/*
 * Replaces characters outside Windows-1250 while the user types. The set of permitted characters
 * is found by passing single bytes through TTextBridge, so field and conversion agree. Validation
 * then rebuilds the text, moving the cursor where a replacement is shorter.
 */
#include "gui/common/charset_validator.h"

#include <QSet>

#include "gui/common/text_bridge.h"

namespace kovira {

namespace {

// Every character that one byte of Windows-1250 stands for.
const QSet<char32_t>& Cp1250Characters() {
  static const QSet<char32_t> kCharacters = [] {
    QSet<char32_t> set;
    TTextBridge bridge;
    // Byte 0 is left out, so U+0000 is not representable.
    for (int byte = 1; byte < 256; ++byte) {
      const char c = static_cast<char>(byte);
      const QString text = bridge.ToQt(std::string_view(&c, 1));
      // A "?" from any byte but its own marks a byte without a character.
      if (text != QLatin1String("?") || byte == '?') set.insert(text.toUcs4().value(0));
    }
    return set;
  }();
  return kCharacters;
}

}  // namespace

TCharsetValidator::TCharsetValidator(QObject* parent) : QValidator(parent) {}

bool TCharsetValidator::Representable(char32_t c) {
  return Cp1250Characters().contains(c);
}

QValidator::State TCharsetValidator::validate(QString& input, int& pos) const {
  QString output;
  output.reserve(input.size());
  int newPos = pos;
  for (qsizetype i = 0; i < input.size(); ++i) {
    const QChar c = input[i];
    const bool pair = c.isHighSurrogate() && i + 1 < input.size() && input[i + 1].isLowSurrogate();
    const char32_t code = pair ? QChar::surrogateToUcs4(c, input[i + 1]) : c.unicode();
    if (Representable(code)) {
      output += c;
      continue;
    }
    output += QLatin1Char('?');
    if (pair) {
      // Two units become one "?", so a cursor beyond the pair moves back by one: in "a", pair,
      // "b", position 3 becomes 2.
      if (i + 1 < pos) --newPos;
      ++i;
    }
  }
  input = output;
  pos = newPos;
  // The text has been repaired above, so typing is not refused.
  return Acceptable;
}

}  // namespace kovira
