// Bonus cards on the hero: the stat cards, and the cards that give the hero
// another team operator's main weapon, passive skills or active skill.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csHeroManager.h"
#include "game/data/csJsondatas.h"
#include "game/state/csUserManager.h"

namespace {

// The values are the UNIQINDEX of the card record, which SelectCard switches on. The three
// operator kinds must stay consecutive, since SelectCard tests them as one range when it changes
// the skin.
enum Card : int32_t {
    kWeaponpower = 1,
    kArmor = 2,
    kHeal = 3,
    kMaxhp = 4,
    kReload = 5,
    kMagazine = 6,
    kTurning = 7,
    kSpeed = 9,
    kDash = 11,
    kOperatorweapon = 12,
    kOperatorpassives = 13,
    kOperatoractive = 14,
};

// Second index into the upgrade grid, after the team position. The weapon step of the third team
// operator is grid[2][0], the active step of the fourth is grid[3][2].
constexpr size_t kGridWeapon = 0, kGridPassive = 1, kGridActive = 2;

// A whole number of a card value, kept inside the int range.
int32_t Whole(float v) { return static_cast<int32_t>(std::trunc(std::clamp(v, -1e9f, 1e9f))); }

// Returns null for a missing kind and for an empty list alike, so a caller that got a pointer may
// take front() without another check. The pointer leads into the map and lasts only as long as the
// operator record that holds it.
const std::vector<jsOperatorskill>* List(const std::map<std::string, std::vector<jsOperatorskill>>& lists,
                                         const char* kind) {
    const auto it = lists.find(kind);
    return it != lists.end() && !it->second.empty() ? &it->second : nullptr;
}

// The grid's upgrade steps for that team position and slot kind; 0 without a grid.
int32_t Tier(const csUpgradegrid* grid, size_t position, size_t kind) {
    // The position is not checked here; callers pass the one PrepareOperatorCard found in the
    // team.
    return grid ? (*grid)[position][kind] : 0;
}

}  // namespace

// What the three operator cards share, filled by PrepareOperatorCard and dropped when the card is
// done. It is complete only if that call returned true; after false some members may already be
// filled.
struct csHero::CardSetup {
    csShipequips shipequips;
    // One list per team position, set only where the worn equipment's skill is of type COMMON.
    // Equipment with another skill type appears in equips alone.
    csEquipeffects effects;
    std::array<ZGS_MYOPERATOREQUIP, 4> equips{};  // per team position; empty where none is worn
    float power = 0;                              // P, the team power
    size_t position = 0;                          // h, the operator's team position
    std::shared_ptr<const jsOperatordata> op;
    // Points into AWAKENDATA of op, so op has to be held for as long as this is read.
    const std::map<std::string, std::vector<jsOperatorskill>>* lists = nullptr;
};

