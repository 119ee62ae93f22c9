// The battle manager's set-up of a battle, its teardown and the parking of monster objects.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Animation.h"
#include "engine/render/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/text/Format.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/csAbyssUi.h"
#include "game/battle/csBackground.h"
#include "game/battle/csBuffIcon.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/csWorm.h"
#include "game/data/csJsondatas.h"
#include "game/state/csResumeSnapshot.h"
#include "game/state/csUserManager.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csSoundManager.h"

namespace {

// Builds a battle, tears it down and parks monster objects out of play. InitGameManager puts up
// the mode HUD, resets the battle state, has the base class build the hero and then hangs the
// battle manager under it, so the manager's range circle and guide line travel with the ship.
// DestroyGame takes this apart and has to lift the manager out before the hero goes. GabageCollect
// files objects in m_hashRecycle, which DestroyGame empties.
eng::GameObject* IngameRoot() { return csNavigator::CURRENT ? csNavigator::CURRENT->IngameRoot() : nullptr; }

// Gives null when there is no scene or it has no such child. ModeHud accepts that null and puts up
// no HUD.
eng::GameObject* SceneCanvas() {
    eng::GameObject* scene = csNavigator::SCENE();
    return scene ? scene->FindChild("Canvas") : nullptr;
}

void Show(const eng::Ref<eng::GameObject>& obj, bool on) {
    if (eng::GameObject* o = obj.get()) o->SetActive(on);
}

// Sized like the canvas it sits on, at scale 1.
void FitToCanvas(eng::GameObject* obj, const eng::GameObject* canvas) {
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    eng::RectTransform* rt = obj->rectTransform();
    const eng::RectTransform* crt = canvas->rectTransform();
    if (rt && crt) rt->SetSizeDelta(crt->rect().size());
}

// Made and thrown away at once so the art is loaded before the battle.
void Warm(const eng::ObjectTemplate* tmpl) {
    // A null template is skipped, so template fields that are not set can be passed straight in.
    if (!tmpl) return;
    if (eng::GameObject* o = eng::Instantiate(tmpl, nullptr)) eng::Destroy(o);
}

void Warm(std::string_view path) { Warm(eng::Resources::Load<eng::ObjectTemplate>(path)); }

}  // namespace

void csGameManager::InitCreation() {
    eng::Screen::sleepTimeout = -1;
    eng::Application::vSyncCount = 0;
    eng::Application::targetFrameRate = 60;
    // A row without a positive clock keeps the default: a zero clock would end every wave at once.
    if (const csJsondatas* data = csJsondatas::INSTANCE.get();
        data && data->m_Services && data->m_Services->WAVETIME > 0)
        m_fWavetime = static_cast<float>(data->m_Services->WAVETIME);
    m_fCamerabaseoffset = 0;
}

// Does its work once: the flag goes up before the work, and later calls return at once.
// InitGameManager and the mode set-ups can therefore call it without caring who comes first.
void csGameManager::BindScene() {
    if (m_bScenebound) return;
    m_bScenebound = true;
    if (eng::GameObject* root = IngameRoot())
        if (eng::GameObject* canvas = root->FindChild("Canvas"))
            if (!m_objArrowmanager) m_objArrowmanager = canvas->FindChild("ArrowManager");
    if (eng::GameObject* buttons = m_objButtonparent.get()) {
        m_objStickpad = buttons->FindChild("Canvaspad");
        if (eng::GameObject* pad = m_objStickpad.get()) {
            m_btnStick = pad->FindChild("Stick");
            pad->SetActive(false);
        }
    }
    if (eng::GameObject* back = m_uiGameback.get()) {
        // The last sibling is drawn over the others under the same parent.
        back->SetAsLastSibling();
        back->SetActive(true);
    }
    // Remembers where the layout put the skill buttons. As binding happens once, a button moved
    // later does not overwrite its stored place.
    for (size_t i = 0; i < m_btnSkill.size(); ++i)
        if (eng::GameObject* b = m_btnSkill[i].get())
            if (const eng::RectTransform* rt = b->rectTransform())
                m_vSkillbuttonpos[i] = rt->anchoredPosition();
}

void csGameManager::Unparent() {
    // Without the main scene the manager becomes a root rather than go with the hero.
    gameObject()->SetParent(IngameRoot(), false);
}

