// Hurt flash, deaths of ships and monsters, revival of the fleet and the failure screen.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"
#include "game/battle/csMonster.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/csWorm.h"
#include "game/battle/results/csBattleresults.h"
#include "game/battle/results/csSingleui.h"
#include "game/data/csJsondatas.h"
#include "game/state/csResumeSnapshot.h"
#include "game/state/csUserManager.h"
#include "game/ui/csUIView.h"

namespace {
// Tied to the factor 2.5 in CoHurtflash, which is 1 / 0.4; a new length needs a new factor.
constexpr float kFlashtime = 0.4f;

void SetAlpha(eng::Image* image, float a) {
    eng::Color c = image->color();
    c.a = a;
    image->SetColor(c);
}

// The lead operator's weapon range (its weapon row's DIST), or none.
bool LeadWeaponDist(const ZGS_MYOPERATOR& lead, float& dist) {
    // Every step of the lookup may fail, and on failure dist is left untouched, so it may be read
    // only after a true result.
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data) return false;
    const auto op = data->m_hashOperators.find(lead.m_iOperatorindex);
    if (op == data->m_hashOperators.end() || !op->second) return false;
    const auto table = op->second->AWAKENDATA.find(lead.m_iAwaken);
    if (table == op->second->AWAKENDATA.end()) return false;
    const auto list = table->second.find("WEAPON");
    // An empty weapon list counts as none; its first entry is read below.
    if (list == table->second.end() || list->second.empty()) return false;
    // The weapon's index is held in a data field that may carry a fraction, which is cut off: 12.7
    // looks up weapon 12.
    const auto weapon =
        data->m_hashWeapons.find(static_cast<int32_t>(std::trunc(list->second[0].ATTACKDATA1)));
    if (weapon == data->m_hashWeapons.end() || !weapon->second) return false;
    dist = weapon->second->DIST;
    return true;
}
}  // namespace

// Lights the hurt image fully and fades it out in a straight line over kFlashtime.
eng::Task csGameManager::CoHurtflash() {
    eng::Image* flash = m_imgHurtflash.get();
    if (!flash) co_return;
    SetAlpha(flash, 1.f);
    float t = 0.f;
    while (t < kFlashtime) {
        co_await eng::NextFrame();
        t += eng::Time::deltaTime;
        // Fetched again after each wait, since the image may be destroyed between frames.
        flash = m_imgHurtflash.get();
        if (!flash) co_return;
        // At 0.2 s the alpha is 0.5. The frame that passes 0.4 s sets a plain 0, where the formula
        // would go below it.
        SetAlpha(flash, t < kFlashtime ? 1.f - 2.5f * t : 0.f);
    }
}

// Takes a fallen ship off the field and passes the fall to the mode. A copy's fall ends early here
// unless it belongs to team 2 in PvP or the game is the abyss. If there is no mode, or DeadHero
// answers false, the time-over failure starts.
void csGameManager::HeroDeath(csHero* hero, bool copy, csCharacter* attacker) {
    // The arrow is filed under the ship's instance id. This is done before the early return for
    // copies, so their arrows go too.
    if (auto it = m_hashUnitarrows.find(hero->gameObject()->instanceId()); it != m_hashUnitarrows.end()) {
        if (eng::GameObject* arrow = it->second.arrow.get()) eng::Destroy(arrow);
        m_hashUnitarrows.erase(it);
    }
    if (!copy) {
        // Only the fall of a ship that is not a copy is logged, and only in battle type 1.
        if (BATTLETYPE() == 1) {
            const csUserManager* user = csUserManager::INSTANCE.get();
            eng::Device::Analytics().LogEvent(eng::Format("HERODEAD_MSSION_{0}", m_iMissionindex),
                                              {{"item_id", user ? std::to_string(user->m_iUserindex) : "0"},
                                               {"item_name", user ? user->m_strNickname : ""},
                                               {"MISSIONINDEX", std::to_string(m_iMissionindex)}});
        }
    } else if (!(ISPVPGAME() && hero->TEAMNUMBER() == 2) && !ISABYSSGAME()) {
        // The abyss flies its second and third ships as copies and hands control from ship to
        // ship: unless their falls reach the abyss layer too, a run whose lead fell first would
        // never end when the last copy falls.
        return;
    }
    csWaveManager* mode = MODEMANAGER();
    if (!(mode && mode->DeadHero(hero, attacker, m_fWavetime)))
        StartCoroutine(CoTimeoverFail(), "CoTimeoverFail");
}

