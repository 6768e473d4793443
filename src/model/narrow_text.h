#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tindlow {

// Texts kept one byte a character where they can be: the code units up to U+00FF fit (every
// byte of an event file is one of them), a text with any other is kept wide.

inline bool fitsOneByte(wchar_t c) {
    // wchar_t is signed on some platforms: a negative one does not fit either.
    return static_cast<std::uint32_t>(c) <= 0xFF;
}

inline bool allFitOneByte(std::wstring_view text) {
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return fitsOneByte(c); });
}

inline wchar_t unitOfByte(std::byte b) {
    return static_cast<wchar_t>(std::to_integer<unsigned char>(b));
}

// One byte for each code unit of `text`, all of which fit.
inline void putNarrow(std::wstring_view text, std::byte* out) {
    std::transform(text.begin(), text.end(), out,
                   [](wchar_t c) { return static_cast<std::byte>(c); });
}

// The wide form: the code units as they are.
inline void putWide(std::wstring_view text, std::byte* out) {
    if (!text.empty()) {
        std::memcpy(out, text.data(), text.size() * sizeof(wchar_t));
    }
}

// Appends `count` characters kept in the one or the other form.
inline void appendWide(const std::byte* bytes, std::size_t count, std::wstring& out) {
    const std::size_t from = out.size();
    out.resize(from + count);
    if (count > 0) {
        std::memcpy(out.data() + from, bytes, count * sizeof(wchar_t));
    }
}

inline void appendNarrow(const std::byte* bytes, std::size_t count, std::wstring& out) {
    const std::size_t from = out.size();
    out.resize(from + count);
    std::transform(bytes, bytes + count, out.begin() + static_cast<std::ptrdiff_t>(from),
                   unitOfByte);
}

}  // namespace tindlow