// Stat cards read their value at the given tier and change the hero or its energy bar directly.
// Operator cards ignore the card's tier and take their upgrade step from the grid instead. A null
// grid means a freshly picked card, a grid means a rebuild or resume.
void csHero::SelectCard(const jsBuffData* card, int32_t tier, int32_t operatorindex, bool owned,
                        const csOwnedoperators& team, const csUpgradegrid* grid) {
    if (!card) return;
    const int32_t kind = card->UNIQINDEX;
    // The tier's value, for the kinds that read one; a tier the card does not have adds nothing.
    const auto value = [&](float& v) {
        if (!card->VALUES || tier < 0 || static_cast<size_t>(tier) >= card->VALUES->size()) {
            eng::Debug::LogWarning(fmt::format("bonus card {} has no tier {}", kind, tier));
            return false;
        }
        v = (*card->VALUES)[static_cast<size_t>(tier)];
        return true;
    };
    float v = 0;
    csEnergyUI* bar = m_lpEnergyUI.get();
    switch (kind) {
        case kWeaponpower:
            if (!value(v)) return;
            // Percent cards work on the current figure, so they compound: 400 with two cards of 10
            // becomes 440 and then 484. The main weapons added by cards get the same percentage
            // through CardRaiseMainweapons.
            m_fWeaponpower = m_fWeaponpower + m_fWeaponpower * v * 0.01f;
            CardRaiseMainweapons(v);
            break;
        case kArmor:
            if (!value(v)) return;
            // Both armour values and the damage reduction grow by the same percentage: 100, 50 and
            // 20 become 110, 55 and 22 at 10. A value of zero stays zero.
            m_arrArmor[0] = m_arrArmor[0] + m_arrArmor[0] * v * 0.01f;
            m_arrArmor[1] = m_arrArmor[1] + m_arrArmor[1] * v * 0.01f;
            m_fDamagereduce = m_fDamagereduce + m_fDamagereduce * v * 0.01f;
            break;
        case kHeal:
            if (!value(v)) return;
            // The share is of the total HP, not of what is missing: at 400 of 1000 HP, a card of
            // 50 heals 500 and leaves 900.
            Heal(static_cast<float>(TOTALHP() * v * 0.01));
            break;
        case kMaxhp:
            if (!value(v)) return;
            // HP is double: the share is taken in double so whole percentages stay whole.
            TOTALHP(TOTALHP() + TOTALHP() * v * 0.01);
            // The total is raised first, so the heal is a share of the new total: 1000 becomes
            // 1100 at 10, and the heal is 110 rather than 100. Swapping the two steps would change
            // the result.
            Heal(static_cast<float>(TOTALHP() * v * 0.01));
            break;
        case kReload:
            if (!value(v)) return;
            // The percentage comes off the current time, so 2 seconds at 25 become 1.5, and a
            // second such card leaves 1.125 rather than 1.
            if (bar) bar->RELOATTIME(bar->RELOATTIME() - bar->RELOATTIME() * v * 0.01f);
            break;
        case kMagazine:
            if (!value(v)) return;
            // The fraction is dropped before adding: 30 bullets and a value of 2.9 make 32.
            if (bar) bar->TOTALBULLETCOUNT(bar->TOTALBULLETCOUNT() + Whole(v));
            break;
        case kTurning:
            if (!value(v)) return;
            // Turning and speed take the value as a flat amount, not as a percentage.
            m_fTurning += v;
            break;
        case kSpeed:
            if (!value(v)) return;
            m_fSpeed += v;
            break;
        case kDash:
            if (!value(v)) return;
            m_iDashmax += Whole(v);
            // The ready dashes rise together with the maximum, so the new dash can be used at
            // once. The icons are then redrawn from the ready count: with 2 ready, icons 0 and 1
            // show and icon 2 is hidden.
            m_iDashcount += Whole(v);
            for (size_t i = 0; i < m_lpDashicons.size(); ++i)
                if (eng::GameObject* icon = m_lpDashicons[i].get())
                    icon->SetActive(static_cast<int32_t>(i) < m_iDashcount);
            break;
        case kOperatorweapon:
            AddOperatorWeapon(card, tier, operatorindex, owned, team, grid);
            break;
        case kOperatorpassives:
            AddOperatorPassives(card, tier, operatorindex, owned, team, grid);
            break;
        case kOperatoractive:
            AddOperatorActive(card, tier, operatorindex, owned, team, grid);
            break;
        default:
            return;  // 8 and 10 change nothing; other kinds do not exist
    }
    // Runs even when the operator card added nothing, because it was owned or its operator is not
    // in the team. With a grid the look is left alone.
    if (!grid && kind >= kOperatorweapon && kind <= kOperatoractive) ChangeOperatorSkin(operatorindex, true);
}

// Tells whether the hero already has what an operator card of this kind would give. Weapons count
// both as the basic skill and as an added main weapon; stat kinds answer false.
bool csHero::GetBuffcardtype(int32_t kind, int32_t operatorindex) const {
    const auto carries = [operatorindex](const auto& records) {
        for (const auto& k : records)
            if (k && k->OPERATORINDEX == operatorindex) return true;
        return false;
    };
    switch (kind) {
        case kOperatorweapon:
            return (m_lpBasicskill && m_lpBasicskill->OPERATORINDEX == operatorindex) ||
                   CardMainweaponOf(operatorindex);
        case kOperatorpassives:
            return carries(m_arrPassiveskills);
        case kOperatoractive:
            return carries(m_arrActiveskills);
        default:
            return false;
    }
}

