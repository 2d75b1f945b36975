#pragma once

#include <QString>

#include <string>
#include <string_view>

// The program's texts are 8-bit strings; on this system they are UTF-8.
namespace lumora::platform::qt {

inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string fromQt(const QString& text) { return text.toUtf8().toStdString(); }

// Line breaks written as CR LF or LF CR become one LF; a lone CR is dropped.
QString withPlainLineBreaks(std::string_view text);

}  // namespace lumora::platform::qt