// Follows the tables from the operator to its awaken stage and the first WEAPON entry there, whose
// ATTACKDATA1 is the key of the weapon that holds DIST. A gap anywhere along this chain gives 0,
// and a sensor sized from it then has radius 0.
float csGameManager::WeaponRange(int32_t operatorindex, int32_t awaken) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data) return 0;
    const auto op = data->m_hashOperators.find(operatorindex);
    if (op == data->m_hashOperators.end() || !op->second) return 0;
    const auto entry = op->second->AWAKENDATA.find(awaken);
    if (entry == op->second->AWAKENDATA.end()) return 0;
    const auto list = entry->second.find("WEAPON");
    if (list == entry->second.end() || list->second.empty()) return 0;
    const auto weapon = data->m_hashWeapons.find(static_cast<int32_t>(list->second.front().ATTACKDATA1));
    return weapon != data->m_hashWeapons.end() && weapon->second ? weapon->second->DIST : 0;
}

// Counting upwards works because Destroy removes an object at the end of the frame, so the child
// count and the indexes hold still during the loop. Until then the children can still be found
// under the parent.
void csGameManager::DestroyChildren(eng::GameObject* parent) {
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) eng::Destroy(parent->GetChild(i));
}

// The map is emptied together with the gauges, so no entry outlives the object it stands for.
void csGameManager::ClearBossgauges() {
    m_dicBossgauge.clear();
    DestroyChildren(m_tfBossgaugeparent.get());
}

// Returns before touching the source when the sound manager, the source or the clip is missing, so
// music that is already playing goes on.
void csGameManager::PlayMusic(std::string_view path) {
    csSoundManager* sound = csSoundManager::INSTANCE.get();
    eng::AudioSource* source = sound ? sound->m_BgmSource.get() : nullptr;
    auto* clip = eng::Resources::Load<eng::AudioClip>(path);
    if (!source || !clip) return;
    source->SetClip(clip);
    source->Play();
}

// The old background is given up before the new template is loaded. A bad path therefore leaves
// m_objBackground null, and users of the field must test it.
void csGameManager::NewBackground(std::string_view path, eng::GameObject* root, bool rescale) {
    if (csBackground* old = m_objBackground.get()) eng::Destroy(old->gameObject());
    m_objBackground = nullptr;
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(path);
    if (!tmpl) {
        eng::Debug::LogWarning("csGameManager: no background {}", path);
        return;
    }
    // A rescaled background sits at the origin. Otherwise it takes the root's place, if there is a
    // root.
    const eng::Vector3 at = rescale || !root ? eng::Vector3{0.f, 0.f, 0.f} : root->transform()->position();
    eng::GameObject* obj = eng::Instantiate(tmpl, root, at, eng::Quaternion::identity());
    if (!obj) return;
    m_objBackground = obj->GetComponent<csBackground>();
    if (rescale) {
        const float w = static_cast<float>(eng::Screen::width());
        const float h = static_cast<float>(eng::Screen::height());
        // Only the shape of the screen counts, not its size: 1920 x 1080 gives 1.875 * 1 and 1280
        // x 720 gives 1.25 * 1.5, both 1.875. A wider 2400 x 1080 gives 1.875 * 0.8 = 1.5.
        const float s = (h / 576.f) * (1920.f / w);
        obj->transform()->SetLocalScale({s, s, 1.f});
    }
}