// Collects the equipment and team power first and looks up the operator last. False means the card
// can add nothing: no game data, operator not in the team, no record, or no skills at its
// awakening.
bool csHero::PrepareOperatorCard(int32_t operatorindex, const csOwnedoperators& team, CardSetup& out) const {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data) return false;
    csUserManager* user = csUserManager::INSTANCE.get();
    // Null exactly when there is no user manager, so each use below sits behind a check of user.
    csTeamloadout* myteam = user ? &user->MYTEAM() : nullptr;

    if (user)
        for (const int32_t number : myteam->m_Spaceship.m_arrEquipuniqindexes) {
            // Numbers of zero or less and numbers the user does not own are skipped, so the list
            // is packed and its indices do not match the ship's slots.
            if (number <= 0) continue;
            const auto it = user->m_hashMyspaceshipquips.find(number);
            if (it != user->m_hashMyspaceshipquips.end()) out.shipequips.push_back(it->second);
        }
    // Goes over the whole team, not just the card's operator, because another member's COMMON
    // equipment also reaches the new skill. The index j keeps effects and equips lined up with the
    // team positions.
    for (size_t j = 0; j < team.size(); ++j) {
        const ZGS_MYOPERATOR& entry = team[j];
        if (!user || entry.m_iOperatorindex == 0 || entry.m_iEquipuniqindex <= 0) continue;
        const auto it = user->m_hashMyoperatorequips.find(entry.m_iEquipuniqindex);
        if (it == user->m_hashMyoperatorequips.end()) continue;
        // Stored before the skill is looked up, so the worn piece is kept even when its skill is
        // missing or not COMMON.
        out.equips[j] = it->second;
        const auto info = data->m_hashOperatorequipSkillinfo.find(it->second.m_iSkillindex);
        if (info == data->m_hashOperatorequipSkillinfo.end() || !info->second) continue;
        const jsOperatorequipSkill& skill = *info->second;
        if (skill.SKILLTYPE && *skill.SKILLTYPE == "COMMON" && skill.EQUIP) out.effects[j] = *skill.EQUIP;
    }

    // Both spans only view team and out.shipequips; the list must be complete by now, as growing
    // it would leave the span dangling.
    const std::span<const ZGS_MYOPERATOR> entries(team);
    const std::span<const ZGS_MYSPACESHIPEQUIP> equips(out.shipequips);
    if (user)
        out.power = data->GetTeamBasicPower(0, std::span<const ZGS_MYPART>(myteam->m_Parts), entries, equips,
                                            &user->m_hashMyoperators, user->m_iAddpower);
    else
        out.power = data->GetTeamBasicPower(0, std::nullopt, entries, equips, nullptr, 0);

    // The team size stands for "not found", and the first matching entry wins.
    size_t h = team.size();
    for (size_t j = 0; j < team.size() && h == team.size(); ++j)
        if (team[j].m_iOperatorindex == operatorindex) h = j;
    // Index 0 marks an empty team entry, so it would match one in the search above and has to be
    // refused here.
    if (operatorindex == 0 || h == team.size()) return false;
    out.position = h;
    const auto opit = data->m_hashOperators.find(operatorindex);
    if (opit == data->m_hashOperators.end() || !opit->second) {
        eng::Debug::LogWarning(fmt::format("bonus card names operator {} without a record", operatorindex));
        return false;
    }
    out.op = opit->second;
    // The skill lists are keyed by the awakening of the team entry, so one operator can bring
    // different skills at different awakenings.
    const auto lists = out.op->AWAKENDATA.find(team[h].m_iAwaken);
    if (lists == out.op->AWAKENDATA.end()) {
        eng::Debug::LogWarning(
            fmt::format("operator {} has no skills at awakening {}", operatorindex, team[h].m_iAwaken));
        return false;
    }
    out.lists = &lists->second;
    return true;
}

void csHero::AddOperatorWeapon(const jsBuffData* /*card*/, int32_t /*tier*/, int32_t operatorindex,
                               bool owned, const csOwnedoperators& team, const csUpgradegrid* grid) {
    CardSetup c;
    if (!PrepareOperatorCard(operatorindex, team, c)) return;
    const std::vector<jsOperatorskill>* weapons = List(*c.lists, "WEAPON");
    if (!weapons) return;
    // Shares ownership of the whole operator record but points at the skill inside it. The skill
    // is not copied, and the record stays alive while anything holds the pointer.
    const std::shared_ptr<const jsOperatorskill> skill(c.op, &weapons->front());
    // Needs no null check: PrepareOperatorCard returns true only when the game data exists.
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    // The weapon number is stored as a float in the skill, hence the truncation before the lookup.
    const auto wit = data->m_hashWeapons.find(static_cast<int32_t>(std::trunc(skill->ATTACKDATA1)));
    if (wit == data->m_hashWeapons.end() || !wit->second) {
        eng::Debug::LogWarning(fmt::format("no weapon {} of operator {}", skill->ATTACKDATA1, operatorindex));
        return;
    }
    std::shared_ptr<const jsWeapondata> weapon = wit->second;
    // The upgrade goes into a new record. The one in m_hashWeapons is shared by everything that
    // looks the weapon up and must stay as loaded.
    if (const int32_t tier = Tier(grid, c.position, kGridWeapon); tier > 0)
        weapon = std::make_shared<const jsWeapondata>(
            csHeroManager::WeaponBuffupgrade(operatorindex, *weapon, tier));
    if (owned) return;
    // The slot is one past the number of added weapons, so the first one gets slot 1. The effects
    // of all positions go along, but only this operator's own equipment.
    CardAddMainweapon(static_cast<int32_t>(m_lpMainweapons.size()) + 1, c.power, skill, weapon, c.op,
                      team[c.position], c.effects, c.equips[c.position], c.shipequips);
}

