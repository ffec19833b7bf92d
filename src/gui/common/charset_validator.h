#pragma once
// Keeps a text field within the program's character set: a character that
// Windows-1250 lacks is typed as "?", so the field shows what the program
// will receive.

#include <QValidator>

namespace kovira {

class TCharsetValidator : public QValidator {
 public:
  explicit TCharsetValidator(QObject* parent);
  State validate(QString& input, int& pos) const override;

  static bool Representable(char32_t c);
};

}  // namespace kovira
