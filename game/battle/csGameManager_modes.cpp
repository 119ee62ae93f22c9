// The battle manager's set-ups of the battles that differ from a plain mission: abyss, the
// PvP headers, the tutorial, the striker ships of a fleet, the story friend and the enemy
// operator figure.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/text/Color.h"
#include "engine/text/Format.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csNewstriker.h"
#include "game/battle/csPvpsoloIngameUi.h"
#include "game/battle/csStrikermoveIncircle.h"
#include "game/data/csJsondatas.h"
#include "game/data/csTableError.h"
#include "game/state/csUserManager.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csResourceManager.h"

namespace {

// Dresses the shared battle scene for one special mode or adds extra ships to it. The mode set-ups
// overwrite HUD widgets in place, and several call BindScene first so that the scene references
// exist. InitStriker and CreateFriend follow one path: NewSensor makes a bare range sensor,
// CreateHero builds the ship, and the sensor is then sized from WeaponRange and hung on that ship.
// CreateFriend and SetPvpsoloinfo also rely on what InitGameManager leaves behind, the hero and
// the mode HUD.
constexpr const char* kLeagues[12] = {"",        "IRON", "BRONZE",     "SILVER",  "GOLD",    "PLATINUM",
                                      "DIAMOND", "ACE",  "CHALLENGER", "GENERAL", "EMPEROR", "CELESTIAL"};

void Show(const eng::Ref<eng::GameObject>& obj, bool on) {
    if (eng::GameObject* o = obj.get()) o->SetActive(on);
}

// Table cells are text. A null row, a missing column and text that std::stol rejects all end as 0,
// so "3" gives 3 and "abc" gives 0.
int32_t RowInt(const csRow& row, const char* key) {
    if (!row) return 0;
    const auto it = row->find(key);
    if (it == row->end()) return 0;
    try {
        return static_cast<int32_t>(std::stol(it->second));
    } catch (...) {
        return 0;
    }
}

// Returns a copy, so the text does not depend on how long the row lives.
std::string RowText(const csRow& row, const char* key) {
    if (!row) return {};
    const auto it = row->find(key);
    return it == row->end() ? std::string() : it->second;
}

}  // namespace

// The index is checked on both sides before the array is read: 3 gives SILVER, while -1 and 12
// give an empty string. A new league needs both the array size and the 12 here raised.
const char* csGameManager::LeagueName(int32_t league) {
    return league >= 0 && league < 12 ? kLeagues[league] : "";
}

// Slots without a positive operator index are left out, so they do not pull the average down.
// Integer division drops the fraction: levels 10, 15 and 16 beside one empty slot give 41 / 3 =
// 13.
int32_t csGameManager::TeamAverageLevel(const csTeamloadout& team) {
    int32_t count = 0;
    int64_t sum = 0;
    for (const ZGS_MYOPERATOR& op : team.m_Operators) {
        if (op.m_iOperatorindex <= 0) continue;
        ++count;
        sum += op.m_iLevel;
    }
    // A team without operators has no average: the friend then flies at level 0.
    return count > 0 ? static_cast<int32_t>(sum / count) : 0;
}

// The position is ignored: InitStriker and CreateFriend hang the sensor on a ship later and zero
// its local position. They also set the radius, the trigger flag and m_lpOne, and they must
// destroy the sensor themselves when no ship comes.
eng::GameObject* csGameManager::NewSensor(eng::Vector3 /*at*/) {
    eng::GameObject* obj = eng::GameObject::Create("GameManager");
    obj->AddComponent<eng::Rigidbody2D>();
    obj->AddComponent<eng::CircleCollider2D>();
    obj->AddComponent<csCollisionManager>();
    return obj;
}

