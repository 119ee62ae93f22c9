/*
 * Parses JSON with one simdjson parser per thread and walks a document for objects that hold a key
 * twice. One way of parsing refuses such a document; the other skips the walk and leaves repeats
 * to be noticed during reading. An element handed out points into the parser's buffers, so the
 * next parse or a release on the same thread ends its life.
 */
#include "game/data/jsDom.h"

#include <vector>

namespace {

struct Seen {
    std::uint32_t hash;
    std::string_view key;
};

bool Repeats(simdjson::dom::element e, std::vector<Seen>& seen) {
    using Kind = simdjson::dom::element_type;
    switch (e.type()) {
        case Kind::ARRAY: {
            const simdjson::dom::array a = e.get_array().value_unsafe();
            for (const simdjson::dom::element v : a)
                if (Repeats(v, seen)) return true;
            return false;
        }
        case Kind::OBJECT: {
            const simdjson::dom::object o = e.get_object().value_unsafe();
            // This object's keys sit above the caller's in `seen`.
            const std::size_t base = seen.size();
            std::uint64_t bits = 0;
            for (const auto field : o) {
                const std::uint32_t h = jsKeyHash(field.key);
                const std::uint64_t bit = std::uint64_t{1} << (h & 63);
                // A taken bit only means that two hashes agree in their low six bits, as 5 and 69
                // do; the full hash and then the key's text decide.
                if (bits & bit) {
                    for (std::size_t i = base; i < seen.size(); ++i)
                        if (seen[i].hash == h && seen[i].key == field.key) return true;
                }
                bits |= bit;
                seen.push_back({h, field.key});
            }
            // Dropped before the values are walked, so the same key in a nested object is no
            // repeat.
            seen.resize(base);
            for (const auto field : o)
                if (Repeats(field.value, seen)) return true;
            return false;
        }
        default:
            return false;
    }
}

}  // namespace

bool jsKeyRepeatsEarlier(simdjson::dom::object o, simdjson::dom::object::iterator at) noexcept {
    const std::string_view key = at.key();
    // `at` must be an iterator of `o`, as the loop stops only on reaching it.
    for (auto it = o.begin(); it != at; ++it)
        if (it.key_equals(key)) return true;
    return false;
}

bool jsHasRepeatedKey(simdjson::dom::element e) {
    thread_local std::vector<Seen> seen;
    // Needed because a walk that finds a repeat returns at once and leaves its keys behind.
    seen.clear();
    return Repeats(e, seen);
}

namespace {
// One parser per thread: its buffers are kept from one table to the next.
simdjson::dom::parser& Parser() {
    thread_local simdjson::dom::parser parser;
    return parser;
}
}  // namespace

bool jsParseDom(const std::string& text, simdjson::dom::element& root) {
    if (Parser().parse(text).get(root) != simdjson::SUCCESS) return false;
    return !jsHasRepeatedKey(root);
}

bool jsParseDomForReading(const std::string& text, simdjson::dom::element& root) {
    return Parser().parse(text).get(root) == simdjson::SUCCESS;
}

void jsReleaseDom() noexcept { Parser() = simdjson::dom::parser{}; }
