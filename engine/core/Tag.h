#pragma once
// Object tags, interned: each distinct text gets one small id for the life of
// the process, so testing a tag is comparing two integers. Hot paths keep a
// Tag made once (a static) and compare with it. Main thread only.

#include <cstdint>
#include <string_view>

namespace eng {

class Tag {
public:
    // "Untagged".
    constexpr Tag() noexcept = default;
    // The tag of this text, interned on first use.
    explicit Tag(std::string_view text);

    std::uint32_t id() const noexcept { return m_id; }
    std::string_view text() const noexcept;
    friend constexpr bool operator==(Tag a, Tag b) noexcept { return a.m_id == b.m_id; }

private:
    std::uint32_t m_id = 0;
};

}  // namespace eng
