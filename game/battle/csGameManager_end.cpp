// The end of a battle or a wave: result screens, banners, bonus-card pickers and boss cut-ins.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/battle/csBackground.h"
#include "game/battle/csBossmonster.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/results/csBattleresults.h"
#include "game/state/csResumeSnapshot.h"
#include "game/ui/csUIView.h"

namespace {
// A template assigned on the manager wins and the path is loaded only when the field is empty. The
// result can still be null, which PlaceOnCanvas and CoVictory check for.
eng::ObjectTemplate* TemplateOr(const eng::Ref<eng::ObjectTemplate>& field, std::string_view path) {
    if (eng::ObjectTemplate* tmpl = field.get()) return tmpl;
    return eng::Resources::Load<eng::ObjectTemplate>(std::string(path));
}

// Switches off the label's parent, not just the label, so whatever else sits under that parent
// disappears too. An empty reference or a label without a parent is left alone.
void HideWaveinfo(const eng::Ref<eng::Text>& label) {
    if (eng::Text* t = label.get())
        if (eng::Transform* parent = t->transform()->parent()) parent->gameObject()->SetActive(false);
}

// Adds to the stored running total and returns the new total, not the amount added; a missing key
// counts as 0. With 100 stored, adding 250 stores and returns 350. Each call adds again, so call
// it once per payout.
int32_t AddGold(int32_t gold) {
    const std::string key = csResumeSnapshot::Key("GAMING.GOLD");
    const int32_t total = eng::PlayerPrefs::GetInt(key, 0) + gold;
    eng::PlayerPrefs::SetInt(key, total);
    return total;
}
}  // namespace

// Returns null when the template, the canvas or the new object is missing, so callers must check
// before using the result. With resize set, the object takes the canvas's sizeDelta before it is
// activated.
eng::GameObject* csGameManager::PlaceOnCanvas(eng::ObjectTemplate* tmpl, bool resize) const {
    eng::GameObject* canvas = csUIView::SceneCanvas();
    if (!tmpl || !canvas) {
        eng::Debug::LogError("csGameManager: a result screen without its template or the scene canvas");
        return nullptr;
    }
    eng::GameObject* obj = eng::Instantiate(tmpl, canvas, canvas->transform()->position());
    if (!obj) return nullptr;
    if (resize)
        if (eng::RectTransform* rt = obj->rectTransform())
            if (const eng::RectTransform* crt = canvas->rectTransform()) rt->SetSizeDelta(crt->sizeDelta());
    obj->SetActive(true);
    return obj;
}

float csGameManager::BattleDuration() const { return eng::Time::time - m_fBattlestarttime; }

// The gold is stored before the screen is placed, so the payout stands even if no screen can open.
// Setting m_objBattleclear also ends the CoBossCrash loop. Without a csBattleclear component the
// bare screen is returned; otherwise the result is whatever StartCompleteAni returns.
eng::GameObject* csGameManager::ShowMissionResult(csWaveManager* mode, int32_t a, int32_t b, int32_t gold) {
    HideWaveinfo(m_textWaveinfo);
    ClearGuideline();
    if (eng::GameObject* mask = m_objRedmask.get())
        mask->transform()->SetLocalScale({100000.f, 100000.f, 1.f});
    const int32_t total = AddGold(gold);
    m_bGaming = false;
    if (csBackground* back = m_objBackground.get()) eng::Destroy(back->gameObject());
    eng::GameObject* screen = PlaceOnCanvas(TemplateOr(m_pfBattleClear, kBattleclearTemplate));
    if (!screen) return nullptr;
    m_objBattleclear = screen;
    auto* clear = screen->GetComponent<csBattleclear>();
    if (!clear) return screen;
    // The last argument is the cumulative total from AddGold, not this call's gold.
    return clear->StartCompleteAni(mode, a, b, m_iMissionindex, BattleDuration(), m_iKillcount,
                                   m_iSpecialkillcount, m_lBattlescore, 0.f, total);
}

// Runs the plain overload first, passing firstclear as 1 or 0 and battletype as the second number,
// then hands the whole result to ShowMission. The gold is therefore added once, inside that
// overload.
eng::GameObject* csGameManager::ShowMissionResult(csWaveManager* mode, const csMissionresult& result) {
    eng::GameObject* screen =
        ShowMissionResult(mode, result.firstclear ? 1 : 0, result.battletype, result.gold);
    if (auto* clear = screen ? screen->GetComponent<csBattleclear>() : nullptr) clear->ShowMission(result);
    return screen;
}

