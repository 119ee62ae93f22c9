/*
 * Turns a JSON reply into one flat object and answers typed lookups on it by path. Fetch downloads
 * the text and hands it to Parse, which replaces the stored document only once the new one is
 * accepted. Number, Real and Text each walk that document through Find, which cuts the path into
 * steps and lets Step resolve them one by one. A lookup before the first good Parse, or one that
 * fails at some step, gives no value instead of an error.
 */
#include "app/client/journey/csDevPlayer.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/net/Download.h"

struct csDevPlayer::Doc {
    nlohmann::json json;
};

namespace {

using Json = nlohmann::json;

// A section named as the fixture file it comes from: all lower case.
bool IsSectionName(const std::string& key) {
    // The loop below would pass an empty key, so it is ruled out first; digits and underscores do
    // not stop a key from being a section's name.
    if (key.empty()) return false;
    for (char c : key)
        if (c >= 'A' && c <= 'Z') return false;
    return true;
}

const Json* Member(const Json& at, std::string_view key) {
    if (!at.is_object()) return nullptr;
    if (auto it = at.find(key); it != at.end()) return &*it;
    return nullptr;
}

// One step of a path: "KEY", "KEY[FIELD=VALUE]" or "KEY[N]" (the array's element N, from 0).
const Json* Step(const Json& at, std::string_view step) {
    const std::size_t open = step.find('[');
    const Json* j = Member(at, step.substr(0, open));
    if (!j || open == std::string_view::npos) return j;
    // With '[' found and ']' last, the step is at least two characters longer than `open`, so the
    // length taken below cannot wrap around.
    if (step.back() != ']' || !j->is_array()) return nullptr;
    const std::string_view select = step.substr(open + 1, step.size() - open - 2);
    const std::size_t eq = select.find('=');
    if (eq == std::string_view::npos) {
        std::size_t n = 0;
        const auto [end, ec] = std::from_chars(select.data(), select.data() + select.size(), n);
        // Checking `end` refuses trailing characters ("1x"); a minus sign already fails the parse,
        // as the type is unsigned.
        if (select.empty() || ec != std::errc{} || end != select.data() + select.size() || n >= j->size())
            return nullptr;
        return &(*j)[n];
    }
    const std::string_view field = select.substr(0, eq), text = select.substr(eq + 1);
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return nullptr;
    // The first matching element wins when several share the value.
    for (const Json& e : *j)
        if (const Json* f = Member(e, field); f && f->is_number_integer() && f->get<int64_t>() == value)
            return &e;
    return nullptr;
}

// "MAILS[UNIQINDEX=3].CHECK" takes two steps: the array's matching element, then its CHECK. The
// `<=` lets an empty path or a trailing dot look up an empty key, instead of returning the object
// reached so far.
const Json* Find(const Json& root, std::string_view path) {
    const Json* at = &root;
    for (std::size_t from = 0; at && from <= path.size();) {
        // A dot inside a selection is not a step's end.
        std::size_t end = from;
        for (int depth = 0; end < path.size() && (path[end] != '.' || depth > 0); ++end)
            depth += path[end] == '[' ? 1 : path[end] == ']' ? -1 : 0;
        at = Step(*at, path.substr(from, end - from));
        from = end + 1;
        if (end >= path.size()) break;
    }
    return at;
}

}  // namespace

csDevPlayer::csDevPlayer() = default;
// Defined here because deleting through the unique_ptr needs Doc complete, which it is not in the
// header.
csDevPlayer::~csDevPlayer() = default;
csDevPlayer::csDevPlayer(csDevPlayer&&) noexcept = default;
csDevPlayer& csDevPlayer::operator=(csDevPlayer&&) noexcept = default;

bool csDevPlayer::Fetch(const std::string& url, std::string& why) {
    const eng::DownloadResult r = eng::Download::Get(url);
    // Set before the failure check, so it describes the latest fetch even when the player kept is
    // an older one.
    m_lStatus = r.httpStatus;
    if (!r.ok) {
        why = "GET " + url + ": " + (r.error.empty() ? "status " + std::to_string(r.httpStatus) : r.error);
        return false;
    }
    return Parse(r.body, why);
}

bool csDevPlayer::Parse(std::string_view json, std::string& why) {
    // With exceptions off, malformed text comes back as a discarded value.
    Json j = Json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        why = "the player is not a JSON object";
        return false;
    }
    Json flat = Json::object();
    for (auto& [key, value] : j.items())
        if (IsSectionName(key) && value.is_object())
            for (auto& [inner, v] : value.items()) flat[inner] = v;
    // Runs after the sections, so a top-level key replaces one of the same name lifted out of a
    // section.
    for (auto& [key, value] : j.items())
        if (!IsSectionName(key) || !value.is_object()) flat[key] = value;
    m_Doc = std::make_unique<Doc>();
    m_Doc->json = std::move(flat);
    return true;
}

std::optional<int64_t> csDevPlayer::Number(std::string_view path) const {
    const Json* j = m_Doc ? Find(m_Doc->json, path) : nullptr;
    if (!j) return std::nullopt;
    if (j->is_boolean()) return j->get<bool>() ? 1 : 0;
    // A number written with a fraction, even 2.0, gives none here; Real reads it.
    if (j->is_number_integer()) return j->get<int64_t>();
    return std::nullopt;
}

std::optional<double> csDevPlayer::Real(std::string_view path) const {
    const Json* j = m_Doc ? Find(m_Doc->json, path) : nullptr;
    if (!j || !j->is_number()) return std::nullopt;
    return j->get<double>();
}

std::optional<std::string> csDevPlayer::Text(std::string_view path) const {
    const Json* j = m_Doc ? Find(m_Doc->json, path) : nullptr;
    if (!j || !j->is_string()) return std::nullopt;
    return j->get<std::string>();
}

int64_t csDevPlayer::ItemCount(int32_t itemindex) const {
    return Number("ITEMS[ITEMINDEX=" + std::to_string(itemindex) + "].COUNT").value_or(0);
}