void csHero::AddOperatorPassives(const jsBuffData* /*card*/, int32_t /*tier*/, int32_t operatorindex,
                                 bool owned, const csOwnedoperators& team, const csUpgradegrid* grid) {
    CardSetup c;
    if (!PrepareOperatorCard(operatorindex, team, c)) return;
    const std::vector<jsOperatorskill>* passives = List(*c.lists, "PASSIVE");
    if (!passives || owned) return;
    const std::vector<jsOperatorskill>* weapons = List(*c.lists, "WEAPON");
    // Passives are built even if the operator has no weapon; the weapon skill is then null.
    const std::shared_ptr<const jsOperatorskill> weaponskill =
        weapons ? std::shared_ptr<const jsOperatorskill>(c.op, &weapons->front()) : nullptr;
    const int32_t tier = Tier(grid, c.position, kGridPassive);
    // Unlike the weapon and active cards, which take the front of their list, this builds each
    // passive in list order, all at the same tier.
    for (const jsOperatorskill& k : *passives) {
        std::shared_ptr<const jsOperatorskill> skill(c.op, &k);
        if (tier > 0)
            skill = std::make_shared<const jsOperatorskill>(
                csHeroManager::SkillBuffupgrade("PASSIVE", operatorindex, k, tier));
        // The tier is passed along with the upgraded copy because it also raises the power the
        // passive is built with.
        InitPassiveskill(c.power, tier, weaponskill, skill, c.op, team[c.position], ISPREVIEW(), c.effects,
                         c.effects[c.position], c.equips[c.position], c.shipequips);
    }
}

void csHero::AddOperatorActive(const jsBuffData* /*card*/, int32_t /*tier*/, int32_t operatorindex,
                               bool owned, const csOwnedoperators& team, const csUpgradegrid* grid) {
    CardSetup c;
    if (!PrepareOperatorCard(operatorindex, team, c)) return;
    const std::vector<jsOperatorskill>* actives = List(*c.lists, "ACTIVE");
    if (!actives) return;
    csEnergyUI* bar = m_lpEnergyUI.get();
    // Must be read before InitActiveskill and written back after it, or the AP collected so far
    // would be lost.
    const int32_t ap = bar ? bar->AP() : 0;  // building the slot sets up the gauge again
    // The active skill sits in the slot of its operator's team position, so the fourth operator's
    // skill goes to slot 3.
    const int32_t slot = static_cast<int32_t>(c.position);
    if (!owned) {
        std::shared_ptr<const jsOperatorskill> skill(c.op, &actives->front());
        const int32_t tier = Tier(grid, c.position, kGridActive);
        if (tier > 0)
            skill = std::make_shared<const jsOperatorskill>(
                csHeroManager::SkillBuffupgrade("ACTIVE", operatorindex, *skill, tier));
        // Without a team loadout the skill is built with an empty list of parts.
        const std::span<const ZGS_MYPART> parts = m_lpTeamloadout
                                                      ? std::span<const ZGS_MYPART>(m_lpTeamloadout->m_Parts)
                                                      : std::span<const ZGS_MYPART>();
        InitActiveskill(slot, c.power, tier, bar ? bar->TOTALAP() : 0, skill, c.op, team[c.position],
                        ISPREVIEW(), c.effects, c.equips[c.position], c.shipequips, parts);
    }
    // An owned card skips the build but still comes through here, so the skill button is checked
    // against the current AP in both cases.
    if (bar) bar->AP(ap);
    if (csGameManager* gm = csGameManager::INSTANCE.get())
        gm->CheckActiveskillButton(m_hashActiveskillorder, ap, slot);
}