// Adds a hit to the boss gauge and returns the floating damage number. It only displays: the
// monster's HP is not changed here, and the removed and dead values are ignored.
eng::Transform* csGameManager::MonsterDamage(int32_t uniqindex, bool boss, float shown, float /*removed*/,
                                             bool special, bool critical, bool /*dead*/) {
    if (boss) {
        if (ISABYSSGAME()) {
            // The count of hits on the boss is stored for each wave under this exact spelling;
            // another one would start again from 0.
            const std::string key = "AYBSSWAVE." + std::to_string(m_iWave);
            eng::PlayerPrefs::SetInt(key, eng::PlayerPrefs::GetInt(key, 0) + 1);
        }
        if (csBossgauge* gauge = BOSSGAUGE(uniqindex)) gauge->Damage(shown);
    }
    // A special hit takes precedence over a critical one when both flags are set.
    std::string_view clip = "Ani_UI_IngameDamageCount";
    if (special)
        clip = "Ani_UI_IngameDamageCount3";
    else if (critical)
        clip = "Ani_UI_IngameDamageCount4";
    // Clamped before the cast, because converting a float outside the int32 range is undefined:
    // 5e9 is shown as 2000000000.
    return MakeGainnumber(static_cast<int32_t>(std::clamp(shown, -2e9f, 2e9f)), clip);
}

void csGameManager::DecoyHP(float hp) {
    if (BATTLETYPE() != 3) return;
    if (eng::GameObject* back = SINGLEBACK())
        if (auto* hud = back->GetComponent<csSingleui>()) hud->DecoyHP(hp);
}

// Spreads the news of a dead monster to all that may still hold it: the mode, the lock-on, the
// arrows, the collision base, the missiles and the ships. The returned answer is the lead ship's.
bool csGameManager::DeadMonsterforCheckcollision(csCharacter* unit, eng::Transform* figure, bool selfdestruct,
                                                 bool /*summoned*/, csCharacter* killer) {
    if (csWaveManager* mode = MODEMANAGER()) mode->DeadMonster(figure);
    if (unit && m_lpLockontarget.get() == unit) {
        if (eng::GameObject* mark = m_objTargeton.get()) {
            // The mark is taken off its parent first, so that it does not vanish along with the
            // dead monster's object and can be used for the next target.
            mark->transform()->SetParent(nullptr, true);
            mark->SetActive(false);
        }
        m_lpLockontarget = nullptr;
    }
    // The figure sits two levels below the monster's root, and the arrows are filed under the
    // root's instance id.
    eng::Transform* root = figure ? figure->parent() : nullptr;
    root = root ? root->parent() : nullptr;
    if (root)
        if (auto it = m_hashMonsterarrows.find(root->gameObject()->instanceId());
            it != m_hashMonsterarrows.end()) {
            if (eng::GameObject* arrow = it->second.arrow.get()) eng::Destroy(arrow);
            m_hashMonsterarrows.erase(it);
        }
    csCollisionManager::DeadMonsterforCheckcollision(figure);
    if (eng::GameObject* missiles = m_MissileManager.get()) {
        // The missiles are gathered before any is told, so a missile that leaves the manager in
        // response cannot disturb the walk over its children. The list is a reused buffer,
        // meaningful only during this call.
        m_lpMissilescratch.clear();
        for (int i = 0; i < missiles->childCount(); ++i)
            if (auto* m = missiles->GetChild(i)->GetComponent<csMissile>()) m_lpMissilescratch.push_back(m);
        for (csMissile* m : m_lpMissilescratch) m->DeadMonster(figure);
    }
    csHero* hero = m_lpHero.get();
    const bool answer = hero && hero->DeadMonsterforCheckcollision(figure, selfdestruct, killer);
    // The decoy is told as well, but its answer is dropped.
    if (csHero* decoy = m_Decoyhero.get()) decoy->DeadMonsterforCheckcollision(figure, selfdestruct, killer);
    return answer;
}

