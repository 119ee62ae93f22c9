#include "engine/core/Tag.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace eng {

namespace {
struct TagTable {
    std::deque<std::string> texts{"Untagged"};  // a deque: the keys below point into it
    std::unordered_map<std::string_view, std::uint32_t> ids{{texts.front(), 0}};
};
TagTable& Table() {
    // Never destroyed: tags made in static destructors still find it.
    static TagTable* t = new TagTable;
    return *t;
}
}  // namespace

Tag::Tag(std::string_view text) {
    TagTable& t = Table();
    if (const auto it = t.ids.find(text); it != t.ids.end()) {
        m_id = it->second;
        return;
    }
    m_id = static_cast<std::uint32_t>(t.texts.size());
    t.ids.emplace(t.texts.emplace_back(text), m_id);
}

std::string_view Tag::text() const noexcept { return Table().texts[m_id]; }

}  // namespace eng