void csGameManager::SetAbyssinfo(const csTeamloadout* /*unused*/, int32_t wave, int32_t markercount,
                                 int32_t element) {
    BindScene();
    DestroyChildren(m_EnemyManager.get());
    DestroyChildren(m_WormManager.get());
    m_iWave = wave;
    if (eng::Text* info = m_textWaveinfo.get()) info->SetText(std::to_string(wave));
    // Ten units a wave on top of an offset of 4: wave 1 gives 4, wave 2 gives 14 and wave 5 gives
    // 44.
    if (eng::Slider* slider = m_sldWaving.get()) slider->SetValue(4.f + static_cast<float>(wave - 1) * 10.f);
    m_iElement = element;
    // Wave markers: the template comes out, the first remaining marker stays.
    if (eng::GameObject* parent = m_tfWavemadiparent.get()) {
        if (eng::GameObject* marker = parent->GetChild(0)) {
            // Detached first, so the marker no longer counts among the children below and can
            // serve as the model for the copies.
            marker->SetParent(nullptr, true);
            // Destroy takes effect at the end of the frame, so the indexes do not shift while the
            // loop runs.
            for (int i = 1; i < parent->childCount(); ++i) eng::Destroy(parent->GetChild(i));
            for (int32_t i = 0; i < markercount; ++i)
                eng::Instantiate(marker, parent, parent->transform()->position(),
                                 eng::Quaternion::identity());
            eng::Destroy(marker);
        }
    }
    m_iMissionmode = 0;
    for (auto* ref : {&m_objBattleclear}) {
        if (eng::GameObject* o = ref->get()) eng::Destroy(o);
        *ref = nullptr;
    }
    if (eng::Text* info = m_textWaveinfo.get())
        if (eng::GameObject* panel = info->gameObject()->parent()) panel->SetActive(true);
    Show(m_objButtonparent, true);
    Show(m_btnAutomodeinfo, false);
    LeadOperator(true);
    eng::GameObject* root = csNavigator::CURRENT ? csNavigator::CURRENT->IngameRoot() : nullptr;
    NewBackground("Prefabs/Background/newback_1", root, false);
    PlayMusic("Sound/VUZA_BGM_IN_BOSS");
    HudButtons(nullptr, false);
    csHero* hero = m_lpHero.get();
    for (size_t slot = 0; slot < m_btnStrikers.size(); ++slot) {
        eng::GameObject* button = m_btnStrikers[slot].get();
        if (!button) continue;
        // The button array must not be longer than the hero's striker arrays, which share its
        // index. Without a hero the striker buttons are hidden.
        const bool has = hero && hero->m_objStrikers[slot];
        button->SetActive(has);
        if (!has) continue;
        // The parts are found by child position. If the button's template is reordered, the null
        // checks skip the missing parts without a message.
        if (eng::GameObject* c1 = button->GetChild(1); c1 && c1->GetChild(0))
            if (auto* img = c1->GetChild(0)->GetComponent<eng::Image>()) img->SetFillAmount(1.f);
        if (eng::GameObject* c2 = button->GetChild(2)) {
            c2->SetActive(true);
            if (eng::GameObject* inner = c2->GetChild(1)) inner->SetActive(false);
        }
        if (eng::Text* label = m_strStrikercooltime[slot].get())
            label->SetText(eng::Format("{0:N1}", hero->m_fStrikercooltime[slot]));
    }
}