// Rebuilds the fleet. A null operators means a continue with the chosen loadout: cool-downs are
// reset, the field is cleared and a shield is raised. With a team given, those steps are left out
// and running cool-downs stay. keepplace puts the new ship where the old one was.
void csGameManager::Resurrection(const csOwnedoperators* operators, double hp, int32_t ap,
                                 const csUpgradegrid* grid, bool keepplace, int32_t /*valuea*/,
                                 int32_t /*valueb*/) {
    if (eng::Camera* cam = eng::Camera::main()) cam->SetOrthographicSize(m_fCamerasize);
    csHero* old = m_lpHero.get();
    // Read before InitGameManager replaces the ship.
    const eng::Vector3 point = keepplace && old ? old->transform()->position() : eng::Vector3{};
    // The manager rides as a child of the ship, so it is detached before the old ship is replaced
    // and would otherwise risk going with it.
    transform()->SetParent(nullptr, true);

    static const csTeamloadout kDefaultloadout{};
    csUserManager* user = csUserManager::INSTANCE.get();
    // The tutorial's loadout comes first in battle type 6, then the user's own, then an empty
    // default. The default is static so that the pointer stays valid after this call.
    const csTeamloadout* loadout = BATTLETYPE() == 6 && m_Tutorialloadout ? &*m_Tutorialloadout
                                   : user                                 ? &user->MYTEAM()
                                                                          : &kDefaultloadout;
    const csOwnedoperators& team = operators ? *operators : loadout->MYOPERATORS();

    float dist = 0.f;
    if (LeadWeaponDist(team[0], dist))
        if (auto* sensor = GetComponent<eng::CircleCollider2D>()) {
            // The sensor covers 90 % of the weapon's range, and 70 % of that for range type 1: a
            // DIST of 10 gives 9, or 6.3. The type is read from the old ship, so this has to
            // precede InitGameManager.
            float radius = dist * 0.9f;
            if (old && old->RANGETYPE() == 1) radius *= 0.7f;
            sensor->SetRadius(radius);
        }

    csHeroManager::InitGameManager(loadout->MYSPACESHIP().m_iSpaceshipindex, loadout->MYSPACESHIP().m_iLevel,
                                   team, loadout, false, false, grid, false, 0, loadout->m_iSkinindex,
                                   keepplace);
    // Fetched anew, because InitGameManager may have put another ship in place of the old one.
    csHero* hero = m_lpHero.get();
    if (hero) {
        // Back on the ship with a zero offset and unit scale, so the manager and its sensor stay
        // centred on it.
        transform()->SetParent(hero->transform(), false);
        transform()->SetLocalPosition({0.f, 0.f, 0.f});
        transform()->SetLocalScale({1.f, 1.f, 1.f});
    }
    // The old ship took its strikers with it; a revival in place of it flies them again.
    if (!keepplace && hero && user)
        InitStriker(hero, {&user->m_Myteams[1], &user->m_Myteams[2]}, 0, &user->m_hashMyoperatorequips,
                    &user->m_hashMyspaceshipquips, user->m_iAddpower);
    if (!operators) m_bGametiming = true;
    m_bGaming = true;
    if (!hero) return;
    // An AP of 0 means no override: the ship keeps what its set-up gave it.
    if (ap > 0) hero->SetAP(ap);

    // The ship gets the icons to work with; here one is lit for each dash, so a DASHCOUNT of 2
    // shows icons 0 and 1.
    hero->m_lpDashicons.assign(m_objDashicons.begin(), m_objDashicons.end());
    for (size_t i = 0; i < m_objDashicons.size(); ++i)
        if (eng::GameObject* icon = m_objDashicons[i].get())
            icon->SetActive(static_cast<int32_t>(i) < hero->DASHCOUNT());
    if (eng::GameObject* dash = m_btnDash.get()) {
        if (eng::GameObject* ready = dash->GetChild(2)) ready->SetActive(true);
        if (eng::GameObject* text = dash->GetChild(1))
            if (auto* label = text->GetComponent<eng::Text>()) label->SetText("");
    }
    // Times, covers and icon tints are reset together, as a cover left up with no time remaining
    // would not be taken down by the cool-down loop.
    if (!operators) {
        m_fActiveremaincooltime = {};
        m_fActivetotalcooltime = {};
        for (const eng::Ref<eng::GameObject>& ref : m_btnSkill) {
            eng::GameObject* button = ref.get();
            if (!button) continue;
            if (eng::GameObject* cover = button->GetChild(2)) cover->SetActive(false);
            if (eng::GameObject* face = button->GetChild(1); face && face->GetChild(0))
                if (auto* icon = face->GetChild(0)->GetComponent<eng::Image>())
                    icon->SetColor({1.f, 1.f, 1.f, 1.f});
        }
    }
    // Follows the reset, since the layout raises a cover wherever time is left.
    CheckActiveskillButton(hero->ACTIVESKILLORDER(), hero->AP(), 0);
    // The ship's own revival keeps its place: the fleet is put at the revival point here.
    hero->transform()->SetPosition(point);
    hero->Resurrection(point);
    // Set after the revival so that the given HP has the last word; 0 or less keeps what the
    // revival gave.
    if (hp > 0) hero->SetHP(hp);
    if (!keepplace)
        if (eng::GameObject* mask = m_objRedmask.get()) mask->transform()->SetPosition(point);
    if (operators) return;

    // A continue: the field is cleared of everything but the bosses, and the fleet gets a moment.
    ClearForContinue();
    if (csWaveManager* mode = MODEMANAGER()) mode->Resurrection();
    // A hundred times the ship's HP, as the striker's revival gives: nothing gets through the
    // shield in those 3 s, however hard the bosses left on the field hit.
    hero->ActiveShieldPer(100.f, 3.f, "Missile_Unit_020_a", false);
    // Stored last, so the resume snapshot holds the HP after the revival and any override.
    eng::PlayerPrefs::SetDouble(csResumeSnapshot::Key("GAMING.HP"), hero->HP());
}