// Unlike ShowMissionResult, this neither stores the gold nor destroys the background: the amount
// goes straight to the screen. There is no wave manager to pass, so the mode is null.
eng::GameObject* csGameManager::ShowDebriwarResult(int32_t gold, bool recorded) {
    HideWaveinfo(m_textWaveinfo);
    ClearGuideline();
    m_bGaming = false;
    eng::GameObject* screen = PlaceOnCanvas(TemplateOr(m_pfBattleClear, kBattleclearTemplate));
    if (!screen) return nullptr;
    m_objBattleclear = screen;
    if (auto* clear = screen->GetComponent<csBattleclear>()) {
        clear->StartCompleteAni(nullptr, 0, BATTLETYPE(), m_iMissionindex, BattleDuration(), m_iKillcount,
                                m_iSpecialkillcount, m_lBattlescore, 0.f, gold);
        clear->ShowDebriwar(recorded);
    }
    return screen;
}

// The score is added to the battle's total before the screen opens. m_bGaming is not changed here,
// in contrast to ShowMissionResult. A failed placement stores null in m_objBattleclear, and the
// score and gold still count.
void csGameManager::ShowBattleClear(int32_t score, int32_t gold) {
    m_lBattlescore += score;
    AddGold(gold);
    if (csBackground* back = m_objBackground.get()) eng::Destroy(back->gameObject());
    eng::GameObject* screen = PlaceOnCanvas(TemplateOr(m_pfBattleClear, kBattleclearTemplate));
    m_objBattleclear = screen;
    if (auto* clear = screen ? screen->GetComponent<csBattleclear>() : nullptr) clear->StartClearAni();
}

// Shares the template and m_objBattleclear with ShowBattleClear but adds no gold, keeps the
// background and starts the boss animation instead.
void csGameManager::ShowBossClear(int32_t score) {
    m_lBattlescore += score;
    eng::GameObject* screen = PlaceOnCanvas(TemplateOr(m_pfBattleClear, kBattleclearTemplate));
    m_objBattleclear = screen;
    if (auto* clear = screen ? screen->GetComponent<csBattleclear>() : nullptr) clear->StartBossAni();
}

// The two numbers change places on the way to StartCompleteAni: b goes first, then a. Swapping
// them would still compile, since both are int32_t.
eng::GameObject* csGameManager::ShowPvpsoloResult(csWaveManager* pvp, int32_t a, int32_t b) {
    ClearGuideline();
    HideWaveinfo(m_textWaveinfo);
    eng::GameObject* screen = PlaceOnCanvas(TemplateOr(m_pfInvasionClear, kInvasionclearTemplate));
    m_objInvasionclear = screen;
    if (auto* result = screen ? screen->GetComponent<csInvasionclear>() : nullptr)
        result->StartCompleteAni(pvp, BattleDuration(), m_iKillcount, m_iSpecialkillcount, b, a);
    return screen;
}

// Returns the csDecoyclear component rather than the screen object, and null if either is missing.
// m_objDecoyclear is the second reference that CoBossCrash watches to stop its zoom.
csDecoyclear* csGameManager::ShowDecoyResult(int32_t a, int32_t b, const csRewardtable& drops,
                                             const csRewardtable& waves, const csRewardtable& bosses,
                                             const csRewardtable& survivals, int32_t c, int32_t d) {
    ClearGuideline();
    HideWaveinfo(m_textWaveinfo);
    eng::GameObject* screen = PlaceOnCanvas(TemplateOr(m_pfDecoyClear, kDecoyclearTemplate));
    m_objDecoyclear = screen;
    auto* result = screen ? screen->GetComponent<csDecoyclear>() : nullptr;
    // b is passed ahead of a here, and the four reward tables go in the order drops, waves,
    // bosses, survivals. They share one type, so the compiler cannot catch a mix-up.
    if (result)
        result->StartCompleteAni(m_iMissionindex, BattleDuration(), m_iKillcount, m_iSpecialkillcount,
                                 m_lBattlescore, 0.f, b, a, c, drops, waves, bosses, survivals, d);
    return result;
}