// Fills one half of the header, so a full header takes two calls: side 1 is the player's half,
// another value the opponent's.
void csGameManager::SetPvp3on3info(int32_t side, int32_t leaguescore, const std::string& name, int32_t level,
                                   int32_t /*unused*/) {
    BindScene();
    m_iMissionmode = 0;
    Show(m_objButtonparent, false);
    Show(m_btnAutomodeinfo, false);
    LeadOperator(true);
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    csRow row;
    try {
        if (data) row = data->GetPvpLeagueLevel(2, leaguescore);
    } catch (const csTableError& e) {
        // Without the league table the header shows no level or mark, and the battle goes on.
        eng::Debug::LogError("three-on-three header: {}", e.what());
    }
    if (csPvpsoloIngameUi* hud = m_Pvp3on3Ingameui.get()) {
        const bool mine = side == 1;
        eng::Text* arena = (mine ? hud->m_strMyarenalevel : hud->m_strEnemyarenalevel).get();
        eng::Text* label = (mine ? hud->m_strMyname : hud->m_strEnemyname).get();
        eng::Image* mark = (mine ? hud->m_imgMymark : hud->m_imgEnemymark).get();
        if (arena) arena->SetText(RowText(row, "LEVEL"));
        // The name is another player's: shown escaped.
        if (label) label->SetText("Lv " + std::to_string(level) + ". " + eng::EscapeRichText(name));
        // A LEAGUE of 3 loads Images/UI/Arena/33tier-icon-SILVER, so the image files must be named
        // like the entries of kLeagues.
        if (mark)
            mark->SetSprite(eng::Resources::Load<eng::Sprite>(std::string("Images/UI/Arena/33tier-icon-") +
                                                              LeagueName(RowInt(row, "LEAGUE"))));
    }
    eng::GameObject* root = csNavigator::CURRENT ? csNavigator::CURRENT->IngameRoot() : nullptr;
    NewBackground("Prefabs/Background/newback_1", root, false);
    PlayMusic("Sound/VUZA_BGM_IN");
    m_bGaming = true;
}

// Works on the HUD that ModeHud stores in m_objSingleback for battle type 4, so the battle has to
// be set up before this call.
void csGameManager::SetPvpsoloinfo(int64_t opponentexp, const std::string& name, int32_t leadoperatorindex) {
    InitPvpsoloui(m_objSingleback.get(), name, opponentexp, leadoperatorindex);
}

// Pins the wave bar at its own maximum. Hiding the option button also locks the settings panel,
// because OnClickedSetting returns when that button is not active.
void csGameManager::SetTutorialInfo(int32_t /*unused*/) {
    BindScene();
    Show(m_objWaving, true);
    if (eng::Slider* slider = m_sldWaving.get()) slider->SetValue(slider->maxValue());
    if (eng::Text* label = m_strMissionname.get()) label->SetText("");
    if (eng::Text* info = m_textWaveinfo.get()) info->SetText("");
    Show(m_uiGameback, false);
    Show(m_btnOption, false);
}

// Makes an existing object the warp target and draws the way to it from the hero, or from the
// origin when there is no hero. Without a checkpoint nothing changes.
void csGameManager::SetTutorialCheckPoint(eng::GameObject* checkpoint, float x, float y) {
    if (!checkpoint) return;
    m_objWarpzone = checkpoint;
    m_bWarpmove = true;
    checkpoint->transform()->SetPosition({x, y, 0.f});
    if (eng::GameObject* mask = m_objRedmask.get())
        mask->transform()->SetLocalScale({100000.f, 100000.f, 1.f});
    const float len = std::sqrt(x * x + y * y);
    // Guards the division for a checkpoint at the origin: the direction becomes (0, 0), atan2
    // gives 0 and the rotation below ends at -90 degrees.
    const float dx = len > 0.00001f ? x / len : 0.f;
    const float dy = len > 0.00001f ? y / len : 0.f;
    // Radians to degrees. With the 90 taken off below, a checkpoint at (0, 5) gives 90 - 90 = 0
    // and one at (5, 0) gives 0 - 90 = -90, so the unrotated art has to point up.
    const float angle = std::atan2(dy, dx) * 57.29578f;
    const csHero* hero = m_lpHero.get();
    const eng::Vector3 from = hero ? hero->transform()->position() : eng::Vector3{};
    if (const eng::ObjectTemplate* way = m_pfWarpway[0].get()) {
        eng::GameObject* obj =
            eng::Instantiate(way, nullptr, from, eng::Quaternion::Euler({0.f, 0.f, angle - 90.f}));
        if (auto* line = obj ? obj->GetComponent<eng::LineRenderer>() : nullptr) {
            // The count comes first, since the two points must exist before they can be set.
            line->SetPositionCount(2);
            line->SetPosition(0, {from.x, from.y, 1.1f});
            line->SetPosition(1, {x, y, 1.1f});
            m_listWarpguidelines.emplace_back(line);
        }
    }
    // With no points left the ordinary guide line does not show beside the way drawn above.
    if (eng::LineRenderer* guide = m_lrGuideline.get()) guide->SetPositionCount(0);
}