// Removes every enemy but the bosses and hands the mode a record of those that still count for the
// wave.
void csGameManager::ClearForContinue() {
    std::vector<csKillrecord> cleared;
    if (eng::GameObject* enemies = m_EnemyManager.get()) {
        // A separate list, so that destroying enemies cannot upset the walk over the manager's
        // children.
        m_lpEnemyscratch.clear();
        for (int i = 0; i < enemies->childCount(); ++i)
            if (auto* worm = enemies->GetChild(i)->GetComponent<csWorm>()) m_lpEnemyscratch.push_back(worm);
        for (csWorm* worm : m_lpEnemyscratch) {
            if (worm->ISBOSS()) continue;
            // What a kill of it would have told the timeline: one monster of its row (a chain
            // counts once, by its head; a summoned one not at all).
            const auto* monster = dynamic_cast<const csMonster*>(worm);
            // Anything that is not a csMonster is removed without a record. A chain of five
            // segments yields one record, from the segment that has none before it.
            if (monster && !monster->DEAD() && monster->m_iSegmentrole != 1 && !monster->m_lpPrevsegment &&
                !monster->m_bSummoned)
                cleared.push_back({monster->UNIQINDEX(),
                                   monster->m_lpMonsterdata ? monster->m_lpMonsterdata->UNIQINDEX : 0,
                                   monster->transform()->position(), monster->transform()->eulerAngles()});
            // Comes after the record, which reads the monster's place and rotation.
            worm->DestroyMonster(true);
        }
        m_lpEnemyscratch.clear();
    }
    // Removed without a kill, they would hold the wave's timeline for good: the mode has them come
    // back to be fought.
    if (csWaveManager* mode = MODEMANAGER()) mode->ReturnCleared(cleared);
}

// Only logs the reason and raises the flag; ending the battle is up to whoever reads m_bNotbuilt.
void csGameManager::BattleNotBuilt(std::string_view why) {
    eng::Debug::LogError("the battle cannot be built: {}", why);
    m_bNotbuilt = true;
}

// Puts up the failure screen and fills it with the mission, the wave reached and the upgrades.
void csGameManager::MissionFail(int32_t /*extra*/, const std::string& wavefile, int32_t value,
                                const csUpgradegrid* grid) {
    eng::ObjectTemplate* tmpl = m_pfBattleFail.get();
    // The assigned template is preferred, and the one in the resources is loaded only when it is
    // missing.
    if (!tmpl) tmpl = eng::Resources::Load<eng::ObjectTemplate>(std::string(kBattlefailTemplate));
    eng::GameObject* screen = PlaceOnCanvas(tmpl, false);
    if (!screen) {
        eng::Debug::LogError("csGameManager: no fail screen to show");
        return;
    }
    // Remembered only once the screen exists; a failed placement leaves the earlier value.
    m_objBattlefail = screen;
    if (auto* fail = screen->GetComponent<csBattlefail>())
        fail->InitBattlefail(m_iMissionindex, wavefile, m_iWave, value, grid);
}

void csGameManager::EndBattleFail() {
    // The lookup table is emptied along with the gauges, so that BOSSGAUGE has no entry left for
    // an object about to be destroyed.
    m_dicBossgauge.clear();
    if (eng::GameObject* parent = m_tfBossgaugeparent.get())
        for (int i = 0; i < parent->childCount(); ++i) eng::Destroy(parent->GetChild(i));
    if (csWaveManager* mode = MODEMANAGER()) mode->EndBattleFail();
}

// Passes the end of the clear sequence on to its screen; without a screen there is nothing to
// finish.
void csGameManager::EndBattleClear() {
    if (eng::GameObject* screen = m_objBattleclear.get())
        if (auto* clear = screen->GetComponent<csBattleclear>()) clear->EndCompleteAni();
}
