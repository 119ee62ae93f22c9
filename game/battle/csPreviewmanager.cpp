/*
 * Runs the preview stage: it hands a loadout to InitGameManager, then StartPreview brings up the
 * ship and places a dummy enemy for it to aim at. The ways of starting a team differ only in where
 * loadout, height and striker flag come from, and they end in StartPreview, which must follow
 * InitGameManager. Pausing destroys the ship but keeps the height, so a later restart flies at the
 * same place.
 */
#include "game/battle/csPreviewmanager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csMonster.h"
#include "game/data/csJsondatas.h"
#include "game/state/csUserManager.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csResourcename.h"
#include "game/ui/csSoundManager.h"

void csPreviewmanager::Awake() {
    csHeroManager::Awake();
    // The screens' handle (it becomes INSTANCE when the stage starts).
    csPreview* preview = GetComponent<csPreview>();
    if (preview == nullptr) preview = gameObject()->AddComponent<csPreview>();
    preview->SetStage(this, this);
    m_Preview = preview;
}

// A shorter canvas moves the strip up while its height stays 0.3: 4693 gives y 0.58, 3556 gives
// about 0.651.
eng::Rect csPreviewmanager::Viewport(float canvasheight) {
    return {0.f, 0.58f + (4693.f - canvasheight) * 6.254887e-5f, 1.f, 0.3f};
}

void csPreviewmanager::Start() {
    if (!m_MissileManager) m_MissileManager = eng::GameObject::Find("MissileManager");
    if (eng::Camera* camera = m_Subcamera.get()) {
        const eng::GameObject* scene = csNavigator::SCENE();
        const eng::GameObject* canvas = scene != nullptr ? scene->FindChild("Canvas") : nullptr;
        const float height =
            canvas != nullptr && canvas->rectTransform() ? canvas->rectTransform()->rect().height : 0.f;
        camera->SetRect(Viewport(height));
    }
    csHeroManager::Start();
}

void csPreviewmanager::OnDisable() {
    PausePreview();
    csHeroManager::OnDisable();
}

// INSTANCE may already point at a stage started later, so it is cleared only when it is this one.
void csPreviewmanager::OnDestroy() {
    if (INSTANCE.get() == this) INSTANCE = nullptr;
    csHeroManager::OnDestroy();
}

void csPreviewmanager::ClearMissiles() {
    eng::GameObject* holder = m_MissileManager.get();
    if (holder == nullptr) return;
    // The rising index needs the children to stay in the list until the loop ends; if they left at
    // once, every second one would be skipped.
    for (int i = 0; i < holder->childCount(); ++i) eng::Destroy(holder->GetChild(i));
}

void csPreviewmanager::RemoveEnemy() {
    if (csMonster* enemy = m_Previewenemy.get()) eng::Destroy(enemy->gameObject());
    m_Previewenemy = nullptr;
}

