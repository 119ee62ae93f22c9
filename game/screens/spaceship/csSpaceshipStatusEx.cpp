/*
 * Works out the seven figures of a kind at a rank's start level and shows them as texts and bars.
 * Awake runs Figures over the loaded kinds to get the bounds per rank, and InitSpaceshipStatusEx
 * later reads those bounds, so Awake has to come first or the bars keep their old range.
 */
#include "game/screens/spaceship/csSpaceshipStatusEx.h"

#include "engine/text/Format.h"
#include "engine/ui/Slider.h"
#include "game/data/csJsondatas.h"
#include "game/screens/spaceship/csSpaceshipFigures.h"
#include "game/screens/spaceship/csSpaceshipRules.h"

std::array<float, 7> csSpaceshipStatusEx::Figures(const jsSpaceship& row, std::string_view rank) {
    std::array<float, 7> v{};
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const auto tier = spaceship::TierRow(rank);
    // Without the tables the first four figures stay 0; the other three come from the row and do
    // not depend on the rank.
    if (db != nullptr) {
        const std::array<float, 4> table =
            spaceship::TableStats(*db, row.UNIQINDEX, tier ? tier->STARTLEVEL : 0);
        for (size_t i = 0; i < table.size(); ++i) v[i] = table[i];
    }
    v[4] = row.SPEED;
    v[5] = row.DASHCOOLTIME;
    v[6] = row.CRITICALRATE;
    return v;
}

void csSpaceshipStatusEx::Awake() {
    // Seeding the ranks first lets the loop below dereference find() unchecked.
    for (std::string_view rank : spaceship::kRanks) {
        m_hashMinstatus[std::string(rank)] = {};
        m_hashMaxstatus[std::string(rank)] = {};
    }
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return;
    for (const auto& [index, row] : db->m_hashSpaceships) {
        if (!row || row->UNIQINDEX > 99) continue;
        for (std::string_view rank : spaceship::kRanks) {
            const std::array<float, 7> v = Figures(*row, rank);
            auto& lo = m_hashMinstatus.find(rank)->second;
            auto& hi = m_hashMaxstatus.find(rank)->second;
            for (size_t i = 0; i < v.size(); ++i) {
                if (lo[i] == 0.f || lo[i] > v[i]) lo[i] = v[i];  // a true 0 never sticks as the minimum
                if (hi[i] < v[i]) hi[i] = v[i];
            }
        }
    }
    // Widened once, after the scan: speeds from 5 to 10 give a bar from 4 to 12, so the weakest
    // kind still fills an eighth and the strongest three quarters.
    for (auto& [rank, lo] : m_hashMinstatus)
        for (float& x : lo) x *= 0.8f;
    for (auto& [rank, hi] : m_hashMaxstatus)
        for (float& x : hi) x *= 1.2f;
}

void csSpaceshipStatusEx::InitSpaceshipStatusEx(const jsSpaceship& row, std::string_view rank) {
    const std::array<float, 7> v = Figures(row, rank);
    for (size_t i = 0; i < 5; ++i) SetStatus(i, spaceship::Number(v[i]));
    SetStatus(5, eng::Format("{0:#.#}sec", row.DASHCOOLTIME));
    // A rate of 0.15 reads as 15%, while the bar below keeps the raw 0.15 to match its bounds.
    SetStatus(6, spaceship::Number(row.CRITICALRATE * 100.f) + "%");
    BuildPartsslots(row, rank);
    const auto lo = m_hashMinstatus.find(rank);
    const auto hi = m_hashMaxstatus.find(rank);
    if (lo == m_hashMinstatus.end() || hi == m_hashMaxstatus.end()) return;  // a rank off the ladder
    for (size_t i = 0; i < m_sldStatus.size(); ++i)
        if (eng::Slider* s = m_sldStatus[i].get()) {
            s->SetMinValue(lo->second[i]);
            s->SetMaxValue(hi->second[i]);
            s->SetValue(v[i]);
        }
}