// Works out the spine figure and skin grade of the player's lead operator. The grade is reset at
// once, but the path is written only when a figure is found. With no user, an operator that is not
// owned or a chosen skin that has no match, the path from an earlier call stays.
void csGameManager::LeadOperator(bool withskin) {
    m_iLeadoperatorskingrade = 0;
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (!user || user->m_lpLobbyeditset.m_iUniqindex < 1) return;
    const auto& set = user->m_lpLobbyeditset;
    // The saved slot indexes the edit data directly, so it is forced into 0 to 3: a saved 7 reads
    // slot 3.
    const auto slot = static_cast<size_t>(std::clamp(set.m_iDelegateslot, 0, 3));
    const ZGS_LOBBYOPERATOR& entry = set.m_arrEditdatas[slot];
    const auto owned = user->m_hashMyoperators.find(entry.m_iMyoperator);
    if (owned == user->m_hashMyoperators.end()) return;
    const int32_t opindex = owned->second.m_iOperatorindex;
    // Without a chosen skin the operator's plain figure is used: operator 12 gives
    // Operator012_N_SkeletonData.
    if (!withskin || entry.m_iSkinselect < 1) {
        m_strLeadoperatorspine = eng::Format("Spine/Char/Operator{0:D3}_N_SkeletonData", opindex);
        return;
    }
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data) return;
    const auto skins = data->m_hashOperatorSkindatas.find(opindex);
    if (skins == data->m_hashOperatorSkindatas.end() || !skins->second) return;
    for (const jsSkinResources& skin : *skins->second) {
        // Being selected is not enough: the skin must also be among the player's items, under the
        // same index.
        if (skin.SKININDEX != entry.m_iSkinselect || !user->m_hashMyitems.contains(skin.SKININDEX)) continue;
        if (const auto info = data->m_hashIteminfo.find(skin.SKININDEX);
            info != data->m_hashIteminfo.end() && info->second) {
            const int32_t kind = info->second->DATA2;
            // DATA2 values of 10, 2 and 1 become grades 6, 5 and 4. Another value gives 0, and so
            // does a skin without item info.
            m_iLeadoperatorskingrade = kind == 10 ? 6 : kind == 2 ? 5 : kind == 1 ? 4 : 0;
        }
        m_strLeadoperatorspine = "Spine/Char/" + skin.PREFAB.value_or("");
        return;
    }
}

// Puts up the HUD of the battle type and collects the widgets that live in it, such as the option
// button, the hurt flash and the time gauge. It overwrites the HUD references without destroying
// what they held, so InitGameManager clears the previous HUD first.
void csGameManager::ModeHud(int32_t battletype, eng::GameObject* canvas) {
    if (!canvas) return;
    const eng::Vector3 at = canvas->transform()->position();
    // The abyss has a HUD of its own and returns here, so the autopilot setting and the widget
    // references below are not touched for it.
    if (battletype == 7) {
        const auto* tmpl = m_pfAybssIngameui.get();
        eng::GameObject* obj =
            tmpl ? eng::Instantiate(tmpl, canvas, at, eng::Quaternion::identity()) : nullptr;
        if (!obj) return;
        FitToCanvas(obj, canvas);
        obj->SetActive(true);
        m_AybssIngameui = obj->GetComponent<csAbyssUi>();
        return;
    }
    const eng::ObjectTemplate* tmpl = nullptr;
    if (battletype == 1 || battletype == 6)
        tmpl = m_pfSingleback.get();
    else if (battletype == 3)
        tmpl = m_pfMosungback.get();
    else if (battletype == 4)
        tmpl = m_pfPvpsoloback.get();
    // Moi war, three-on-three and debris war name no background of their own.
    if (!tmpl) return;
    eng::GameObject* back = eng::Instantiate(tmpl, canvas, at, eng::Quaternion::identity());
    if (!back) return;
    m_objSingleback = back;
    // Goes behind everything else on the canvas, while m_uiGameback is raised above it again
    // further down.
    back->SetAsFirstSibling();
    if (battletype == 3) InitMosunggameui(back, m_Decoyhero.get());
    // Gets true for type 3 and false for types 1, 4 and 6. A type without a background has
    // returned above and keeps its setting.
    ISAUTOPILOT(battletype == 3);
    FitToCanvas(back, canvas);
    back->SetActive(true);
    if (eng::GameObject* gameback = m_uiGameback.get()) gameback->SetAsLastSibling();
    eng::GameObject* ui = back->FindChild("ui");
    if (ui) {
        // Type 6 shares its template with type 1 but hides the ui group.
        ui->SetActive(battletype != 6);
        m_btnOption = ui->FindChild("OptionButton");
    }
    eng::GameObject* shock = back->FindChild("Redshock");
    // Becomes null when the template has no Redshock child, so a flash from an earlier HUD is not
    // kept.
    m_imgHurtflash = shock ? shock->GetComponent<eng::Image>() : nullptr;
    if (eng::GameObject* slider = back->FindChild("TimeSlider"))
        m_sldTimegauge[0] = slider->GetComponent<eng::Slider>();
    if (eng::GameObject* engine = back->FindChild("engine")) {
        m_aniEngine = engine->GetComponent<eng::Animation>();
        if (eng::Animation* a = m_aniEngine.get()) a->Stop();
    }
}

