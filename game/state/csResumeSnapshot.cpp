/*
 * Keeps the saved state of a mission in progress in PlayerPrefs, so that it can be resumed after
 * the client stops. Values live under keys that start with the user's index, and numbered entries
 * have their number appended. Bonus cards are appended one at a time and checked against the data
 * tables when they are read back. A continue is bracketed by two calls: one stores the hit points
 * and a pending mark before the request, the other removes the mark once the answer is in.
 * Snapshots under old keys without a user index are copied over once for a user with a mission
 * under way.
 */
#include "game/state/csResumeSnapshot.h"

#include <string>
#include <string_view>

#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/csJsondatas.h"
#include "game/state/csUserManager.h"

namespace csResumeSnapshot {

namespace {
// Each key must end in ".COUNT": MigrateLegacy cuts those six characters off to get the base of
// the entry keys. The users of this list append 0 or 1.
const char* const kRewardKeys[] = {"GAMING.REWARD.OPERATOR.COUNT",      "GAMING.REWARD.ITEM.COUNT",
                                   "GAMING.REWARD.PINK.COUNT",          "GAMING.REWARD.PARTS.COUNT",
                                   "GAMING.REWARD.OPERATOREQUIP.COUNT", "GAMING.REWARD.SPACESHIPEQUIP.COUNT"};

// Names without a user index. Passed through Key they name the current user's values; passed to
// PlayerPrefs directly, as MigrateLegacy does, they name the old device-wide ones.
constexpr std::string_view kBuffcount = "GAMING.BUFFCOUNT";
constexpr std::string_view kContinue = "GAMING.CONTINUE";  // 1: a continue's answer is awaited
constexpr std::string_view kBuffindex = "GAMING.BUFFDATA.INDEX";
constexpr std::string_view kBufftier = "GAMING.BUFFDATA.TIER";
constexpr std::string_view kBuffdata1 = "GAMING.BUFFDATA.DATA1";
constexpr std::string_view kBuffdata2 = "GAMING.BUFFDATA.DATA2";

// Kinds 12 to 14 add a team operator's weapon, passives or active skill.
constexpr int32_t kFirstOperatorcard = 12;
// The text "kind outside 1..14" in Fault repeats this number and has to change with it.
constexpr int32_t kLastBuffkind = 14;

std::string Numbered(std::string_view key, int32_t n) { return Key(key, n); }

// Gives 0 while there is no user manager, so keys built then start with "0." and belong to no
// particular user.
int32_t CurrentUser() {
    const csUserManager* user = csUserManager::INSTANCE.get();
    return user ? user->m_iUserindex : 0;
}

// Moves one old device-wide key to the user's key when it is there.
enum class Kind { Int, Float, Double, Bool, String };
// Copies the value and leaves the old key in place, which lets the caller still read old counts
// after moving them. The kind must be the one the value was stored with. An absent key is not
// created for the user, so readers fall back to their own defaults.
void Move(int32_t userindex, const std::string& name, Kind kind) {
    if (!eng::PlayerPrefs::HasKey(name)) return;
    const std::string to = UserKey(userindex, name);
    switch (kind) {
        case Kind::Int:
            eng::PlayerPrefs::SetInt(to, eng::PlayerPrefs::GetInt(name, 0));
            break;
        case Kind::Float:
            eng::PlayerPrefs::SetFloat(to, eng::PlayerPrefs::GetFloat(name, 0.f));
            break;
        case Kind::Double:
            eng::PlayerPrefs::SetDouble(to, eng::PlayerPrefs::GetDouble(name, 0.0));
            break;
        case Kind::Bool:
            eng::PlayerPrefs::SetBool(to, eng::PlayerPrefs::GetBool(name, false));
            break;
        case Kind::String:
            eng::PlayerPrefs::SetString(to, eng::PlayerPrefs::GetString(name, ""));
            break;
    }
}

// Keeps a stored count from driving an endless loop: -3 becomes 0, and anything above
// kMaxBuffcards becomes kMaxBuffcards. Reward entries share this limit.
int32_t Bounded(int32_t count) { return count < 0 ? 0 : (count > kMaxBuffcards ? kMaxBuffcards : count); }

// Why card n cannot be applied, or empty when it can.
std::string_view Fault(const csJsondatas& data, const csSavedBuffcard& card) {
    // The views returned here point at string literals, so they stay valid after the call.
    if (card.INDEX < 1 || card.INDEX > kLastBuffkind) return "kind outside 1..14";
    auto it = data.m_hashBuffs.find(card.INDEX);
    if (it == data.m_hashBuffs.end() || !it->second) return "kind not in the card table";
    const auto& values = it->second->VALUES;
    const size_t tiers = values ? values->size() : 0;
    // Tiers count from 0: with three values, 0 to 2 pass and 3 is refused. A card without values
    // has zero tiers, so every tier is refused.
    if (card.TIER < 0 || static_cast<size_t>(card.TIER) >= tiers) return "tier outside the card's values";
    // DATA1 is an operator's key only for these kinds. For lower kinds its content is not checked.
    if (card.INDEX >= kFirstOperatorcard) {
        auto op = data.m_hashOperators.find(card.DATA1);
        if (op == data.m_hashOperators.end() || !op->second) return "operator not in the operator table";
    }
    return {};
}
}  // namespace

// For user 7, "GAMING.HP" becomes "7.GAMING.HP".
std::string UserKey(int32_t userindex, std::string_view name) {
    std::string s = std::to_string(userindex);
    s += '.';
    s += name;
    return s;
}

// The user is looked up on every call, so a change of user redirects the next read or write at
// once.
std::string Key(std::string_view name) { return UserKey(CurrentUser(), name); }

// No separator goes before the number: for user 7, card 2's tier is stored under
// "7.GAMING.BUFFDATA.TIER2".
std::string Key(std::string_view name, int32_t n) {
    std::string s = Key(name);
    s += std::to_string(n);
    return s;
}

// Writes zeros instead of deleting keys. The card count key still exists afterwards, so
// HasBuffcards stays true while ReadBuffcards returns nothing. The numbered card entries remain
// too, but a count of 0 hides them and AddBuffcard overwrites them from 1 on.
void Clear() {
    eng::PlayerPrefs::SetInt(Key("GAMING.WAVE"), 0);
    eng::PlayerPrefs::SetInt(Key(kBuffcount), 0);
    eng::PlayerPrefs::SetInt(Key("GAMING.GOLD"), 0);
    eng::PlayerPrefs::SetDouble(Key("GAMING.HP"), 0.0);
    eng::PlayerPrefs::SetInt(Key(kContinue), 0);
    for (int n = 0; n < 2; ++n)
        for (const char* key : kRewardKeys) eng::PlayerPrefs::SetInt(Key(key, n), 0);
}

void AskContinue(double hp) {
    eng::PlayerPrefs::SetDouble(Key("GAMING.HP"), hp);
    eng::PlayerPrefs::SetInt(Key(kContinue), 1);
    // On disk before the request goes, not at the frame's end: the client may be stopped first.
    eng::PlayerPrefs::Save();
}

// A mark that was never written reads as 0, so a new user has no continue pending.
bool ContinueAsked() { return eng::PlayerPrefs::GetInt(Key(kContinue), 0) == 1; }

// The mark goes either way. After a revival the hit points stored by AskContinue are kept for the
// resume; otherwise they become 0.
void ContinueAnswered(bool revived) {
    if (!revived) eng::PlayerPrefs::SetDouble(Key("GAMING.HP"), 0.0);
    eng::PlayerPrefs::SetInt(Key(kContinue), 0);
}

// Returns true only if a snapshot was moved. It needs a mission index above 0 under the user's own
// key, an old GAMING.HP, and no GAMING.HP for this user yet. Since the move creates that last key,
// a second call for the same user does nothing and cannot overwrite newer progress.
bool MigrateLegacy(int32_t userindex) {
    const std::string mission = UserKey(userindex, "GAMING.MISSIONINDEX");
    if (eng::PlayerPrefs::GetInt(mission, 0) <= 0) return false;
    if (!eng::PlayerPrefs::HasKey("GAMING.HP") || eng::PlayerPrefs::HasKey(UserKey(userindex, "GAMING.HP")))
        return false;
    Move(userindex, "GAMING.WAVEFILE", Kind::String);
    for (const char* name : {"GAMING.WAVE", "GAMING.AP", "GAMING.GOLD"}) Move(userindex, name, Kind::Int);
    Move(userindex, "GAMING.HP", Kind::Double);
    Move(userindex, std::string(kBuffcount), Kind::Int);
    // Only the loop is bounded; the count itself was copied as stored. ReadBuffcards applies its
    // own limits to it later.
    const int32_t cards = Bounded(eng::PlayerPrefs::GetInt(kBuffcount, 0));
    for (int32_t n = 1; n <= cards; ++n) {
        const std::string suffix = std::to_string(n);
        Move(userindex, std::string(kBuffindex) + suffix, Kind::Int);
        Move(userindex, std::string(kBufftier) + suffix, Kind::Int);
        Move(userindex, std::string(kBuffdata1) + suffix, Kind::Int);
        Move(userindex, std::string(kBuffdata2) + suffix, Kind::Bool);
    }
    for (int j = 0; j < 2; ++j)
        for (const char* countkey : kRewardKeys) {
            // With j = 0 and two items, the count key is "GAMING.REWARD.ITEM.COUNT0" and the
            // entries are "GAMING.REWARD.ITEM.INDEX0_1", "GAMING.REWARD.ITEM.VALUE0_1" and the
            // same pair ending in 0_2.
            const std::string count = std::string(countkey) + std::to_string(j);
            Move(userindex, count, Kind::Int);
            // "GAMING.REWARD.ITEM.COUNT" -> "GAMING.REWARD.ITEM"
            const std::string_view base =
                std::string_view(countkey).substr(0, std::string_view(countkey).size() - 6);
            const int32_t entries = Bounded(eng::PlayerPrefs::GetInt(count, 0));
            for (int32_t k = 1; k <= entries; ++k) {
                const std::string entry = std::to_string(j) + "_" + std::to_string(k);
                Move(userindex, std::string(base) + ".INDEX" + entry, Kind::Int);
                Move(userindex, std::string(base) + ".VALUE" + entry, Kind::Int);
            }
        }
    for (int i = 0; i < 4; ++i) {
        Move(userindex, "ACTIVE.REMAINCOOLTIME" + std::to_string(i), Kind::Float);
        Move(userindex, "ACTIVE.TOTALCOOLTIME" + std::to_string(i), Kind::Float);
    }
    for (int i = 1; i <= 2; ++i) {
        Move(userindex, "GAMING.STRIKER.ISPLAY" + std::to_string(i), Kind::Bool);
        Move(userindex, "GAMING.STRIKER.PLAYTIME" + std::to_string(i), Kind::Double);
        Move(userindex, "GAMING.STRIKER.COOLTIME" + std::to_string(i), Kind::Double);
    }
    // Read once: the old keys offer nothing to anyone afterwards.
    eng::PlayerPrefs::SetInt("GAMING.WAVE", 0);
    // Must come after the loops above, which take their number of cards and reward entries from
    // the old counts.
    eng::PlayerPrefs::SetInt(kBuffcount, 0);
    eng::PlayerPrefs::SetInt("GAMING.GOLD", 0);
    eng::PlayerPrefs::SetDouble("GAMING.HP", 0.0);
    for (int j = 0; j < 2; ++j)
        for (const char* key : kRewardKeys) eng::PlayerPrefs::SetInt(std::string(key) + std::to_string(j), 0);
    eng::Debug::Log("Resume snapshot: the device-wide snapshot moved to user {}", userindex);
    return true;
}

// Tests that a count was ever stored, not that it is above 0.
bool HasBuffcards() { return eng::PlayerPrefs::HasKey(Key(kBuffcount)); }

// Returns the cards that can be applied, in saved order. A bad card is skipped with a warning and
// the rest are kept, so positions may shift: if card 2 of 3 is faulty, the result holds cards 1
// and 3. Nothing stored is changed.
std::vector<csSavedBuffcard> ReadBuffcards() {
    std::vector<csSavedBuffcard> cards;
    if (!HasBuffcards()) return cards;
    const std::string countkey = Key(kBuffcount);
    int32_t count = eng::PlayerPrefs::GetInt(countkey, 0);
    if (count < 0) {
        eng::Debug::LogWarning("Saved bonus cards: count {} read as none", count);
        return cards;
    }
    if (count > kMaxBuffcards) {
        eng::Debug::LogWarning("Saved bonus cards: count {} cut to {}", count, kMaxBuffcards);
        count = kMaxBuffcards;
    }
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    // Without the tables no card can be checked, so none is returned, and the warning is logged
    // only if there were cards to lose.
    if (!data) {
        if (count > 0) eng::Debug::LogWarning("Saved bonus cards: no data tables to check {} cards", count);
        return cards;
    }
    cards.reserve(static_cast<size_t>(count));
    for (int32_t n = 1; n <= count; ++n) {
        const std::string index = Numbered(kBuffindex, n);
        // Reading a missing kind would give 0 and be reported as out of range; this check names
        // the real cause.
        if (!eng::PlayerPrefs::HasKey(index)) {
            eng::Debug::LogWarning("Saved bonus card {} skipped: no kind", n);
            continue;
        }
        csSavedBuffcard card;
        card.INDEX = eng::PlayerPrefs::GetInt(index, 0);
        card.TIER = eng::PlayerPrefs::GetInt(Numbered(kBufftier, n), 0);
        card.DATA1 = eng::PlayerPrefs::GetInt(Numbered(kBuffdata1, n), 0);
        card.DATA2 = eng::PlayerPrefs::GetBool(Numbered(kBuffdata2, n), false);
        const std::string_view fault = Fault(*data, card);
        if (!fault.empty()) {
            eng::Debug::LogWarning("Saved bonus card {} skipped: {} (kind {}, tier {}, operator {})", n,
                                   fault, card.INDEX, card.TIER, card.DATA1);
            continue;
        }
        cards.push_back(card);
    }
    return cards;
}

void AddBuffcard(const csSavedBuffcard& card) {
    const std::string countkey = Key(kBuffcount);
    int32_t count = eng::PlayerPrefs::GetInt(countkey, 0);
    if (count < 0) {
        eng::Debug::LogWarning("Saved bonus cards: count {} restarted from 0", count);
        count = 0;
    }
    // Matches the limit in ReadBuffcards, which would cut off any card beyond it. The new card is
    // dropped and the saved ones stay.
    if (count >= kMaxBuffcards) {
        eng::Debug::LogWarning("Saved bonus cards: {} already saved, kind {} not saved", count, card.INDEX);
        return;
    }
    // Cards are numbered from 1, so the new count is also the new card's number: 2 saved cards
    // make this one number 3. All four fields are written even when they are 0, because an entry
    // left from an earlier run may still sit under the same number.
    const int32_t n = count + 1;
    eng::PlayerPrefs::SetInt(countkey, n);
    eng::PlayerPrefs::SetInt(Numbered(kBuffindex, n), card.INDEX);
    eng::PlayerPrefs::SetInt(Numbered(kBufftier, n), card.TIER);
    eng::PlayerPrefs::SetInt(Numbered(kBuffdata1, n), card.DATA1);
    eng::PlayerPrefs::SetBool(Numbered(kBuffdata2, n), card.DATA2);
}

}  // namespace csResumeSnapshot
