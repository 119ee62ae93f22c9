// The battle manager's mission set-up, the wave start and its banner, the battle switches
// and the play settings.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/csAbyssUi.h"
#include "game/battle/csBattlestart.h"
#include "game/battle/csBossgauge.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/csWorm.h"
#include "game/data/csJsondatas.h"
#include "game/data/csTableError.h"
#include "game/state/csResumeSnapshot.h"
#include "game/state/csUserManager.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csSoundManager.h"

namespace {

// Returns null when no scene is loaded or it has no child named Canvas, so callers have to test
// the result.
eng::GameObject* SceneCanvas() {
    eng::GameObject* scene = csNavigator::SCENE();
    return scene ? scene->FindChild("Canvas") : nullptr;
}

// Falls back to "0" without a user manager, which keeps the preference keys well formed.
std::string UserId() {
    const csUserManager* user = csUserManager::INSTANCE.get();
    return std::to_string(user ? user->m_iUserindex : 0);
}

// Removes each occurrence from left to right, so "MISSION 1-2" without "MISSION " becomes "1-2".
// The search resumes at the place of the cut, where the following text has moved up. The part must
// not be empty: an empty one is found at every position, removes nothing, and the loop would not
// end.
std::string Without(std::string text, std::string_view part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

// Null means that the column is missing, which callers can tell from an empty value. The pointer
// leads into the row itself, so it holds only as long as the row lives and keeps that entry. The
// transparent comparator lets the lookup work without building a string for the key.
const std::string* Field(const std::map<std::string, std::string, std::less<>>& row, std::string_view key) {
    const auto it = row.find(key);
    return it == row.end() ? nullptr : &it->second;
}

// A "CUTTYPE" that is not a number is skipped rather than trusted.
bool ParseInt(const std::string& text, int32_t& out) {
    try {
        // The whole text has to be a number: for "12x" the parser uses 2 of 3 characters and the
        // result is false. Empty text and values too large for a long throw and end in the
        // handler, and the range test covers platforms where long is wider than 32 bits. On
        // failure the output keeps its old value.
        size_t used = 0;
        const long v = std::stol(text, &used);
        if (used != text.size() || v < INT32_MIN || v > INT32_MAX) return false;
        out = static_cast<int32_t>(v);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

// Without a mode manager the answer is false.
bool csGameManager::ISMOIWAR() const {
    const csWaveManager* mode = MODEMANAGER();
    return mode && mode->ISMOIWAR();
}

// Stores the starting state of a fresh mission in the preferences, so that it can be taken up
// later. It reads the ship, the mode and the user's team as they stand, which means all three have
// to be set up before the call. Whatever is missing is written as zero or an empty string, except
// for the team and fleet values, which need a user manager.
void csGameManager::WriteResumeSnapshot() {
    const std::string id = UserId();
    eng::PlayerPrefs::SetInt(id + ".GAMING.MISSIONINDEX", m_iMissionindex);
    eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.BUFFCOUNT"), 0);
    eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.GOLD"), 0);
    // Both indexes of each reward counter are set to zero, since preferences outlive a battle and
    // counts from an earlier mission would otherwise be read as part of this one.
    for (int32_t i = 0; i < 2; ++i)
        for (const char* key : {"GAMING.REWARD.OPERATOR.COUNT", "GAMING.REWARD.ITEM.COUNT",
                                "GAMING.REWARD.PINK.COUNT", "GAMING.REWARD.PARTS.COUNT",
                                "GAMING.REWARD.OPERATOREQUIP.COUNT", "GAMING.REWARD.SPACESHIPEQUIP.COUNT"})
            eng::PlayerPrefs::SetInt(csResumeSnapshot::Key(key, i), 0);
    const csWaveManager* mode = MODEMANAGER();
    eng::PlayerPrefs::SetString(csResumeSnapshot::Key("GAMING.WAVEFILE"),
                                mode ? mode->WAVEFILENAME() : std::string());
    const csHero* hero = m_lpHero.get();
    eng::PlayerPrefs::SetDouble(csResumeSnapshot::Key("GAMING.HP"), hero ? hero->HP() : 0.0);
    eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.AP"), hero ? hero->AP() : 0);
    csUserManager* user = csUserManager::INSTANCE.get();
    // Leaving here keeps the values already written; experience and fleet energy have no source
    // without the user manager.
    if (!user) return;
    const csTeamloadout& team = user->MYTEAM();
    for (const ZGS_MYOPERATOR& op : team.m_Operators)
        if (op.m_iUniqindex > 0)
            eng::PlayerPrefs::SetString(csResumeSnapshot::Key("GAMING.OPERATORS.EXP", op.m_iUniqindex),
                                        std::to_string(op.m_lExp));
    for (const ZGS_MYSTRIKER& st : team.m_Strikers)
        if (st.m_iUniqindex > 0)
            eng::PlayerPrefs::SetString(csResumeSnapshot::Key("GAMING.STRIKERS.EXP", st.m_iUniqindex),
                                        std::to_string(st.m_lExp));
    eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.FLEETENERGY.A"), user->m_iFleetenergyA);
    eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.FLEETENERGY.B"), user->m_iFleetenergyB);
}

// Resets the manager and the battle display for a new mission. The scene is bound first because
// the steps after it use the bound objects, and each step is skipped when its object is missing.
// The ship has to exist already: the snapshot reads its HP and a resumed mission hands it the
// strikers. Rows may be null, as in arena battles, and that case leads to its own mission name and
// marker handling.
void csGameManager::SetMissionInfo(int32_t missionindex, int32_t element, int32_t wavecount,
                                   int32_t battletype, int32_t enemyoperator, const csMissionrows* rows,
                                   int32_t /*unused*/, bool resume) {
    BindScene();
    // 1.
    if (eng::GameObject* option = m_btnOption.get()) option->SetActive(battletype != 6);
    // 2. the combo emblem of missions ending in 1
    eng::GameObject* back = m_objSingleback.get();
    if (battletype == 1 && missionindex % 10 == 1 && back) {
        eng::Vector3 at{0.f, 0.f, 0.f};
        if (const eng::Camera* cam = eng::Camera::main()) at = cam->ViewportToWorldPoint({0.5f, 0.9f, 0.f});
        // The conversion from the viewport also yields a depth taken from the camera, so z is set
        // back to the plane of the battle.
        at.z = 0.f;
        if (const auto* emblem = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/UI/Ingame/Emblem_Combo"))
            m_objComboemblem = eng::Instantiate(emblem, back, at, eng::Quaternion::identity());
        eng::GameObject* engine = back->FindChild("engine");
        if (const auto* combo = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/UI/Ingame/Combo");
            combo && engine) {
            // The panel is attached to the "engine" child, so the offset set below is relative to
            // that object and not to the emblem or the screen.
            m_objCombopan = eng::Instantiate(combo, engine);
            if (eng::GameObject* pan = m_objCombopan.get())
                pan->transform()->SetLocalPosition({90.f, -220.f, 0.f});
        }
    }
    // 3.-4.
    m_iElement = element;
    // Both arena types hide the parent of the wave text, and with it the whole panel around the
    // number.
    const bool pvp = battletype == 4 || battletype == 5;
    if (pvp)
        if (eng::Text* info = m_textWaveinfo.get())
            if (eng::GameObject* panel = info->gameObject()->parent()) panel->SetActive(false);
    // The wave counter starts at 0 although the text below shows "1", because no wave has begun
    // yet.
    m_iWave = 0;
    m_iMissionindex = missionindex;
    // 5. the mission's name; a battle without mission rows (an arena's, the debris war's) names
    // its arena or nothing, never the mission played before it.
    if (!rows || rows->empty())
        if (eng::Text* label = m_strMissionname.get())
            label->SetText(battletype == 4 ? "Solo arena" : battletype == 5 ? "Three-on-three arena" : "");
    if (rows && !rows->empty())
        if (eng::Text* label = m_strMissionname.get()) {
            // The first row supplies the name for the whole mission, and a row without a NAME
            // column leaves the label empty.
            const std::string* name = Field(rows->front(), "NAME");
            const std::string text = name ? *name : std::string();
            // Type 2 loses the word "BATTLE " and type 3 keeps its text unchanged; the remaining
            // types lose "MISSION ".
            label->SetText(battletype == 2   ? Without(text, "BATTLE ")
                           : battletype == 3 ? text
                                             : Without(text, "MISSION "));
        }
    // 6.-7.
    if (eng::Text* info = m_textWaveinfo.get()) info->SetText("1");
    m_iEnemyoperatorindex = enemyoperator;
    // The list is cleared for all battle types but filled further down for type 1 alone, so an
    // arena battle after a mission does not inherit its cut types.
    m_listNoise.clear();
    if (eng::GameObject* waving = m_objWaving.get())
        waving->SetActive(battletype == 1 || battletype == 4 || battletype == 6);
    // 8. one wave marker per mission row
    if (eng::GameObject* parent = m_tfWavemadiparent.get()) {
        // The first child doubles as the template for the others, so a parent without children
        // gets no markers at all.
        eng::GameObject* marker = parent->GetChild(0);
        if (marker) {
            // The template leaves the parent before the old markers are destroyed; otherwise the
            // loop would destroy it as well and there would be nothing to copy.
            marker->SetParent(nullptr, true);
            for (int i = 0; i < parent->childCount(); ++i) eng::Destroy(parent->GetChild(i));
            if (rows) {
                for (const auto& row : *rows) {
                    eng::GameObject* copy = eng::Instantiate(marker, parent, parent->transform()->position(),
                                                             eng::Quaternion::identity());
                    if (copy) copy->transform()->SetLocalScale({1.f, 1.f, 1.f});
                    // A row whose cut type is missing, empty or no number adds nothing to the
                    // list. The list can therefore be shorter than the rows, and its positions do
                    // not have to match theirs.
                    int32_t cut = 0;
                    if (battletype == 1)
                        if (const std::string* c = Field(row, "CUTTYPE");
                            c && !c->empty() && ParseInt(*c, cut))
                            m_listNoise.push_back(cut);
                }
                // The copies now fill the parent, and keeping the template too would show one
                // marker more than there are rows. The first copy becomes the template of the next
                // call.
                eng::Destroy(marker);
            } else {
                // Without rows the template returns as the single marker. Passing false keeps its
                // local placement, so it sits where the parent's layout had it.
                marker->SetParent(parent, false);
            }
        }
    }
    // 9.
    if (eng::Slider* slider = m_sldWaving.get()) {
        // A wave takes ten units of the slider, so three waves give a maximum of 30. The maximum
        // is set first so that the starting value is applied to the new range.
        slider->SetMaxValue(static_cast<float>(wavecount) * 10.f);
        slider->SetValue(battletype == 4 ? 0.f : 4.f);
    }
    // 10.
    StartCoroutine(CoWaveBossIcons(rows ? *rows : csMissionrows{}), "CoWaveBossIcons");
    // 11.
    m_fBattlestarttime = eng::Time::time;
    m_iKillcount = m_iSpecialkillcount = 0;
    m_lBattlescore = 0;
    m_fResultvalue = 0;
    m_lResultvalue = 0;
    // 12. a fresh mission writes its resume snapshot
    if (battletype == 1 && !resume) WriteResumeSnapshot();
    // 13.
    if (eng::GameObject* bonus = m_Bonuseffect.get()) eng::Destroy(bonus);
    m_Bonuseffect = nullptr;
    // 14. a resumed mission calls its strikers back as they were
    if (resume) {
        // Slots 0 and 1 belong to the keys ending in 1 and 2. A striker that was in play gets its
        // play time and one that was not gets its cooldown; the time that does not apply stays at
        // zero.
        std::array<bool, 2> inplay{};
        std::array<float, 2> playtimes{}, cooltimes{};
        for (size_t k = 0; k < 2; ++k) {
            const std::string n = std::to_string(k + 1);
            inplay[k] = eng::PlayerPrefs::GetBool(
                csResumeSnapshot::Key(std::string("GAMING.STRIKER.ISPLAY") + n), false);
            if (inplay[k])
                playtimes[k] = static_cast<float>(eng::PlayerPrefs::GetDouble(
                    csResumeSnapshot::Key(std::string("GAMING.STRIKER.PLAYTIME") + n), 0.0));
            else
                cooltimes[k] = static_cast<float>(eng::PlayerPrefs::GetDouble(
                    csResumeSnapshot::Key(std::string("GAMING.STRIKER.COOLTIME") + n), 0.0));
        }
        // The saved striker state goes to the ship in a single call, and without a ship it is
        // dropped.
        if (csHero* hero = m_lpHero.get()) hero->ShowStriker(inplay, playtimes, cooltimes);
    }
}

// Places one icon per mission row above the wave markers. The rows are taken by value because the
// coroutine continues after SetMissionInfo has returned, when the caller's rows may be gone. It
// waits one frame after clearing the old icons, which gives the new markers time to be laid out
// before their distance is measured.
eng::Task csGameManager::CoWaveBossIcons(csMissionrows rows) {
    DestroyChildren(m_tfBossiconparent.get());
    co_await eng::NextFrame();
    // The parent is fetched after the wait, since the object may have been destroyed during that
    // frame.
    eng::GameObject* parent = m_tfBossiconparent.get();
    if (!parent) co_return;
    if (eng::GameObject* markers = m_tfWavemadiparent.get(); markers && markers->childCount() > 1) {
        const eng::RectTransform* a = markers->GetChild(0)->rectTransform();
        const eng::RectTransform* b = markers->GetChild(1)->rectTransform();
        if (auto* grid = parent->GetComponent<eng::GridLayoutGroup>(); grid && a && b) {
            // The cell is as wide as the distance between two neighbouring markers, which puts the
            // icons at the same spacing: markers at x 10 and 70 give cells of 60. The absolute
            // value makes the direction of the layout irrelevant. With fewer than two markers the
            // grid keeps its size.
            const float cell = std::fabs(a->anchoredPosition().x - b->anchoredPosition().x);
            grid->cellSize = {cell, cell};
        }
    }
    const eng::ObjectTemplate* tmpl = m_pfBossicon.get();
    if (!tmpl) co_return;
    for (const auto& row : rows) {
        eng::GameObject* icon =
            eng::Instantiate(tmpl, parent, parent->transform()->position(), eng::Quaternion::identity());
        if (!icon) continue;
        const std::string* check = Field(row, "WAVECHECK");
        const std::string wc = check ? *check : std::string();
        // Wave check "1" turns on the first mark and "2" the second. Missions 3, 8, 13 and so on
        // show the first mark on each row not marked "2", so an empty check gives a mark in
        // mission 13 but none in mission 12.
        if ((m_iMissionindex % 5 == 3 && wc != "2") || wc == "1") {
            if (eng::GameObject* c = icon->GetChild(0)) c->SetActive(true);
        } else if (wc == "2") {
            if (eng::GameObject* c = icon->GetChild(1)) c->SetActive(true);
        }
    }
}

// Prepares the field for a wave and returns whether a banner animation was started. A wave without
// a boss goes straight to OnEndBattleAni from here, while a boss wave clears the field, tries to
// show the banner and sets up the gauges. A caller must not take true to mean that the wave is
// already running.
bool csGameManager::ShowBattleStart(std::string_view label, int32_t missionindex, int32_t wave,
                                    int32_t /*unused*/, int32_t totalwaves, bool bosswave,
                                    int32_t enemyoperator, int32_t monsterlevel, float maskscale,
                                    int32_t battletype, const std::vector<jsTimeline>* bossrows,
                                    float extrahp, bool healer, int32_t healertime,
                                    std::string_view banner2) {
    // 1.
    DropWarpway();
    if (eng::GameObject* back = m_uiGameback.get()) back->SetActive(false);
    // 2. the red zone
    if (eng::GameObject* mask = m_objRedmask.get()) {
        // In normal modes the zone needs a wave above 0 and either a boss or a mission number that
        // is no multiple of 5. Wave 1 of mission 10 hides it without a boss and shows it with one;
        // wave 0 hides it in both cases.
        if (battletype != 8 && wave > 0 && (bosswave || missionindex % 5 != 0)) {
            mask->SetActive(true);
            // A scale of 0 means that none was given and selects 100, so a caller cannot ask for a
            // zone of size zero.
            const float s = maskscale == 0.f ? 100.f : maskscale;
            mask->transform()->SetLocalScale({s, s, 1.f});
            const csHero* hero = m_lpHero.get();
            // A boss zone is centred on the ship's present position and any other zone on the
            // origin, which is also used when there is no ship.
            mask->transform()->SetPosition(bosswave && hero ? hero->transform()->position() : eng::Vector3{});
        } else {
            mask->SetActive(false);
        }
    }
    bool started = false;
    // With no banner to wait for, the wave begins at once, and gauges left from an earlier boss
    // are removed.
    if (!bosswave) {
        // 3.
        OnEndBattleAni(false, false);
        ClearBossgauges();
    } else {
        // 4. the field is cleared for the banner
        if (eng::GameObject* missiles = m_MissileManager.get()) {
            // The missiles are collected before the first is destroyed, so that the search is
            // finished before the hierarchy changes.
            std::vector<csMissile*> live;
            missiles->GetComponentsInChildren<csMissile>(live);
            for (csMissile* m : live) m->DestroyMissile(false, false);
        }
        DestroyMonsters(true, false, false);
        eng::GameObject* canvas = SceneCanvas();
        const eng::ObjectTemplate* tmpl = m_pfBattlestart.get();
        if (canvas && tmpl) {
            eng::GameObject* banner =
                eng::Instantiate(tmpl, canvas, canvas->transform()->position(), eng::Quaternion::identity());
            m_objBattlestart = banner;
            if (banner) {
                // The banner takes on the size of the canvas, so that it covers the screen at any
                // resolution.
                if (eng::RectTransform* rt = banner->rectTransform(); rt && canvas->rectTransform())
                    rt->SetSizeDelta(canvas->rectTransform()->rect().size());
                if (auto* start = banner->GetComponent<csBattlestart>())
                    started = start->StartBattleAni(label, missionindex, wave, totalwaves, true,
                                                    enemyoperator, battletype, m_iNoisestage, banner2);
            }
        }
        // 5. boss gauges
        if (bossrows) {
            csSoundManager* sound = csSoundManager::INSTANCE.get();
            const eng::AudioSource* source = sound ? sound->m_BgmSource.get() : nullptr;
            // Music is started only if the boss track is not the current clip, so consecutive boss
            // waves do not restart it from the beginning.
            if (!source || !source->clip() || source->clip()->name != "VUZA_BGM_IN_BOSS")
                PlayMusic("Sound/VUZA_BGM_IN_BOSS");
            const csJsondatas* data = csJsondatas::INSTANCE.get();
            for (const jsTimeline& row : *bossrows) {
                // Without loaded tables the value stays at 0 and the gauge is still created.
                double hp = 0.0;
                try {
                    if (data)
                        hp = data->GetMonsterHp(row.MONSTERINDEX, std::max(row.MONSTERLEVEL, monsterlevel),
                                                m_iMissionmode, WAVEMONSTERHP() + extrahp);
                } catch (const csTableError& e) {
                    // A boss the tables cannot size gets no gauge rather than ending the battle.
                    eng::Debug::LogError("boss gauge of row {}: {}", row.UNIQINDEX, e.what());
                    continue;
                }
                // A row can stand for several monsters that share one gauge, so a count of 3
                // triples the HP. Counts of 0 and 1 leave it as it is.
                if (row.DANGLECOUNT > 1) hp *= row.DANGLECOUNT;
                // The abyss HUD brings its own gauge, which is used for all boss rows of the wave.
                // Nothing is created or entered in the dictionary in that mode.
                if (ISABYSSGAME()) {
                    if (csAbyssUi* hud = m_AybssIngameui.get())
                        if (csBossgauge* gauge = hud->m_uiBossgauge.get())
                            gauge->InitBossguage(row.UNIQINDEX, hp);
                    continue;
                }
                eng::GameObject* parent = m_tfBossgaugeparent.get();
                const eng::ObjectTemplate* gt = m_pfBossgauge.get();
                if (!parent || !gt) continue;
                eng::GameObject* obj = eng::Instantiate(gt, parent, parent->transform()->position(),
                                                        eng::Quaternion::identity());
                csBossgauge* gauge = obj ? obj->GetComponent<csBossgauge>() : nullptr;
                if (!gauge) continue;
                gauge->InitBossguage(row.UNIQINDEX, hp);
                // The gauge is filed under the unique index of its row and not the monster's
                // index, because two rows may use the same monster.
                m_dicBossgauge[row.UNIQINDEX] = gauge;
            }
        } else {
            // A boss wave without rows has nothing to size, so gauges from an earlier wave must
            // not stay on screen.
            ClearBossgauges();
        }
    }
    // 6. a healer ship visits missions
    if (healer && battletype == 1 && missionindex % 10 != 5)
        StartCoroutine(CoHealerArrival(healertime, monsterlevel, 2.f), "CoHealerArrival");
    return started;
}

// Starts the actual fight: the camera zooms out, the strikers begin their cooldown and the ship
// starts its mission. ShowBattleStart calls it directly for waves without a boss. Neither flag has
// an effect here.
void csGameManager::OnEndBattleAni(bool /*firstwave*/, bool /*lastwave*/) {
    StartCoroutine(CoCameraZoomOut(), "CoCameraZoomOut");
    StartStrikerCooltime();
    if (csHero* hero = m_lpHero.get()) hero->StartMission();
}

// Widens the view to m_fCamerasize with growing speed. The speed starts at zero and gains 20 per
// second, so with frames of 0.1 seconds the size grows by 0, then 0.2, then 0.4. The minimum stops
// it exactly at the target, and a camera that is already as wide or wider is left alone.
eng::Task csGameManager::CoCameraZoomOut() {
    float speed = 0.f;
    for (;;) {
        eng::Camera* cam = eng::Camera::main();
        if (!cam || cam->orthographicSize() >= m_fCamerasize) co_return;
        co_await eng::NextFrame();
        // The camera is looked up again because the one found before the wait may be gone by now.
        cam = eng::Camera::main();
        if (!cam) co_return;
        const float dt = eng::Time::deltaTime;
        cam->SetOrthographicSize(std::min(m_fCamerasize, cam->orthographicSize() + dt * speed));
        speed += dt * 20.f;
    }
}

// Turning the clock on resets the wave time even if it was already running. The skill checks and
// GameStart, however, run only on the change from off to on, so a repeated call does not start the
// ship a second time.
void csGameManager::ISGAMETIMING(bool value) {
    const bool old = m_bGametiming;
    m_bGametiming = value;
    if (!value) return;
    ResetWaveTime();
    if (!old)
        if (csHero* hero = m_lpHero.get()) {
            for (int32_t slot = 0; slot < 4; ++slot)
                StartCoroutine(CoCheckActiveButton(slot), "CoCheckActiveButton");
            hero->GameStart();
        }
}

// Stops or resumes the clock without touching the wave time or calling GameStart, unlike
// ISGAMETIMING. The skill checks are started again on resuming, provided there is a ship.
void csGameManager::JUSTPAUSE(bool value) {
    m_bGametiming = value;
    if (value && m_lpHero)
        for (int32_t slot = 0; slot < 4; ++slot)
            StartCoroutine(CoCheckActiveButton(slot), "CoCheckActiveButton");
}

// The ship's movement ends both when input is locked and when it is released, so a direction held
// before the change does not carry on.
void csGameManager::NOUINPUTKEY(bool value) {
    if (csHero* hero = m_lpHero.get()) hero->EndMov(true);
    m_bNoinputkey = value;
}

// Opens or closes a wave. The flag is set before the ship is told, so whatever StartWave or
// EndWave reads from the manager is already the new state.
void csGameManager::ISWAVING(bool value) {
    m_bWaving = value;
    csHero* hero = m_lpHero.get();
    if (value) {
        if (hero) hero->StartWave();
        if (ISABYSSGAME())
            if (eng::Text* info = m_textWaveinfo.get()) info->SetText(std::to_string(m_iWave));
        return;
    }
    if (hero) {
        hero->EndMov(true);
        hero->EndWave();
    }
    // Outside the abyss the end of a wave finishes the healer's visit and nothing more. In the
    // abyss the enemies still on the field have their AP set to 0, and children that are no
    // characters are passed over.
    if (!ISABYSSGAME()) {
        FinishHealer(1, nullptr);
        return;
    }
    if (eng::GameObject* enemies = m_EnemyManager.get())
        for (int i = 0; i < enemies->childCount(); ++i)
            if (auto* unit = enemies->GetChild(i)->GetComponent<csCharacter>()) unit->AP(0);
}

// Applies the stored play settings to the running battle, so it can be called again after a
// setting has changed. Callers pass true to have the four skill checks started anew.
void csGameManager::RefreshGamemode(bool restartskillchecks) {
    if (restartskillchecks)
        for (int32_t slot = 0; slot < 4; ++slot)
            StartCoroutine(CoCheckActiveButton(slot), "CoCheckActiveButton");
    // This key joins the user index with an underscore, as in "77_ISAUTOMODE", and not with the
    // dot of the snapshot keys. Changing it would lose the stored choice.
    const std::string key = UserId() + "_ISAUTOMODE";
    const bool automode = eng::PlayerPrefs::HasKey(key) && eng::PlayerPrefs::GetInt(key, 0) == 1;
    // The preference counts in all modes but two: the abyss turns the auto-pilot off even when it
    // is stored as on, and type 3 turns it on even when it is stored as off.
    ISAUTOPILOT((automode && !ISABYSSGAME()) || BATTLETYPE() == 3);
    // The auto-repeat panel's button: a mission flown on auto-pilot is what the panel reports on.
    if (eng::GameObject* button = m_btnAutomodeinfo.get())
        button->SetActive(m_bAutopilot && BATTLETYPE() == 1);
    if (m_bAutopilot) {
        // Movement steered by hand is ended before the auto-pilot begins its walk to the warp
        // zone.
        if (csHero* hero = m_lpHero.get()) hero->EndMov(true);
        StartWarpWalk();
    }
    KeepDoubleSpeed();
    ShowSpeedState();
    // The pad is moved only when a fixed position is switched on. Each coordinate has its own
    // default, so storing one of them is enough.
    m_bFixedpad = eng::PlayerPrefs::GetBool("ISDPADPOS", false);
    if (m_bFixedpad)
        if (eng::GameObject* pad = m_objStickpad.get())
            pad->transform()->SetLocalPosition({eng::PlayerPrefs::GetFloat("DPADPOSX", -576.f),
                                                eng::PlayerPrefs::GetFloat("DPADPOSY", -216.f), 0.f});
}