// Resets the HUD buttons in two depths. InitGameManager asks for the full one, which also redoes
// the skill icons and fills, and the abyss set-up for the light one, which leaves them alone.
// Button parts are found by child position, so the child order in the template matters.
void csGameManager::HudButtons(const csTeamloadout* team, bool full) {
    csHero* hero = m_lpHero.get();
    if (hero) {
        hero->m_lpDashicons = m_objDashicons;
        // A hero with 2 dashes shows icons 0 and 1 and hides the rest.
        for (size_t i = 0; i < m_objDashicons.size(); ++i)
            Show(m_objDashicons[i], static_cast<int32_t>(i) < hero->DASHCOUNT());
    }
    for (const auto& ref : m_btnSkill) {
        eng::GameObject* b = ref.get();
        eng::GameObject* cover = b ? b->GetChild(2) : nullptr;
        if (!cover) continue;
        cover->SetActive(false);
        if (full)
            if (eng::GameObject* inner = cover->GetChild(0)) inner->SetActive(false);
    }
    if (hero) CheckActiveskillButton(hero->ACTIVESKILLORDER(), hero->AP(), -1);
    if (full) {
        for (size_t i = 0; i < m_btnSkill.size(); ++i) {
            eng::GameObject* b = m_btnSkill[i].get();
            if (!b) continue;
            if (eng::GameObject* on = b->FindChild("Active_On")) on->SetActive(false);
            if (eng::GameObject* c0 = b->GetChild(0); c0 && c0->GetChild(0))
                if (auto* img = c0->GetChild(0)->GetComponent<eng::Image>()) img->SetFillAmount(0.f);
            if (eng::GameObject* c1 = b->GetChild(1); c1 && c1->GetChild(0))
                if (auto* img = c1->GetChild(0)->GetComponent<eng::Image>()) {
                    // Button i belongs to operator slot i, so there must not be more buttons than
                    // slots. Operator 12 loads icon-item-char-012, and without a team the index is
                    // 0 and the name ends in 000.
                    const int32_t op = team ? team->m_Operators[i].m_iOperatorindex : 0;
                    img->SetSprite(eng::Resources::Load<eng::Sprite>(
                        eng::Format("Images/UI/GameItem/icon-item-char-{0:D3}", op)));
                    img->SetColor({1.f, 1.f, 1.f, 1.f});
                }
        }
    }
    if (eng::GameObject* dash = m_btnDash.get()) {
        if (eng::GameObject* c1 = dash->GetChild(1))
            if (auto* t = c1->GetComponent<eng::Text>()) t->SetText("");
        if (eng::GameObject* c2 = dash->GetChild(2)) c2->SetActive(true);
    }
}

