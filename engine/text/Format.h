#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

// The .NET-style formatter the game's data texts are written for:
//   eng::Format("{0} / {1}", a, b), items {index[,alignment][:format]},
//   "{{" and "}}" for literal braces.
// Numbers take the standard formats D, N, F, G (each with an optional
// precision up to 99) and custom patterns such as "#,###", "#,##0", "#.##",
// "0.0", "00", with ';' sections, '%', quoted literals and E+0 exponents.
// Rounding is half away from zero on the value's shortest round-trip decimal
// digits, so 2.675 with "F2" gives "2.68" as the data's authors expect. A
// value that rounds to zero prints without a minus sign.
//
// The format texts come from tables and the server, so a bad one must never
// stop the game: Format never throws. A malformed item, an argument index
// with no argument, or a format the argument's type cannot take is copied
// into the result as written (e.g. "{3}" stays "{3}"), which shows the fault
// on screen; TryFormat reports it as false for loaders that want to check.
namespace eng {

// One argument of a format call. Text arguments are borrowed, not copied:
// a FormatArg must not outlive the string it was made from.
class FormatArg {
public:
    enum class Kind : std::uint8_t { Signed, Unsigned, Float, Double, Bool, Char, String };

    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
             !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t> &&
             !std::is_same_v<T, wchar_t>) FormatArg(T v) {  // NOLINT(google-explicit-constructor)
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Signed;
            i_ = static_cast<std::int64_t>(v);
        } else {
            kind_ = Kind::Unsigned;
            u_ = static_cast<std::uint64_t>(v);
        }
    }
    FormatArg(float v) : kind_(Kind::Float), f_(v) {}                // NOLINT
    FormatArg(double v) : kind_(Kind::Double), d_(v) {}              // NOLINT
    FormatArg(bool v) : kind_(Kind::Bool), b_(v) {}                  // NOLINT
    FormatArg(char c) : kind_(Kind::Char), c_(c) {}                  // NOLINT
    FormatArg(std::string_view s) : kind_(Kind::String), s_(s) {}    // NOLINT
    FormatArg(const std::string& s) : kind_(Kind::String), s_(s) {}  // NOLINT
    FormatArg(const char* s)                                         // NOLINT
        : kind_(Kind::String), s_(s ? std::string_view(s) : std::string_view()) {}

    Kind kind() const { return kind_; }
    std::int64_t asSigned() const { return i_; }
    std::uint64_t asUnsigned() const { return u_; }
    float asFloat() const { return f_; }
    double asDouble() const { return d_; }
    bool asBool() const { return b_; }
    char asChar() const { return c_; }
    std::string_view asString() const { return s_; }

private:
    Kind kind_ = Kind::Signed;
    union {
        std::int64_t i_ = 0;
        std::uint64_t u_;
        float f_;
        double d_;
        bool b_;
        char c_;
    };
    std::string_view s_;
};

namespace detail {
// Appends the composite result to `out`; false when any item was bad.
bool FormatInto(std::string& out, std::string_view format, const FormatArg* args, std::size_t count);
}  // namespace detail

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    std::string out;
    detail::FormatInto(out, format, list.data(), list.size());
    return out;
}

// Same result as Format; false when the format text had a bad item.
template <typename... Args>
bool TryFormat(std::string& out, std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    out.clear();
    return detail::FormatInto(out, format, list.data(), list.size());
}

// One value with one format ("N0", "D3", "#,###"; empty for the default
// text). A format the value cannot take gives the value's default text.
std::string ToString(const FormatArg& value, std::string_view format = {});

// Appends one value's text; false (and nothing appended) for a format the
// value cannot take.
bool AppendFormatted(std::string& out, const FormatArg& value, std::string_view format);

}  // namespace eng