// Builds up to two striker ships, slot 0 at x 6 and slot 1 at x -6, and hands them to the given
// ship, whose team number they take. The slots are independent: one that is empty or fails is
// skipped and the other is still built.
void csGameManager::InitStriker(csHero* ship, const std::vector<const csTeamloadout*>& loadouts,
                                int32_t /*unused*/, const csOwnedequiptable* equipsA,
                                const csOwnedshipequiptable* equipsB, int32_t addpower) {
    if (!ship) return;
    csUserManager* user = csUserManager::INSTANCE.get();
    for (int32_t a = 0; a < 2; ++a) {
        const auto slot = static_cast<size_t>(a);
        const csTeamloadout* team = slot < loadouts.size() ? loadouts[slot] : nullptr;
        // A striker needs a lead operator in slot 0 and a ship, both with a positive unique index.
        // A list that is too short counts as an empty slot.
        if (!team || team->m_Operators[0].m_iUniqindex <= 0 || team->m_Spaceship.m_iUniqindex <= 0) continue;
        const float x = a == 0 ? 6.f : -6.f;
        eng::GameObject* sensor = NewSensor({x, 0.f, 0.f});
        csHero* built =
            CreateHero(sensor, x, 0.f, 0.f, team->m_Spaceship.m_iSpaceshipindex, team->m_Spaceship.m_iLevel,
                       team->m_Operators, user ? &user->m_hashMyoperators : nullptr, team, false, equipsA,
                       equipsB, ship->TEAMNUMBER(), 0, addpower, false, false, nullptr, true,
                       a == 0 ? "STRIKER A" : "STRIKER B", 0, false);
        // CreateHero returns a plain csHero pointer, so the cast checks that a striker was built.
        // If not, sensor and ship are both removed, or they would stay in the scene unattached.
        auto* striker = dynamic_cast<csNewstriker*>(built);
        if (!striker) {
            eng::Destroy(sensor);
            if (built) eng::Destroy(built->gameObject());
            continue;
        }
        ship->AddStriker(a, striker);
        // The sensor reaches a little less far than the weapon: range 10 gives 9, and for team 1
        // in PvP 9 * 0.7 = 6.3.
        float radius =
            WeaponRange(team->m_Operators[0].m_iOperatorindex, team->m_Operators[0].m_iAwaken) * 0.9f;
        if (ISPVPGAME() && striker->TEAMNUMBER() == 1) radius *= 0.7f;
        if (auto* circle = sensor->GetComponent<eng::CircleCollider2D>()) {
            circle->SetIsTrigger(true);
            circle->SetRadius(radius);
        }
        // Hung on the striker and then zeroed, so the circle is centred on the ship and follows
        // it.
        sensor->SetParent(striker->gameObject(), false);
        sensor->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        sensor->GetComponent<csCollisionManager>()->m_lpOne = striker;
        ship->ShowStriker(a, false, nullptr, false);
    }
}