// The order of the numbered steps matters. The mode HUD comes before the gauge and the flash that
// it supplies, and the resumed values come after the button reset, which would wipe their display.
// The hero can be null after step 18, so later steps test it.
void csGameManager::InitGameManager(bool /*unused*/, int32_t wave, int32_t missionmode,
                                    int32_t backgroundnumber, int32_t spaceshipindex, int32_t spaceshiplevel,
                                    const csOwnedoperators& operators, const csTeamloadout* team,
                                    bool heroflag, int32_t /*unused2*/, int32_t element, int32_t battletype,
                                    bool resume, const csUpgradegrid* grid, int32_t /*unused3*/) {
    BindScene();
    // 1. cool-downs
    m_fActiveremaincooltime.fill(0.f);
    m_fActivetotalcooltime.fill(0.f);
    // 2. warm-up of what the battle spawns
    if (const auto* box = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Item/Buffbox")) {
        // This box is not just warmed: its icon component also preloads the images for the
        // operators of this battle.
        if (eng::GameObject* o = eng::Instantiate(box, nullptr)) {
            if (auto* icon = o->GetComponent<csBuffIcon>()) icon->PreloadImages(operators);
            eng::Destroy(o);
        }
    }
    for (const char* path :
         {"Prefabs/Item/Buffbox_tag", "Prefabs/Item/Buffbox_change", "Prefabs/UI/Damage_Coin_L",
          "Prefabs/UI/Damage_Coin_S", "Prefabs/Char/Unit_Enemy_SD"})
        Warm(path);
    for (const auto* t : {m_pfHealerway.get(), m_pfBattlestart.get(), m_pfHealerspaceship.get(),
                          m_pfDamagecount.get(), m_pfArrow.get()})
        Warm(t);
    Warm("Prefabs/Missile/Missile_Striker_Summon");
    for (const auto& t : m_pfAPs) Warm(t.get());
    for (const auto* t : {m_pfHP.get(), m_pfWhitebox.get(), m_pfPinkbox.get()}) Warm(t);
    for (size_t i = 0; i < 4; ++i) Warm(m_pfGolds[i].get());  // the fifth piece is not warmed
    Warm("Prefabs/Missile/Fx_CrashAtk_Hit");
    // 3. what a previous battle left
    Show(m_objRageui, false);
    Show(m_objRageuiBg, false);
    // Has to happen before ModeHud, which stores the new HUD in these same two fields.
    if (eng::GameObject* old = m_objSingleback.get()) eng::Destroy(old);
    m_objSingleback = nullptr;
    if (csAbyssUi* old = m_AybssIngameui.get()) eng::Destroy(old->gameObject());
    m_AybssIngameui = nullptr;
    // 4.-6. the mode HUD
    ModeHud(battletype, SceneCanvas());
    if (eng::GameObject* back = m_uiGameback.get()) back->SetAsLastSibling();
    if (eng::Image* flash = m_imgHurtflash.get()) {
        // The colour is kept and only its alpha drops to 0, so the flash is there but not seen.
        eng::Color c = flash->color();
        c.a = 0.f;
        flash->SetColor(c);
    }
    // 7. the AP and time gauge
    m_iTotalap = 0;
    m_iTotalmonstercount = 0;
    if (eng::Slider* gauge = m_sldTimegauge[0].get()) {
        // The maximum is set before the value, because a slider holds its value within its range.
        // As m_iTotalap was just zeroed, the gauge starts full: 5 - 0 = 5 for type 6 and 10 - 0 =
        // 10 otherwise.
        gauge->SetMaxValue(battletype == 6 ? 5.f : 10.f);
        gauge->SetValue(gauge->maxValue() - static_cast<float>(m_iTotalap));
    }
    // 8. the obsolete AP label
    if (eng::Text* label = m_strTotalap.get())
        if (eng::GameObject* parent = label->gameObject()->parent()) eng::Destroy(parent);
    // 9. per-battle state
    m_bBosswave = false;
    m_bNoinputkey = false;
    m_iNoiselevel = m_iCurnoisestage = m_iNoisestage = 0;
    m_iMissionmode = missionmode;
    m_iElement = element;
    // Type 6 starts its game timing here at once, while the other types leave the flag as it is.
    if (battletype == 6) m_bGametiming = true;
    // 10. the lock-on mark
    if (const auto* mark = m_pfTargeton.get()) m_objTargeton = eng::Instantiate(mark, nullptr);
    // 11. the lead operator
    LeadOperator(false);
    // 12. the range sensor starts empty
    m_listInrange.clear();
    // 13. wave, gaming flag and camera
    m_iWave = wave;
    m_bGaming = true;
    m_fCamerasize = kCamerasize;
    if (battletype == 3) Show(m_objWaving, false);
    if (eng::Camera* cam = eng::Camera::main()) cam->SetOrthographicSize(m_fCamerasize);
    // 14. the stage background
    NewBackground("Prefabs/Background/newback_" + std::to_string(backgroundnumber), IngameRoot(), true);
    // 15. result screens of the last battle
    for (auto* ref : {&m_Bonuseffect, &m_objBattleclear, &m_objBattlefail, &m_objDecoyclear}) {
        if (eng::GameObject* o = ref->get()) eng::Destroy(o);
        *ref = nullptr;
    }
    // 16. the wave-info panel
    if (eng::Text* info = m_textWaveinfo.get())
        if (eng::GameObject* panel = info->gameObject()->parent()) panel->SetActive(true);
    // 17. the player's range sensor reaches as far as the first operator's weapon
    const ZGS_MYOPERATOR& first = team ? team->m_Operators[0] : operators[0];
    // A given team goes before the separate operator list. A weapon range of 10 gives a radius of
    // 9, which step 19 brings down to 6.3 for team 1 in types 4 and 5.
    float radius = WeaponRange(first.m_iOperatorindex, first.m_iAwaken) * 0.9f;
    // 18. the hero ship and its strikers. The old hero goes at the end of the frame: the battle
    // manager must not still hang under it then, even when no new hero comes.
    if (csHero* old = m_lpHero.get(); old && gameObject()->IsChildOf(old->gameObject())) Unparent();
    // Cleared for every battle, so a team kept for type 6 does not last into the next one.
    m_Tutorialloadout.reset();
    if (battletype == 6 && team) m_Tutorialloadout = *team;
    csHeroManager::InitGameManager(spaceshipindex, spaceshiplevel, operators, team, heroflag, resume, grid,
                                   false, 0, 0, false);
    csHero* hero = m_lpHero.get();
    if (!hero) BattleNotBuilt("the hero ship cannot be built");
    // 19.
    if ((battletype == 4 || battletype == 5) && hero && hero->TEAMNUMBER() == 1) radius *= 0.7f;
    // The circle sits on the battle manager itself. It is centred on the hero once step 21 has
    // hung the manager there.
    if (auto* circle = gameObject()->GetComponent<eng::CircleCollider2D>()) circle->SetRadius(radius);
    // 20. the PvP solo hero shows the player's nickname
    if (battletype == 4 && hero)
        if (csEnergyUI* bar = hero->ENERGYUI())
            if (eng::Text* name = bar->m_strPvpname.get()) {
                if (eng::GameObject* parent = name->gameObject()->parent()) parent->SetActive(true);
                const csUserManager* user = csUserManager::INSTANCE.get();
                name->SetText(user ? user->m_strNickname : std::string());
                if (auto* fit = name->gameObject()->GetComponent<eng::ContentSizeFitter>())
                    fit->SetLayoutHorizontal();
            }
    // 21. the guide line hangs under the hero, and the battle manager with it
    if (!m_lrGuideline) {
        // Made once and kept for later battles. Its points are in local space, so the line moves
        // with the manager and, through it, with the hero.
        m_lrGuideline = gameObject()->AddComponent<eng::LineRenderer>();
        eng::LineRenderer* line = m_lrGuideline.get();
        line->startColor = line->endColor = eng::Color{0.4f, 0.f, 0.f, 1.f};
        line->useWorldSpace = false;
        line->startWidth = line->endWidth = 0.05f;
    }
    if (hero) {
        // The local transform is set to neutral after the change of parent, so the manager sits
        // exactly on the hero with no offset, scale or turn of its own.
        gameObject()->SetParent(hero->gameObject(), false);
        eng::Transform* t = transform();
        t->SetLocalPosition({0.f, 0.f, 0.f});
        t->SetLocalScale({1.f, 1.f, 1.f});
        t->SetLocalRotation(eng::Quaternion::identity());
    }
    // 22.-23.
    ClearBossgauges();
    RefreshGamemode(false);
    // 24.-26. the HUD buttons
    HudButtons(team, true);
    // 27.
    DestroyChildren(m_EnemyManager.get());
    DestroyChildren(m_WormManager.get());
    // 28. a resumed mission takes its cool-downs, HP and AP back
    if (resume) {
        // Must follow the zero fill of step 1 and the full HudButtons call, which would wipe the
        // values and their display. A slot with nothing saved reads 0 and shows no cool-down.
        for (int32_t i = 0; i < 4; ++i) {
            const auto slot = static_cast<size_t>(i);
            m_fActiveremaincooltime[slot] =
                eng::PlayerPrefs::GetFloat(csResumeSnapshot::Key("ACTIVE.REMAINCOOLTIME", i), 0.f);
            m_fActivetotalcooltime[slot] =
                eng::PlayerPrefs::GetFloat(csResumeSnapshot::Key("ACTIVE.TOTALCOOLTIME", i), 0.f);
            if (m_fActiveremaincooltime[slot] > 0.f) ShowActivebuttonCooltime(i);
        }
        if (hero) {
            hero->SetHP(eng::PlayerPrefs::GetDouble(csResumeSnapshot::Key("GAMING.HP"), 0.0));
            hero->SetAP(eng::PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.AP"), 0));
        }
    }
    // 29.-31.
    if (csBackground* back = m_objBackground.get()) back->Generalstage();
    PlayMusic("Sound/VUZA_BGM_IN");
    m_bFixedpad = eng::PlayerPrefs::GetBool("ISDPADPOS", false);
    m_fAutopilotcameraoffset = 0;
    // 32. the set-up wait of zero seconds has no effect.
}

// References are tested before use, so a battle that was only partly built can be torn down as
// well.
void csGameManager::DestroyGame() {
    // The saved buff count is zeroed too, so the resume data counts no buffs from the battle that
    // ends here.
    eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.BUFFCOUNT"), 0);
    m_fActiveremaincooltime.fill(0.f);
    m_fActivetotalcooltime.fill(0.f);
    DestroyChildren(m_MissileManager.get());
    DestroyChildren(m_WormManager.get());
    DestroyChildren(m_EffectManager.get());
    DestroyChildren(m_EnemyManager.get());
    DestroyChildren(m_ItemManager.get());
    DestroyChildren(m_FontManager.get());
    if (eng::GameObject* mark = m_objTargeton.get()) eng::Destroy(mark);
    m_objTargeton = nullptr;
    m_bGametiming = m_bGaming = m_bWaving = false;
    if (eng::GameObject* banner = m_objBattlestart.get()) eng::Destroy(banner);
    m_objBattlestart = nullptr;
    DestroyMonsters(false, false, true);
    // The map is cleared after the loop rather than entry by entry, since erasing inside a
    // range-based loop would invalidate its iterator.
    for (auto& [id, entry] : m_hashUnitarrows) {
        if (eng::GameObject* o = entry.target.get()) eng::Destroy(o);
        if (eng::GameObject* o = entry.arrow.get()) eng::Destroy(o);
    }
    m_hashUnitarrows.clear();
    // Out from under the hero before the hero goes.
    Unparent();
    DestroyChildren(m_SpaceshipManager.get());
    DropWarpway();
    FinishHealer(0, nullptr);
    // The object is destroyed while m_lpHero still leads to it, and only then is the reference
    // dropped.
    if (csHero* hero = m_lpHero.get()) eng::Destroy(hero->gameObject());
    HERO(nullptr);
    DestroyChildren(m_HPManager.get());
    if (eng::GameObject* back = m_objSingleback.get()) eng::Destroy(back);
    m_objSingleback = nullptr;
    if (csAbyssUi* hud = m_AybssIngameui.get()) eng::Destroy(hud->gameObject());
    m_AybssIngameui = nullptr;
    if (eng::GameObject* back = m_uiGameback.get()) {
        back->SetAsLastSibling();
        back->SetActive(true);
    }
    DestroyBossDamageCut();
    // Parked objects have no parent, so the DestroyChildren calls above do not reach them. These
    // lists are the way to find and destroy them.
    for (auto& [index, list] : m_hashRecycle) {
        for (const auto& ref : list)
            if (eng::GameObject* o = ref.get()) eng::Destroy(o);
        list.clear();
    }
    m_hashRecycle.clear();
    for (auto& [name, ref] : m_hashMissilecollect)
        if (eng::GameObject* o = ref.get()) eng::Destroy(o);
    m_hashMissilecollect.clear();
}

// Waits and then parks the worm through the overload below. The values go in as parameters because
// a coroutine copies those into its frame, while captures would die with the temporary lambda. The
// reference is looked up after the wait, as the worm may be gone by then.
void csGameManager::GabageCollect(int32_t monsterindex, csWorm* worm, float delay) {
    StartCoroutine([](csGameManager* self, int32_t index, eng::Ref<csWorm> ref, float wait) -> eng::Task {
        co_await eng::WaitSeconds(wait);
        if (csWorm* w = ref.get()) self->GabageCollect(index, w);
    }(this, monsterindex, eng::Ref<csWorm>(worm), delay));
}

// Takes the worm component off and keeps the object that carried it. The object is fetched first,
// and the cast to Component makes clear which of the two is destroyed.
void csGameManager::GabageCollect(int32_t monsterindex, csWorm* worm) {
    if (!worm) return;
    eng::GameObject* obj = worm->gameObject();
    eng::Destroy(static_cast<eng::Component*>(worm));
    GabageCollect(monsterindex, obj);
}

// Files the object under its monster index. It is not deactivated: it leaves play by being moved
// far away, and being detached it survives the clearing of the enemy and worm parents. There is no
// check for duplicates, so an object should be parked once only.
void csGameManager::GabageCollect(int32_t monsterindex, eng::GameObject* obj) {
    if (!obj) return;
    m_hashRecycle[monsterindex].emplace_back(obj);
    obj->SetParent(nullptr, true);
    obj->transform()->SetPosition({1000000.f, 1000000.f, 0.f});
}

// Adds up the list lengths, so two lists of 3 and 2 give 5. An entry whose object has since been
// destroyed still counts.
size_t csGameManager::RecycleCount() const {
    size_t n = 0;
    for (const auto& [index, list] : m_hashRecycle) n += list.size();
    return n;
}
