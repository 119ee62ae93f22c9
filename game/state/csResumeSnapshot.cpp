#include "game/state/csResumeSnapshot.h"

#include <string>
#include <string_view>

#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/csJsondatas.h"

namespace csResumeSnapshot {

namespace {
const char* const kRewardKeys[] = {"GAMING.REWARD.OPERATOR.COUNT",      "GAMING.REWARD.ITEM.COUNT",
                                   "GAMING.REWARD.PINK.COUNT",          "GAMING.REWARD.PARTS.COUNT",
                                   "GAMING.REWARD.OPERATOREQUIP.COUNT", "GAMING.REWARD.SPACESHIPEQUIP.COUNT"};

constexpr std::string_view kBuffcount = "GAMING.BUFFCOUNT";
constexpr std::string_view kBuffindex = "GAMING.BUFFDATA.INDEX";
constexpr std::string_view kBufftier = "GAMING.BUFFDATA.TIER";
constexpr std::string_view kBuffdata1 = "GAMING.BUFFDATA.DATA1";
constexpr std::string_view kBuffdata2 = "GAMING.BUFFDATA.DATA2";

// Kinds 12 to 14 add a team operator's weapon, passives or active skill.
constexpr int32_t kFirstOperatorcard = 12;
constexpr int32_t kLastBuffkind = 14;

std::string Numbered(std::string_view key, int32_t n) {
    std::string s(key);
    s += std::to_string(n);
    return s;
}

// Why card n cannot be applied, or empty when it can.
std::string_view Fault(const csJsondatas& data, const csSavedBuffcard& card) {
    if (card.INDEX < 1 || card.INDEX > kLastBuffkind) return "kind outside 1..14";
    auto it = data.m_hashBuffs.find(card.INDEX);
    if (it == data.m_hashBuffs.end() || !it->second) return "kind not in the card table";
    const auto& values = it->second->VALUES;
    const size_t tiers = values ? values->size() : 0;
    if (card.TIER < 0 || static_cast<size_t>(card.TIER) >= tiers) return "tier outside the card's values";
    if (card.INDEX >= kFirstOperatorcard) {
        auto op = data.m_hashOperators.find(card.DATA1);
        if (op == data.m_hashOperators.end() || !op->second) return "operator not in the operator table";
    }
    return {};
}
}  // namespace

void Clear() {
    eng::PlayerPrefs::SetInt("GAMING.WAVE", 0);
    eng::PlayerPrefs::SetInt(kBuffcount, 0);
    eng::PlayerPrefs::SetInt("GAMING.GOLD", 0);
    eng::PlayerPrefs::SetDouble("GAMING.HP", 0.0);
    for (int n = 0; n < 2; ++n)
        for (const char* key : kRewardKeys) eng::PlayerPrefs::SetInt(std::string(key) + std::to_string(n), 0);
}

bool HasBuffcards() { return eng::PlayerPrefs::HasKey(kBuffcount); }

std::vector<csSavedBuffcard> ReadBuffcards() {
    std::vector<csSavedBuffcard> cards;
    if (!HasBuffcards()) return cards;
    int32_t count = eng::PlayerPrefs::GetInt(kBuffcount, 0);
    if (count < 0) {
        eng::Debug::LogWarning("Saved bonus cards: count {} read as none", count);
        return cards;
    }
    if (count > kMaxBuffcards) {
        eng::Debug::LogWarning("Saved bonus cards: count {} cut to {}", count, kMaxBuffcards);
        count = kMaxBuffcards;
    }
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data) {
        if (count > 0) eng::Debug::LogWarning("Saved bonus cards: no data tables to check {} cards", count);
        return cards;
    }
    cards.reserve(static_cast<size_t>(count));
    for (int32_t n = 1; n <= count; ++n) {
        const std::string index = Numbered(kBuffindex, n);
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
    int32_t count = eng::PlayerPrefs::GetInt(kBuffcount, 0);
    if (count < 0) {
        eng::Debug::LogWarning("Saved bonus cards: count {} restarted from 0", count);
        count = 0;
    }
    if (count >= kMaxBuffcards) {
        eng::Debug::LogWarning("Saved bonus cards: {} already saved, kind {} not saved", count, card.INDEX);
        return;
    }
    const int32_t n = count + 1;
    eng::PlayerPrefs::SetInt(kBuffcount, n);
    eng::PlayerPrefs::SetInt(Numbered(kBuffindex, n), card.INDEX);
    eng::PlayerPrefs::SetInt(Numbered(kBufftier, n), card.TIER);
    eng::PlayerPrefs::SetInt(Numbered(kBuffdata1, n), card.DATA1);
    eng::PlayerPrefs::SetBool(Numbered(kBuffdata2, n), card.DATA2);
}

}  // namespace csResumeSnapshot