void csGameManager::ShowVictory(int32_t stars) {
    ClearGuideline();
    StartCoroutine(CoVictory(stars), "CoVictory");
}

// The banner is parented to SINGLEBACK but takes its position and size from the scene canvas, so
// both must exist. If either they or the template are missing, the coroutine ends without showing
// anything.
eng::Task csGameManager::CoVictory(int32_t stars) {
    eng::GameObject* back = SINGLEBACK();
    eng::GameObject* canvas = csUIView::SceneCanvas();
    eng::ObjectTemplate* tmpl = TemplateOr(m_pfVictory, kVictoryTemplate);
    if (!back || !canvas || !tmpl) co_return;
    eng::Ref<eng::GameObject> banner = eng::Instantiate(tmpl, back, canvas->transform()->position());
    if (!banner) co_return;
    if (eng::RectTransform* rt = banner->rectTransform())
        if (const eng::RectTransform* crt = canvas->rectTransform()) rt->SetSizeDelta(crt->sizeDelta());
    banner->SetActive(true);
    if (auto* victory = banner->GetComponent<csVictory>()) victory->InitVictory(stars);
    co_await eng::WaitSeconds(4.f);
    // The reference is read again after the wait, because the banner may have been removed during
    // those four seconds.
    if (eng::GameObject* obj = banner.get()) eng::Destroy(obj);
}

// The noise stage only ever rises here: after stage 3, a cut with stage 1 leaves it at 3. The
// buttons are hidden before the cut is placed and are not shown again by this method or by the
// timed removal.
csDamageCut* csGameManager::ShowBossDamageCut(int32_t a, bool hidebuttons, int32_t stage,
                                              const std::string& text) {
    m_iNoisestage = std::max(m_iNoisestage, stage);
    if (hidebuttons)
        if (eng::GameObject* buttons = m_objButtonparent.get()) buttons->SetActive(false);
    eng::GameObject* cut = PlaceOnCanvas(TemplateOr(m_pfDamagecut, kDamagecutTemplate));
    if (!cut) return nullptr;
    // A cut that leaves the buttons visible is always removed by timer. One that hides them is
    // removed by timer only under autopilot outside PvP; otherwise it stays until something else
    // removes it.
    if (!hidebuttons || (ISAUTOPILOT() && !ISPVPGAME())) StartCoroutine(CoDestroyDamagecut(cut));
    auto* damagecut = cut->GetComponent<csDamageCut>();
    return damagecut ? damagecut->StartDamagecut(a, stage, text) : nullptr;
}

// The reference is taken by value, so the coroutine frame holds its own copy across the wait. A
// reference parameter could outlive the caller's variable.
eng::Task csGameManager::CoDestroyDamagecut(eng::Ref<eng::GameObject> cut) {
    co_await eng::WaitSeconds(3.f);
    if (eng::GameObject* obj = cut.get()) eng::Destroy(obj);
}

// Each of the two pieces is placed only if its template is assigned. The front one goes to the
// given point, the back one to the main camera's x and y with z at 0. Both have no parent, and
// DestroyBossDamageCut finds them through m_objBossdamagecut.
void csGameManager::ShowBackDamageCut(eng::Vector3 point) {
    if (eng::ObjectTemplate* front = m_pfBossdamagecut[0].get())
        m_objBossdamagecut[0] = eng::Instantiate(front, nullptr, point);
    if (eng::ObjectTemplate* back = m_pfBossdamagecut[1].get()) {
        const eng::Camera* cam = eng::Camera::main();
        const eng::Vector3 c = cam ? cam->transform()->position() : eng::Vector3{};
        m_objBossdamagecut[1] = eng::Instantiate(back, nullptr, {c.x, c.y, 0.f});
    }
}

void csGameManager::DestroyBossDamageCut() {
    for (const eng::Ref<eng::GameObject>& cut : m_objBossdamagecut)
        if (eng::GameObject* obj = cut.get()) eng::Destroy(obj);
}

void csGameManager::ShowBossCrash() { StartCoroutine(CoBossCrash(), "CoBossCrash"); }