// Builds the friend from the player's current ship, at ship level 1, with the given operator at
// the team's average level. It needs both a user and a hero and does nothing otherwise.
void csGameManager::CreateFriend(int32_t operatorindex) {
    csUserManager* user = csUserManager::INSTANCE.get();
    csHero* hero = m_lpHero.get();
    if (!user || !hero) return;
    const csTeamloadout& current = user->MYTEAM();
    const int32_t average = TeamAverageLevel(current);
    eng::GameObject* sensor = NewSensor({0.f, 6.f, 0.f});
    csOwnedoperators operators{};
    // The same operator fills slots 0, 1 and 3, while slot 2 keeps its default values.
    for (const size_t slot : {size_t{0}, size_t{1}, size_t{3}}) {
        operators[slot].m_iOperatorindex = operatorindex;
        operators[slot].m_iLevel = average;
    }
    csTeamloadout loadout;
    // Only ship data goes into this loadout. The crew travels in the separate operators argument.
    loadout.m_Spaceship = current.m_Spaceship;
    loadout.m_iSpaceshipid = current.m_iSpaceshipid;
    loadout.m_Spaceshipdata = current.m_Spaceshipdata;
    csHero* buddy = CreateHero(sensor, 0.f, 6.f, 0.f, current.m_Spaceship.m_iSpaceshipindex, 1, operators,
                               &user->m_hashMyoperators, &loadout, false, nullptr, nullptr,
                               hero->TEAMNUMBER(), 0, 0, false, false, nullptr, false, "", 0, true);
    if (!buddy) {
        eng::Destroy(sensor);
        return;
    }
    const float range = WeaponRange(operatorindex, 0);
    if (auto* circle = sensor->GetComponent<eng::CircleCollider2D>()) {
        circle->SetIsTrigger(true);
        circle->SetRadius(range * 0.9f);
    }
    // Here 0.7 applies to the full range and to the circle on the body, not to the sensor: range
    // 10 gives a sensor of 9 and a body circle of 7.
    if (buddy->TEAMNUMBER() == 1)
        if (eng::Transform* body = buddy->ROTPARENT())
            if (auto* circle = body->gameObject()->GetComponent<eng::CircleCollider2D>())
                circle->SetRadius(range * 0.7f);
    sensor->SetParent(buddy->gameObject(), false);
    sensor->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    sensor->GetComponent<csCollisionManager>()->m_lpOne = buddy;
    buddy->gameObject()->AddComponent<csStrikermoveIncircle>()->InitMove(hero->gameObject(), nullptr);
    if (const auto* fx = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Missile/Missile_Striker_Summon"))
        if (eng::GameObject* effect = eng::Instantiate(
                fx, buddy->gameObject(), buddy->transform()->position(), transform()->rotation()))
            StartCoroutine(csResourceManager::DestroyEffect(effect, 1.f));
}

// The backdrop is coloured before the figure is tested, so it is right even without a figure. An
// index below 1 means no operator and shows a fixed character instead.
void csGameManager::SetEnemyOperatorSpine(int32_t operatorindex, eng::SkeletonGraphic* figure,
                                          eng::GameObject* back) {
    eng::Color colour{0.97f, 0.49f, 0.59f, 1.f};
    // Operators count from 1 and the colour lookup from 0: operator 7 asks for entry 6.
    if (operatorindex >= 1)
        if (const csJsondatas* data = csJsondatas::INSTANCE.get())
            if (const std::string* html = data->GetOperatorBackcolor(operatorindex - 1)) {
                // Parsed into a spare variable, so text that does not parse leaves the default
                // colour whole.
                eng::Color parsed;
                if (eng::ParseHtmlString(*html, parsed)) colour = parsed;
            }
    if (back)
        if (auto* img = back->GetComponent<eng::Image>()) img->SetColor(colour);
    if (!figure) return;
    figure->gameObject()->SetActive(true);
    figure->ClearTracks();
    if (operatorindex < 1) {
        figure->SetSkeletonDataPath("Spine/Char/npc_linda_SkeletonData");
        figure->initialSkinName = "Face000";
    } else {
        // D3 pads to three digits: index 7 gives Operator007_N_SkeletonData.
        figure->SetSkeletonDataPath(eng::Format("Spine/Char/Operator{0:D3}_N_SkeletonData", operatorindex));
        figure->initialSkinName = "default";
    }
    // Path and skin must be set before this call, which builds the skeleton from them. The fit to
    // the bounds in turn needs the built skeleton.
    figure->Initialize(true);
    figure->MatchRectTransformWithBounds();
    // With the operator view switched off the figure is tinted black and shows as a silhouette.
    // With nothing stored the view is on.
    const bool view = eng::PlayerPrefs::GetBool("ISVIEWOPERATOR", true);
    figure->SetColor(view ? eng::Color{1.f, 1.f, 1.f, 1.f} : eng::Color{0.f, 0.f, 0.f, 1.f});
}

void csGameManager::SetOperatorSpine(int32_t, int32_t /*colourindex*/, int32_t, int32_t) {}
