/*
 * Works out the figures that the spaceship panels show. ShipStatus returns numbers for one ship,
 * its equipment and the operators of the current team. TeamStatus takes a whole team as input,
 * adds parts, strikers and power, and returns mostly finished text. Both start from the level
 * table, whose columns 2 and 3 are hit points and damage reduction, and then add bonuses in a
 * fixed order, which matters because some bonuses scale the running value. A missing table row or
 * equipment piece generally contributes nothing instead of stopping the calculation.
 */
#include "game/screens/spaceship/csSpaceshipFigures.h"

#include <cmath>

#include "engine/debug/Debug.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "game/data/csTableError.h"
#include "game/state/csUserManager.h"

namespace spaceship {
namespace {

using Effects = std::vector<jsOperatorequipSkillAct>;

// Null covers both an unknown index and an entry that holds no row, so callers need a single test.
const jsOperatorequipSkill* SkillRow(const csJsondatas& db, int32_t skillindex) {
    const auto it = db.m_hashOperatorequipSkillinfo.find(skillindex);
    return it != db.m_hashOperatorequipSkillinfo.end() ? it->second.get() : nullptr;
}

// The result points into the user manager's map and is valid only while that entry exists.
const ZGS_MYOPERATOREQUIP* OperatorPiece(const csUserManager& um, int32_t equip) {
    const auto it = um.m_hashMyoperatorequips.find(equip);
    return it != um.m_hashMyoperatorequips.end() ? &it->second : nullptr;
}

// The passive effect rows of an operator's equipment: only in slot 2 or 3 (index 1, 2) and only
// for the operator the skill names.
const Effects* PassiveEffects(const csJsondatas& db, const ZGS_MYOPERATOREQUIP* piece,
                              const ZGS_MYOPERATOR& op, size_t slot) {
    if (piece == nullptr || (slot != 1 && slot != 2)) return nullptr;
    const jsOperatorequipSkill* skill = SkillRow(db, piece->m_iSkillindex);
    if (skill == nullptr || skill->SKILLTYPE.value_or("") != "PASSIVE" || !skill->EQUIP) return nullptr;
    // The operator number sits in the skill index above its last digit: 120345 / 10 gives 12034,
    // and % 1000 leaves 34, so the skill works for operator 34 alone.
    return piece->m_iSkillindex / 10 % 1000 == op.m_iOperatorindex ? &*skill->EQUIP : nullptr;
}

// The awaken step must match exactly. A step without an entry gives null, not the passives of a
// lower step.
const std::vector<jsOperatorskill>* Passives(const csJsondatas& db, const ZGS_MYOPERATOR& op) {
    const auto row = db.m_hashOperators.find(op.m_iOperatorindex);
    if (row == db.m_hashOperators.end() || !row->second) return nullptr;
    const auto awaken = row->second->AWAKENDATA.find(op.m_iAwaken);
    if (awaken == row->second->AWAKENDATA.end()) return nullptr;
    const auto group = awaken->second.find("PASSIVE");
    return group != awaken->second.end() ? &group->second : nullptr;
}

// A formula code the tables lack counts as 0 here: a panel never stops on broken data.
float Coeff(const csJsondatas& db, const Effects* effects, const jsOperatorskill& skill,
            std::span<const ZGS_MYPART> parts, std::string_view code, int32_t level) {
    // The parts' four figures start at zero and are filled first, because the formula call reads
    // them. effects may be null, for an operator with no fitting equipment.
    std::array<float, 4> figures{};
    csUserManager::Get4Statpartsdata(&skill, parts, figures);
    try {
        return db.GetTotalcoeffnparts(effects, skill, figures, code, level, 1.0f);
    } catch (const std::exception& e) {
        eng::Debug::LogError("spaceship figures: {}", e.what());
        return 0.f;
    }
}

// Null when the skill has no missile list or too short a one. TeamStatus tests this before using a
// skill type that reads missile data.
const jsAttackMissile* Missile(const jsOperatorskill& skill, size_t i) {
    return skill.MISSILETYPE && skill.MISSILETYPE->size() > i ? &(*skill.MISSILETYPE)[i] : nullptr;
}

}  // namespace

std::string Number(float v) { return eng::Format("{0}", v); }

// An unknown kind or level gives four zeros. A short row leaves its missing columns at zero, and
// extra columns are ignored.
std::array<float, 4> TableStats(const csJsondatas& db, int32_t kind, int32_t level) {
    std::array<float, 4> out{};
    const auto k = db.m_hashSpaceshipstats.find(kind);
    if (k == db.m_hashSpaceshipstats.end()) return out;
    const auto l = k->second.find(level);
    if (l == k->second.end()) return out;
    for (size_t i = 0; i < out.size() && i < l->second.size(); ++i) out[i] = l->second[i];
    return out;
}

int32_t PieceLevel(const csJsondatas& db, const ZGS_MYSPACESHIPEQUIP& piece) {
    const std::string rank = eng::Utf16ToUtf8(piece.m_strRank);
    // A rank without an experience table is answered here with level 0 and never reaches the level
    // lookup.
    if (db.m_hashSpaceshipequipLevelexps.find(rank) == db.m_hashSpaceshipequipLevelexps.end()) return 0;
    return db.GetSpaceshipequipLevelinfo(rank, piece.m_iExp);
}

std::optional<float> PieceStat(const csJsondatas& db, int32_t kind, const ZGS_MYSPACESHIPEQUIP& piece,
                               int32_t level) {
    // Option kinds index the table directly and start at 1, so a table of size 8 accepts 1 to 7.
    // An empty result means there is no such value, which differs from a stored 0.
    if (kind < 1 || static_cast<size_t>(kind) >= db.m_hashSpaceshipequipdatas.size()) return std::nullopt;
    const auto& byrank = db.m_hashSpaceshipequipdatas[static_cast<size_t>(kind)];
    if (!byrank) return std::nullopt;
    const auto r = byrank->find(eng::Utf16ToUtf8(piece.m_strRank));
    if (r == byrank->end()) return std::nullopt;
    const auto v = r->second.find(level);
    if (v == r->second.end()) return std::nullopt;
    return v->second;
}

// The operators and parts come from um.MYTEAM() whatever ship is passed in, so the result mixes
// the given ship with the currently selected team.
ShipFigures ShipStatus(const ZGS_MYSPACESHIP& ship, const jsSpaceship& row, const csJsondatas& db,
                       csUserManager& um) {
    ShipFigures f;
    f.table = TableStats(db, ship.m_iSpaceshipindex, ship.m_iLevel);
    // Kept apart from f.hp because the skill bonus further down is a percentage of the table
    // value, without the equipment's share.
    const float tablehp = f.table[2];
    f.hp = tablehp;
    f.dash = row.DASHCOOLTIME;
    f.critical = row.CRITICALRATE;
    for (const int32_t id : ship.m_arrEquipuniqindexes) {
        // Ids below 1 are empty equipment slots. An id the user manager doesn't hold is skipped
        // too.
        if (id < 1) continue;
        const auto it = um.m_hashMyspaceshipquips.find(id);
        if (it == um.m_hashMyspaceshipquips.end()) continue;
        const int32_t level = PieceLevel(db, it->second);
        for (const int32_t kind : it->second.m_arrOptions) {
            if (kind < 1) continue;
            const std::optional<float> v = PieceStat(db, kind, it->second, level);
            if (!v) continue;
            switch (kind) {
                case 1:
                    f.hp += *v;
                    break;
                case 3:
                    f.table[0] += *v;
                    break;
                case 4:
                    f.table[1] += *v;
                    break;
                // The value is in percent points and critical is a fraction: 20 adds 0.20.
                case 5:
                    f.critical += *v * 0.01f;
                    break;
                // Two values of 10 on a dash time of 10 give 9, then 8.1. TeamStatus takes both
                // from the base instead and reaches 8.
                case 6:
                    f.dash -= f.dash * *v * 0.01f;
                    break;  // compounds on the running value
                case 7:
                    f.table[3] += *v;
                    break;
                default:
                    break;
            }
        }
    }
    // Copied after the equipment loop so that kind 7 is included. Operator armor below goes into
    // reduce alone and leaves table[3] as it is.
    f.reduce = f.table[3];
    csTeamloadout& team = um.MYTEAM();
    for (size_t slot = 0; slot < team.m_Operators.size(); ++slot) {
        const ZGS_MYOPERATOR& op = team.m_Operators[slot];
        if (op.m_iOperatorindex < 1) continue;
        const Effects* effects = nullptr;
        if (op.m_iEquipuniqindex > 0) {
            if (const ZGS_MYOPERATOREQUIP* piece = OperatorPiece(um, op.m_iEquipuniqindex)) {
                if (const jsOperatorequipLevelinfo* lv = db.GetOperatorequipLevelinfo(*piece)) {
                    f.hp += static_cast<float>(lv->HP);
                    f.reduce += lv->ARMOR;
                }
                effects = PassiveEffects(db, piece, op, slot);
            }
        }
        // Equipment counts in every slot, but passive skills work only in slots 2 and 3, so the
        // others stop here.
        if (slot != 1 && slot != 2) continue;
        if (const auto* skills = Passives(db, op))
            for (const jsOperatorskill& skill : *skills) {
                if (skill.ATTACKTYPE.value_or("") != "BASICSKILLUP") continue;
                const float F = Coeff(db, effects, skill, team.m_Parts, "SF_HP_HP", 0);
                // F is a percentage and the bonus is rounded down: 5 on 1230 table hit points
                // gives 61.5, so 61 is added.
                f.hp += std::floor(F * tablehp * 0.01f);
            }
    }
    f.speed = row.SPEED;
    return f;
}

// The letters carry the running totals: L and S end in status 0 and 1, H in the hit points, D in
// the damage reduction, C in the critical damage and T in the dash time. P is the team's power, on
// which many skill bonuses are based.
TeamFigures TeamStatus(const TeamInput& in, const csJsondatas& db, const csUserManager& um) {
    TeamFigures out;
    const std::span<const ZGS_MYPART> parts(in.parts);
    const jsSpaceship* row = in.row;

    // Striker times, for a team that flies as strikers.
    if (in.strikerteam && in.ship.m_iSpaceshipindex >= 1) {
        out.strikertimes = true;
        const auto kind = db.m_hashSpaceships.find(in.ship.m_iSpaceshipindex);
        if (kind != db.m_hashSpaceships.end() && kind->second && kind->second->RANK)
            for (const jsSpaceshiprank& r : *kind->second->RANK)
                if (r.RANKING && *r.RANKING == eng::Utf16ToUtf8(in.ship.m_strRank)) {
                    out.ex[1] = std::to_string(r.STRIKERSHOWTIME) + "sec";
                    out.ex[2] = std::to_string(r.STRIKERCOOLTIME) + "sec";
                    break;
                }
    }

    // The COMMON effect rows of each operator slot's equipment, and the best row of an object.
    std::array<const Effects*, 4> common{};
    // COMMON effects count from any slot, unlike passives. The slot number also indexes common, so
    // in.operators must not hold more than four entries.
    for (size_t i = 0; i < in.operators.size(); ++i) {
        const ZGS_MYOPERATOR& op = in.operators[i];
        if (op.m_iOperatorindex < 1 || op.m_iEquipuniqindex < 1) continue;
        const ZGS_MYOPERATOREQUIP* piece = OperatorPiece(um, op.m_iEquipuniqindex);
        const jsOperatorequipSkill* skill = piece != nullptr ? SkillRow(db, piece->m_iSkillindex) : nullptr;
        if (skill != nullptr && skill->SKILLTYPE.value_or("") == "COMMON" && skill->EQUIP)
            common[i] = &*skill->EQUIP;
    }
    // Effects on the same object don't add up: the one with the highest ATTACKDATA1 is used. On a
    // tie the first found stays, so 0.1, 0.3, 0.3 gives the second. Null means that no effect
    // names the object.
    auto best = [&](std::string_view object) -> const jsOperatorequipSkillAct* {
        const jsOperatorequipSkillAct* kept = nullptr;
        for (const Effects* list : common) {
            if (list == nullptr) continue;
            for (const jsOperatorequipSkillAct& act : *list)
                if (act.OBJECT.value_or("") == object &&
                    (kept == nullptr || act.ATTACKDATA1 > kept->ATTACKDATA1))
                    kept = &act;
        }
        return kept;
    };
    auto apply = [](const jsOperatorequipSkillAct& act, float v) {
        return csJsondatas::GetEquipsk8illAppltydata(act, v, 1.0f);
    };

    // The battleship's level table and equipment.
    std::array<float, 4> w{};
    if (row != nullptr && row->UNIQINDEX >= 1)
        w = TableStats(db, in.ship.m_iSpaceshipindex, in.ship.m_iLevel);
    float T = row != nullptr ? row->DASHCOOLTIME : 0.f;
    float h = w[2];
    // Critical damage is held as a factor and turned into percent at the end, so a ship without
    // bonuses shows 150%.
    float C = 1.5f;
    // The hit points before any equipment. Later percentage bonuses are taken from this value, so
    // they don't grow with the equipment.
    const float basehp = w[2];
    std::vector<ZGS_MYSPACESHIPEQUIP> pieces;
    for (const int32_t id : in.ship.m_arrEquipuniqindexes) {
        if (id < 1) continue;
        const auto it = um.m_hashMyspaceshipquips.find(id);
        if (it == um.m_hashMyspaceshipquips.end()) continue;
        // Collected for the power calculation below. A piece goes in even if none of its options
        // has a value.
        pieces.push_back(it->second);
        const int32_t level = PieceLevel(db, it->second);
        for (const int32_t kind : it->second.m_arrOptions) {
            const std::optional<float> v = kind >= 1 ? PieceStat(db, kind, it->second, level) : std::nullopt;
            if (!v) continue;
            switch (kind) {
                case 1:
                    h += *v;
                    break;
                case 3:
                    w[0] += *v;
                    break;
                case 4:
                    w[1] += *v;
                    break;
                case 5:
                    C += *v * 0.01f;
                    break;
                case 6:
                    T -= *v * (row != nullptr ? row->DASHCOOLTIME : 0.f) * 0.01f;
                    break;  // on the base
                case 7:
                    w[3] += *v;
                    break;
                default:
                    break;
            }
        }
    }
    float L = w[0] + um.GetSpaceshipLongarmor(w[0], parts);
    float s = w[1];
    // heroShortarmor is a fraction and comes before the parts: 200 with 0.1 becomes 220, and the
    // parts' bonus is then worked out from 220.
    if (in.heroShortarmor) s += s * *in.heroShortarmor;
    float S = s + um.GetSpaceshipCrasharmor(s, parts);
    // The effect is applied to the table's hit points, not to h, which already includes the
    // equipment.
    if (const auto* act = best("HP1.CHANGE")) h += apply(*act, basehp);

    // Parts.
    for (const ZGS_MYPART& p : parts) {
        if (p.m_iUniqindex == 0) continue;
        // Option kind 2 holds percent points, so a value of 5 adds 0.05 to the factor.
        for (size_t k = 0; k < p.m_arrOptionkinds.size(); ++k)
            if (p.m_arrOptionkinds[k] == 2) C += p.m_arrOptionvalues[k] * 0.01f;
    }
    const float critical = row != nullptr ? csUserManager::GetSpaceshipCriticalrate(row, parts) : 0.f;
    // Speed is carried times ten through the parts' bonus and divided by ten when it is written:
    // 4.5 becomes 45 and, with no bonus, shows as 4.5 again.
    const float v = row != nullptr ? row->SPEED * 10.f : 0.f;
    const float speed = v + csUserManager::GetSpaceshipSpeed(v, parts);
    float H = h + um.GetSpaceshipTotalHp(row, basehp, parts);
    float D = w[3];
    // The effect replaces D with the equipped value plus its change. It must run before the parts'
    // share is added below, or that share would be lost.
    if (const auto* act = best("DAMAGEREDUCE.CHANGE")) D = w[3] + apply(*act, w[3]);
    // x starts at 0 and must be read after the call that receives it. With w[3] at 40, a returned
    // 5 and x at 0.1, the parts add 5 + 4, so D rises by 9.
    float x = 0.f;
    const float g = um.GetSpaceshipGlove(w[3], parts, x);
    D = D + g + w[3] * x;

    // Power.
    float P = 0.f;
    // Power has to be known before the operators' skills, since many of them add a share of it. If
    // the calculation throws, P stays 0, those shares become 0, and the other figures are still
    // produced.
    try {
        P = db.GetTeamBasicPower(in.strikerteam ? 1 : 0, parts, std::span<const ZGS_MYOPERATOR>(in.operators),
                                 std::span<const ZGS_MYSPACESHIPEQUIP>(pieces), &um.m_hashMyoperators,
                                 um.m_iAddpower);
    } catch (const std::exception& e) {
        eng::Debug::LogError("spaceship team power: {}", e.what());
    }
    // The fraction is cut off, not rounded: 1234.9 is shown as 1234.
    out.ex[0] = std::to_string(static_cast<int64_t>(P));

    // Operators: equipment of every slot, passives of slots 2 and 3.
    for (size_t slot = 0; slot < in.operators.size(); ++slot) {
        const ZGS_MYOPERATOR& op = in.operators[slot];
        if (op.m_iOperatorindex < 1) continue;
        const Effects* effects = nullptr;
        if (op.m_iEquipuniqindex >= 1) {
            if (const ZGS_MYOPERATOREQUIP* piece = OperatorPiece(um, op.m_iEquipuniqindex)) {
                if (const jsOperatorequipLevelinfo* lv = db.GetOperatorequipLevelinfo(*piece)) {
                    D += lv->ARMOR;
                    H += static_cast<float>(lv->HP);
                }
                effects = PassiveEffects(db, piece, op, slot);
            }
        }
        if (slot != 1 && slot != 2) continue;
        const auto* skills = Passives(db, op);
        if (skills == nullptr) continue;
        auto tc = [&](const jsOperatorskill& skill, std::string_view key) {
            return Coeff(db, effects, skill, parts, key, op.m_iLevel);
        };
        // Unlike best, this applies every matching effect in turn, each to the result of the one
        // before. Without effects the value comes back unchanged.
        auto changed = [&](std::string_view object, float value) {
            if (effects != nullptr)
                for (const jsOperatorequipSkillAct& act : *effects)
                    if (act.OBJECT.value_or("") == object) value = apply(act, value);
            return value;
        };
        // Slot order and table order affect the result, because some skills scale the running
        // total. With H at 1000, adding 200 and then multiplying by 1.1 gives 1320, while the
        // reverse order gives 1300.
        for (const jsOperatorskill& skill : *skills) {
            const std::string type = skill.ATTACKTYPE.value_or("");
            const jsAttackMissile* m0 = Missile(skill, 0);
            const jsAttackMissile* m1 = Missile(skill, 1);
            if (type == "BODYSIGN") {
                S += S * skill.ATTACKDATA1;
            } else if (type == "MAINWEAPONUP10" && m0) {
                // Shares of power are rounded up: P at 1234 with DIST 0.05 is 61.7 and adds 62.
                D += std::ceil(P * m0->DIST);
            } else if (type == "MAINWEAPONUP11") {
                H *= skill.ATTACKDATA1;
            } else if (type == "RELOADBUFF") {
                D += std::ceil(P * skill.ATTACKDATA2);
            } else if ((type == "COMBOPOWER" || type == "INVERSEHPATTACK") && m0) {
                L += std::ceil(P * m0->DIST);
                S += std::ceil(P * m0->DIST);
            } else if (type == "CRITICALDICE" && m0) {
                C += m0->SIZE;
            } else if (type == "ANGLESPECIAL" && m0) {
                C += m0->SIZE + tc(skill, "SF_CRITICALDAMAGE");
            } else if (type == "BASICSKILLUP" && m0) {
                L += std::ceil(P * m0->POWER);
                H += tc(skill, "SF_HP_HP") * basehp;
            } else if (type == "MAINWEAPONUP20" && m0) {
                const float p = changed("MISSILETYPE[0].POWER", m0->POWER);
                D += p + tc(skill, "SF_ADDARMOR");
                H += tc(skill, "SF_HP_HP") * basehp;
            } else if (type == "WEAPONPLUS" && m0 && m1) {
                const float F = tc(skill, "SF_POWER");
                const float p = changed("MISSILETYPE[0].POWER", m0->POWER);
                // Rounded up twice, first the share and then its product with F: 33.3 becomes 34,
                // and with F at 1.5 this adds 51. Rounding once would give 50.
                H += std::ceil(F * std::ceil(P * m1->POWER));
                L += std::ceil(F * std::ceil(P * p));
                S += std::ceil(F * std::ceil(P * p));
            } else if (type == "ACTIVEPOWERUP" && m0) {
                const float glove = changed("GLOVE.CHANGE", skill.ATTACKDATA1);
                const float resist = changed("RESISTANCE.CHANGE", m0->SIZE);
                // This skill lowers three totals, and a reduction above 1 would turn them
                // negative, so they stop at 0. A glove of 0.3 takes 100 to 70, and 1.2 takes it to
                // 0.
                S = std::max(0.f, S - S * glove);
                L = std::max(0.f, L - L * glove);
                D = std::max(0.f, D - D * resist);
            }
        }
    }

    // Strikers.
    for (const ZGS_MYSTRIKER& st : in.strikers) {
        if (st.m_iUniqindex < 1) continue;
        std::array<float, 6> fig{};
        if (const auto k = db.m_hashStrikerstats.find(st.m_iStrikerindex); k != db.m_hashStrikerstats.end())
            if (const auto l = k->second.find(st.m_iLevel); l != k->second.end())
                for (size_t i = 0; i < fig.size() && i < l->second.size(); ++i) fig[i] = l->second[i];
        std::array<float, 4> bonus{};
        // Bonuses of all steps up to the striker's awaken step are summed. The break relies on the
        // table being walked in rising STEP order; otherwise a lower step after a higher one would
        // be missed.
        for (const auto& [step, aw] : db.m_hashStrikerAwakens) {
            if (!aw || !aw->STATUS) continue;
            if (aw->STEP > st.m_iAwaken) break;
            for (size_t i = 0; i < bonus.size() && i < aw->STATUS->size(); ++i) bonus[i] += (*aw->STATUS)[i];
        }
        // The summed bonus is a fraction of the striker's own figure: two steps of 0.1 turn 500
        // into 600. The first four figures alone are raised.
        for (size_t i = 0; i < bonus.size(); ++i) fig[i] += bonus[i] * fig[i];
        // The striker's columns follow the ship table's order: 2 is hit points, 3 damage
        // reduction, and 1 and 0 go to S and L. Each is rounded up per striker before it is added.
        H += std::ceil(fig[2]);
        D += std::ceil(fig[3]);
        S += std::ceil(fig[1]);
        L += std::ceil(fig[0]);
    }

    // The user manager's own additions come last, so no skill scales them.
    D += static_cast<float>(um.m_iAddarmor);
    out.status[1] = eng::Format("{0:#.#}", S);
    out.status[0] = eng::Format("{0:#.#}", L);
    float hp = H + static_cast<float>(um.m_iAddhp);
    // A striker team counts a quarter of its hit points, the flat addition included. The cast then
    // drops the fraction: 4001 becomes 1000.25 and shows as 1000.
    if (in.strikerteam) hp *= 0.25f;
    out.totalhp = static_cast<int32_t>(hp);
    out.status[2] = std::to_string(out.totalhp);

    const float c = C * 100.f;
    const float cap = db.m_Services ? db.m_Services->CRITICALDAMAGECAP : 0.f;
    // Over the cap the status shows the cap and criticalcap the real value: C at 2.35 with a cap
    // of 200 gives "200%" and "(235%)". Otherwise criticalcap is left untouched.
    if (cap < c) {
        out.status[7] = eng::Format("{0:#.#}", cap) + "%";
        out.criticalcap = eng::Format("({0:#.#}", c) + "%)";
    } else {
        out.status[7] = eng::Format("{0:#.#}", c) + "%";
    }
    out.status[6] = eng::Format("{0:f1}%", critical * 100.f);
    out.status[3] = Number(D);
    out.status[4] = Number(speed / 10.f);
    out.status[5] = eng::Format("{0:F2}", T);

    // The strongest COMMON effect and the parts' option 3 are added as fractions: 0.1 and a value
    // of 5 give 0.15, shown as "15%".
    float K = 0.f;
    if (const auto* act = best("INCREASEHEALING2.CHANGE")) K = act->ATTACKDATA1;
    for (const ZGS_MYPART& p : parts) {
        if (p.m_iUniqindex == 0) continue;
        for (size_t k = 0; k < p.m_arrOptionkinds.size(); ++k)
            if (p.m_arrOptionkinds[k] == 3) K += p.m_arrOptionvalues[k] * 0.01f;
    }
    if (K > 0.f) {
        out.ex[5] = eng::Format("{0:#.#}%", K * 100.f);
        // The format writes no zero before the point, so 0.5 comes out as ".5%" and gets its "0"
        // here.
        if (!out.ex[5].empty() && out.ex[5].front() == '.') out.ex[5].insert(out.ex[5].begin(), '0');
    } else {
        out.ex[5] = "0%";
    }
    return out;
}

}  // namespace spaceship
