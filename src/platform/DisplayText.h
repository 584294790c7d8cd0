// Text from a file, made fit for a label.
#pragma once

#include <QString>

#include <algorithm>
#include <string_view>

namespace tarvelo {

// Qt lays out all of a text before it shows any, which for a damaged file's megabytes would take
// minutes. Both limits, in bytes, are far beyond what a person writes.
inline constexpr std::size_t longestLine = 1000;
inline constexpr std::size_t longestComment = 30'000;

// Qt breaks a line at these even in a label that has room for only one.
inline bool breaksLine(QChar c) {
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

inline QString displayText(std::string_view utf8, std::size_t limit = longestLine) {
    const std::string_view shown = utf8.substr(0, limit);
    QString text = QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
    std::ranges::replace_if(text, breaksLine, QChar(' '));
    return shown.size() < utf8.size() ? text + u'…' : text;
}

} // namespace tarvelo
