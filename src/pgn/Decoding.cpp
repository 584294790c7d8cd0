/*
 * Converts in two passes over the same bytes: decode runs first with a writer that adds up sizes,
 * then with one that stores the text. Within a pass it alternates between a run of valid UTF-8,
 * handed on as it is, and a single byte translated by writeWindows1252. Text that is valid
 * throughout does not grow and is returned after the first pass.
 */
#include "pgn/Decoding.h"

#include "pgn/Characters.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace tarvelo {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Windows-1252 is Latin-1 but for the bytes 0x80 to 0x9F.
constexpr std::u16string_view windowsExtras =
    u"€\uFFFD‚ƒ„…†‡ˆ‰Š‹Œ\uFFFDŽ\uFFFD\uFFFD‘’“”•–—˜™š›œ\uFFFDžŸ";
static_assert(windowsExtras.size() == 32);

// The length of the UTF-8 sequence at the front of a text, or 0 if it is not a valid one.
std::size_t sequenceLength(std::string_view text) {
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(charAt(text, i)); };
    const std::size_t length = std::countl_one(byte(0));
    if (length == 0)
        return 1;
    if (length == 1 || length > 4)
        return 0;

    char32_t code = byte(0) & (0x7FU >> length);
    // Beyond the end charAt gives a space, which is no continuation byte, so a sequence cut short
    // is refused.
    for (std::size_t i = 1; i < length; ++i) {
        if (std::countl_one(byte(i)) != 1)
            return 0;
        // For E2 82 AC the code grows from 0x2 to 0x82 and then to 0x20AC, the euro sign.
        code = code << 6 | (byte(i) & 0x3FU);
    }
    // Indexed by length: the smallest code that needs so many bytes. C0 80 gives 0, which is below
    // 0x80, and is refused.
    constexpr std::array<char32_t, 5> least{0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= least[length] && code <= 0x10FFFF && !surrogate ? length : 0;
}

bool startsWithEightAscii(std::string_view text) {
    std::uint64_t eight = 0;
    if (text.size() < sizeof eight)
        return false;
    std::memcpy(&eight, text.data(), sizeof eight);
    return (eight & 0x8080808080808080) == 0;
}

std::size_t validLength(std::string_view text) {
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t length = startsWithEightAscii(rest) ? 8 : sequenceLength(rest);
        if (length == 0)
            break;
        rest.remove_prefix(length);
    }
    return text.size() - rest.size();
}

void writeWindows1252(unsigned char byte, auto write) {
    // validLength steps over ASCII, so the byte is at least 0x80 here and the index cannot go
    // negative.
    const unsigned code = byte < 0xA0 ? windowsExtras[byte - 0x80] : byte;
    const auto put = [&write](unsigned bits) {
        const auto c = static_cast<char>(bits);
        write(std::string_view(&c, 1));
    };
    if (code < 0x800) {
        put(0xC0 | code >> 6);
    } else {
        put(0xE0 | code >> 12);
        put(0x80 | (code >> 6 & 0x3F));
    }
    put(0x80 | (code & 0x3F));
}

// Hands over the decoded text piece by piece.
void decode(std::string_view bytes, auto write) {
    while (!bytes.empty()) {
        write(take(bytes, validLength(bytes)));
        if (!bytes.empty())
            writeWindows1252(take(bytes, 1).front(), write);
    }
}

} // namespace

std::string decodeText(std::string bytes) {
    if (bytes.starts_with(byteOrderMark))
        bytes.erase(0, byteOrderMark.size());
    std::size_t size = 0;
    decode(bytes, [&size](std::string_view piece) { size += piece.size(); });
    const std::size_t growth = size - bytes.size();
    if (growth == 0)
        return bytes;

    // With the room for its growth in front, the text can be decoded in place.
    bytes.insert(0, growth, ' ');
    char* end = bytes.data();
    decode(std::string_view(bytes).substr(growth), [&end](std::string_view piece) {
        // Writing never overtakes reading: the gap of growth bytes shrinks only by what translated
        // bytes add, and reaches zero with the last of them. Source and target may overlap, hence
        // memmove.
        std::memmove(end, piece.data(), piece.size());
        end += piece.size();
    });
    return bytes;
}

} // namespace tarvelo