// Taking over both INSTANCE handles comes first, so the screens reach the stage started last even
// when no ship or enemy comes of it.
void csPreviewmanager::StartPreview(float height) {
    INSTANCE = this;
    if (csPreview* preview = m_Preview.get()) csPreview::INSTANCE = preview;
    m_fPreviewheight = height;
    csHeroManager::StartPreview(height);
    RemoveEnemy();
    csHero* hero = m_lpHero.get();
    const bool sideways = hero != nullptr && hero->ISCHARACTERTYPE();
    // A character-type ship is mirrored and turned to face along x, so its enemy is placed on the
    // x axis below; other ships, or none, get it on the y axis.
    if (sideways) {
        if (eng::Transform* model = hero->SPINE()) model->SetLocalScale({-1.f, 1.f, 1.f});
        hero->Rotate(-90.f);
    }
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // Row 1 is the dummy enemy. Without tables the iterator is a default one, and the db test in
    // front of each use keeps it from being compared.
    const auto row = db != nullptr ? db->m_hashMonsters.find(1) : decltype(db->m_hashMonsters.end()){};
    std::optional<std::string> path;
    // The table's name goes through the resource index: no "..", no absolute path, no "\" or NUL.
    if (db != nullptr && row != db->m_hashMonsters.end() && row->second && row->second->PREFAB)
        path = csResourceunder("Prefabs/Char/", *row->second->PREFAB);
    const eng::ObjectTemplate* tmpl = path ? eng::Resources::Load<eng::ObjectTemplate>(*path) : nullptr;
    // The old enemy is gone by now, so a refused or unknown name leaves the ship flying without a
    // target.
    if (tmpl == nullptr) {
        eng::Debug::LogError("csPreviewmanager: no dummy enemy template");
        return;
    }
    eng::GameObject* obj = eng::Instantiate(tmpl, gameObject());
    if (obj == nullptr) return;
    obj->transform()->SetLocalPosition(sideways ? eng::Vector3{kEnemyDistance, 0.f, 0.f}
                                                : eng::Vector3{0.f, kEnemyDistance, 0.f});
    csMonster* enemy = obj->GetComponent<csMonster>();
    // A template without its own csMonster gets one here, so that the ship can target it.
    if (enemy == nullptr) enemy = obj->AddComponent<csMonster>();
    m_Previewenemy = enemy;
    if (hero != nullptr) hero->TARGETMONSTER(enemy);
}

csCharacter* csPreviewmanager::GetEnemy() { return m_Previewenemy.get(); }

// Leaves the ship object alone; PausePreview destroys that before coming here.
bool csPreviewmanager::StopPreview() {
    RemoveEnemy();
    if (csSoundManager* sound = csSoundManager::INSTANCE.get()) sound->StopAllSound();
    ClearMissiles();
    return csHeroManager::StopPreview();
}

bool csPreviewmanager::PausePreview() {
    csHero* hero = m_lpHero.get();
    // The test comes before any clearing, so the enemy of a team without a ship stays on the
    // stage.
    if (hero == nullptr) return false;
    ClearMissiles();
    RemoveEnemy();
    eng::Destroy(hero->gameObject());
    return StopPreview();
}

void csPreviewmanager::RestartPreview() { StartTeam(m_fPreviewheight, false); }

// Does nothing without the user state, and the stage then keeps what it shows.
void csPreviewmanager::StartTeam(float height, bool strikerteam) {
    csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    const csTeamloadout team = um->MYTEAM();
    InitGameManager(team.m_Spaceship.m_iSpaceshipindex, team.m_Spaceship.m_iLevel, team.m_Operators, &team,
                    true, false, nullptr, strikerteam, 0, 0, false);
    StartPreview(height);
}

void csPreviewmanager::StartStage(float height, bool strikerteam) { StartTeam(height, strikerteam); }

void csPreviewmanager::StartTeamStage(const csTeamloadout& team, float height) {
    InitGameManager(team.m_Spaceship.m_iSpaceshipindex, team.m_Spaceship.m_iLevel, team.m_Operators, &team,
                    true, false, nullptr, false, 0, 0, false);
    StartPreview(height);
}

// Ship, level and operators come from the arguments, not from `team`, and the height from the last
// start. Without the user state the striker flag is false.
void csPreviewmanager::RestartPreview(int32_t spaceshipindex, int32_t level,
                                      const csOwnedoperators& operators, const csTeamloadout& team) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    const bool striker = um != nullptr && um->m_iMyteamindex > 0;
    InitGameManager(spaceshipindex, level, operators, &team, true, false, nullptr, striker, 0, 0, false);
    StartPreview(m_fPreviewheight);
}

// An empty result means no ship or no weapon data, which a caller can tell from a real value of 0.
std::optional<float> csPreviewmanager::HeroShortarmor() const {
    const csHero* hero = m_lpHero.get();
    const jsWeapondata* weapon = hero != nullptr ? hero->WEAPONDATA() : nullptr;
    return weapon != nullptr ? std::optional<float>(weapon->SHORTARMOR) : std::nullopt;
}
