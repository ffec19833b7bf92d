/*
 * Converts between QString and Windows-1250 by way of UTF-8, using one converter for both
 * directions.
 */
#include "gui/common/text_bridge.h"

namespace kovira {

QString TTextBridge::ToQt(std::string_view cp1250) {
  return Utf8Text(Converter.ToUtf8(cp1250));
}

std::string TTextBridge::FromQt(const QString& text) {
  // Named so that its bytes outlive the view.
  const QByteArray utf8 = text.toUtf8();
  return Converter.FromUtf8(
      std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace kovira
