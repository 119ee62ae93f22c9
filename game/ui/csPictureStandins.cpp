#include "game/ui/csPictureStandins.h"

#include <cctype>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "game/data/csJsondatas.h"

namespace {

// With is_transparent and std::equal_to<>, find takes a string_view without building a string. The
// standard gives equal hashes for a string and a view of the same characters.
struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// Picture path -> what it shows.
using Words = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;

Words& Table() {
    // Created on first use and never destroyed, so a lookup during program exit still finds a
    // valid table.
    static Words* w = new Words;
    return *w;
}

void Standin(const std::string& path, const jsText& name, std::string_view suffix = {}) {
    // A row without a name, or with a path that IsSafePath refuses, adds neither words nor a
    // sprite.
    if (!name || name->empty() || !eng::Resources::IsSafePath(path)) return;
    std::string words = *name;
    words += suffix;
    // Words are stored even when art already exists under the path, so real pictures can be named
    // too. A repeated path takes the words of the last call.
    Table()[path] = std::move(words);
    if (!eng::Resources::Exists(path)) eng::Resources::Register(path, std::make_shared<eng::Sprite>(path));
}

template <class Row>
void Each(const std::map<int32_t, std::shared_ptr<Row>>& table, auto&& fn) {
    // Rows come in ascending key order, so when two rows of a table share a picture, the higher
    // key's name stays. Null rows are passed over.
    for (const auto& [key, row] : table)
        if (row) fn(key, *row);
}

// A picture only art explains, whose words the look takes from its path: a stand-in that keeps it.
void Kept(const std::string& path) {
    // Nothing goes into the words table here, so PictureWords answers empty for these sprites.
    if (eng::Resources::IsSafePath(path) && !eng::Resources::Exists(path))
        eng::Resources::Register(path, std::make_shared<eng::Sprite>(path));
}

// Pictures only art explains, in families numbered or lettered in their paths (the look says them
// by the path: csLookCaptions::FindPicture); stand-ins so that the path is kept.
void Family(std::string_view start, std::initializer_list<std::string_view> ends) {
    for (std::string_view end : ends) Kept(std::string(start) + std::string(end));
}

}  // namespace

void RegisterPictureStandins(const csJsondatas& t) {
    // Drops the names of rows that a reload no longer has. Sprites registered earlier are not
    // removed.
    Table().clear();
    Family("Images/UI/Mosung/tile-elemental-0", {"1", "2", "3", "4"});
    Family("Images/UI/Operator/icon-elemental-small-", {"01", "02", "03", "04", "05"});
    Family("Images/UI/Operator/text-rank-", {"c", "b", "a", "s", "ss"});
    Family("Images/UI/Operator/iconframe-rank-", {"c", "b", "a", "s", "ss"});
    // Every rank the ladders name ("C+" too), in both of the rank marks' spellings.
    const auto rankMarks = [](const auto& ladder) {
        for (const auto& [rank, row] : ladder) {
            std::string lower = rank, upper = rank;
            // The cast matters: tolower and toupper are undefined for negative char values. A rank
            // "C+" gives "text-rank-c+" and "text-C+".
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            Kept("Images/UI/Operator/text-rank-" + lower);
            Kept("Images/UI/Operator/text-" + upper);
        }
    };
    rankMarks(t.m_hashOperatorlevelupinfo);
    rankMarks(t.m_hashStrikerlevelupinfo);
    Family("Images/UI/Mission/parts-", {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"});
    // The abyss tiers' marks, one a tier row.
    for (const auto& [tier, row] : t.m_hashAybssrankCsvs)
        Kept("Images/UI/Lobby/Abyss/abysstier-icon-0" + std::to_string(tier));
    Each(t.m_hashIteminfo, [](int32_t, const jsIteminfo& r) {
        if (r.ICON) Standin("Images/UI/" + *r.ICON, r.NAME);
    });
    Each(t.m_hashOperators, [](int32_t, const jsOperatordata& r) {
        // Each operator has two pictures, the item icon and the library one, and both get the same
        // name.
        Standin(eng::Format("Images/UI/GameItem/icon-item-char-{0:D3}", r.UNIQINDEX), r.NAME);
        Standin(eng::Format("Images/UI/SkinLibrary/icon-lib-op{0:D3}", r.UNIQINDEX), r.NAME);
    });
    Each(t.m_hashSpaceships, [](int32_t, const jsSpaceship& r) {
        Standin(eng::Format("Images/UI/GameItem/icon-item-ship-{0:D3}", r.UNIQINDEX), r.NAME);
        Standin(eng::Format("Images/UI/SkinLibrary/icon-lib-bt{0:D2}", r.UNIQINDEX), r.NAME);
        if (r.TAGIMG) Standin("Images/UI/Spaceship/Names/" + *r.TAGIMG, r.NAME);  // the name art
    });
    Each(t.m_hashStrikers, [](int32_t, const jsStrikerdata& r) {
        if (r.ICON) Standin("Images/UI/Striker/Icon/" + *r.ICON, r.NAME);
    });
    Each(t.m_hashPartses, [](int32_t, const jsParts& r) {
        if (r.ICON) Standin("Images/UI/Parts/Icon/" + *r.ICON, r.NAME);
    });
    // A part's tier mark: its number and the tier's name.
    Each(t.m_hashPartsdescripts2, [](int32_t tier, const jsPartsUIinfo& r) {
        // Both fields are needed. Key 3 with the name "Alpha" reads "Tier 3 Alpha".
        if (r.ICON && r.NAME_ENG)
            Standin("Images/UI/" + *r.ICON, "Tier " + std::to_string(tier), " " + *r.NAME_ENG);
    });
    // Equipment pictures are drawn per grade (1 "C" to 5 "SS").
    static constexpr const char* kGrades[] = {"C", "B", "A", "S", "SS"};
    Each(t.m_hashOperatorequips, [](int32_t, const jsOperatorArtifact& r) {
        if (!r.ICON) return;
        // The path takes g itself and the words take entry g - 1, so picture 5 of an item ends in
        // " SS".
        for (int g = 1; g <= 5; ++g)
            Standin(eng::Format("Images/UI/Gameitem/{0}{1:D3}", *r.ICON, g), r.NAME,
                    std::string(" ") + kGrades[g - 1]);
    });
    Each(t.m_hashSpaceshipArtifacts, [](int32_t, const jsSpaceshipequipArtifact& r) {
        if (!r.ICON) return;
        // Unlike the operator equipment above, the words come from NAME_ENG, so a row without it
        // registers nothing.
        for (int g = 1; g <= 5; ++g)
            Standin(eng::Format("Images/UI/Gameitem/{0}{1:D3}", *r.ICON, g), r.NAME_ENG,
                    std::string(" ") + kGrades[g - 1]);
    });
}

// The view points into the table and is valid only until the next RegisterPictureStandins, which
// clears it. Copy the words to keep them longer.
std::string_view PictureWords(const eng::Sprite* sprite) {
    if (!sprite) return {};
    const Words& w = Table();
    const auto it = w.find(std::string_view(sprite->name));
    return it == w.end() ? std::string_view{} : std::string_view(it->second);
}
