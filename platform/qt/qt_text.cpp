#include "platform/qt/qt_text.h"

namespace lumora::platform::qt {

QString withPlainLineBreaks(std::string_view text) {
    QString lines = toQt(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    lines.remove(QLatin1Char('\r'));
    return lines;
}

}  // namespace lumora::platform::qt
