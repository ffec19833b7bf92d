#pragma once
// The windows show and take Unicode; the program's text is Windows-1250.
// Every text crosses at the widget's edge through one of these.

#include <QString>
#include <string>
#include <string_view>

#include "core/storage/charset.h"

namespace kovira {

class TTextBridge {
 public:
  QString ToQt(std::string_view cp1250);
  // A character that Windows-1250 lacks becomes "?".
  std::string FromQt(const QString& text);

 private:
  TCharsetConverter Converter;
};

// Fixed texts of the windows, already UTF-8.
inline QString Utf8Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace kovira
