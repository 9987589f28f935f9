// Fixed-length texts of the analysis state: a longer text keeps its first N characters,
// a shorter one is padded with blanks on the right.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace orv {

template <std::size_t N>
class TextoFixo {
public:
    TextoFixo() { chars_.fill(' '); }
    explicit TextoFixo(std::string_view s) { atribui(s); }
    explicit TextoFixo(const char* s) { atribui(s); }

    TextoFixo& operator=(std::string_view s) { atribui(s); return *this; }
    TextoFixo& operator=(const char* s) { atribui(s); return *this; }

    std::string_view view() const { return {chars_.data(), N}; }
    std::string str() const { return std::string(view()); }
    char primeiro() const { return chars_[0]; }

    friend bool operator==(const TextoFixo& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const TextoFixo& a, const TextoFixo& b) { return a.chars_ == b.chars_; }

private:
    void atribui(std::string_view s) {
        chars_.fill(' ');
        for (std::size_t i = 0; i < N && i < s.size(); ++i) chars_[i] = s[i];
    }
    std::array<char, N> chars_{};
};

}  // namespace orv