// Bossdead is called once, before any check, so it happens even if the loop ends on its first
// pass. A last boss that is not a csBossmonster skips that call, but the camera still follows it.
eng::Task csGameManager::CoBossCrash() {
    if (auto* boss = dynamic_cast<csBossmonster*>(m_lpLastboss.get())) boss->Bossdead();
    // The wave report keeps its flag up until its popups are closed, long after the result screen
    // opened: the zoom ends with the result screen, and it only leans in: it never closes in past
    // three quarters of the view it started from, so the battle around the hero still shows.
    const eng::Camera* start = eng::Camera::main();
    const float floor = start ? start->orthographicSize() * kBossCrashNearest : 0.f;
    // The clock comes back to the battle's own pace, double speed included.
    const float pace = PLAYSPEED();
    for (;;) {
        csWaveManager* mode = MODEMANAGER();
        const int32_t type = BATTLETYPE();
        // Only battle types 1 and 3 keep the loop going, and only while the report flag is up. The
        // mode is fetched again every frame, so a mode that has gone ends the loop.
        if (!(mode && mode->ISWAVECOMPLETEDISPLAY() && (type == 1 || type == 3))) co_return;
        if (m_objBattleclear || m_objDecoyclear) co_return;
        const float dt = eng::Time::deltaTime;
        if (eng::Camera* cam = eng::Camera::main()) {
            if (csCharacter* boss = m_lpLastboss.get()) {
                const eng::Vector3 b = boss->transform()->position();
                const eng::Vector3 c = cam->transform()->position();
                // The camera moves when either axis is more than 1 unit off, and then corrects
                // both axes, keeping its own z. Each frame covers 2 * dt of the gap: 4 units off
                // with dt 0.02 moves it 0.16.
                if (std::fabs(b.x - c.x) > 1.f || std::fabs(b.y - c.y) > 1.f)
                    cam->transform()->SetPosition(c + eng::Vector3{b.x - c.x, b.y - c.y, 0.f} * (2.f * dt));
            }
            // From size 10 with dt 0.02, one frame gives 10 * 0.978 = 9.78. A dt above about 0.91
            // would make the factor negative; the floor then keeps the size positive.
            cam->SetOrthographicSize(std::max(floor, cam->orthographicSize() * (1.f - 1.1f * dt)));
        }
        // Time speeds up by dt per frame until it reaches pace: 0.2 with dt 0.02 becomes 0.22. A
        // scale already above pace drops to it at once.
        eng::Time::timeScale = std::min(eng::Time::timeScale + dt, pace);
        co_await eng::NextFrame();
    }
}

// The screen is kept in m_Bonuseffect because SelectCard later looks for the picker there.
eng::GameObject* csGameManager::ShowBonuseffect(const std::vector<int32_t>& a, const std::vector<int32_t>& b,
                                                const std::vector<int32_t>& c, const std::vector<bool>& d) {
    eng::GameObject* screen = PlaceOnCanvas(TemplateOr(m_pfBonuseffect, kBonuseffectTemplate));
    m_Bonuseffect = screen;
    if (auto* picker = screen ? screen->GetComponent<csBonusEffect>() : nullptr)
        picker->InitBonuseffect(a, b, c, d, m_iMissionindex, m_iWave, m_iTotalap);
    return screen;
}

// This picker is not stored in m_Bonuseffect, so SelectCard does not reach it. Without a hero the
// operator index passed is 0.
eng::GameObject* csGameManager::ShowBonuseffect2(int32_t kind, int32_t value,
                                                 const std::vector<int32_t>& list) {
    eng::GameObject* screen = PlaceOnCanvas(TemplateOr(m_pfBonuseffect2, kBonuseffect2Template));
    const csHero* hero = m_lpHero.get();
    if (auto* picker = screen ? screen->GetComponent<csBonusEffect2>() : nullptr)
        picker->InitBonuseffect(kind, hero ? hero->SDOPERATORINDEX() : 0, value, list);
    return screen;
}

// The mode handles the card first; m_iTotalap is read afterwards, so the open picker is given the
// value that stands once the mode is done. Either half is skipped if its object is missing.
void csGameManager::SelectCard(const jsBuffData& card, int32_t /*index*/, int32_t grade, int32_t price,
                               bool flag) {
    if (csWaveManager* mode = MODEMANAGER()) mode->SelectCard(card, grade, price, flag);
    if (eng::GameObject* screen = m_Bonuseffect.get())
        if (auto* picker = screen->GetComponent<csBonusEffect>()) picker->SelectedOthercard(m_iTotalap);
}
