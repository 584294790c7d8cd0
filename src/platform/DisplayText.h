// Text from a file, made fit for a label.
#pragma once

#include <QString>

#include <string_view>

namespace tarvelo {

// Qt lays out all of a text before it shows any, which for a damaged file's megabytes would take
// minutes. Both limits, in bytes, are far beyond what a person writes.
inline constexpr std::size_t longestLine = 1000;
inline constexpr std::size_t longestComment = 30'000;

inline QString displayText(std::string_view utf8, std::size_t limit = longestLine) {
    const std::string_view shown = utf8.substr(0, limit);
    const QString text = QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
    return shown.size() < utf8.size() ? text + u'…' : text;
}

} // namespace tarvelo
