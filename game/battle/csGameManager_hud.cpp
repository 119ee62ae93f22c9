// The battle HUD buttons: active skills with their cool-downs, strikers, double speed and the chat badge.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csIngameSetting.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/results/csBattleresults.h"
#include "game/battle/results/csSingleui.h"
#include "game/protocol/chsProtocol.h"
#include "game/state/csIngameSettingState.h"
#include "game/state/csPrefkeys.h"
#include "game/state/csUserManager.h"
#include "game/ui/csAutomodeclock.h"

namespace {
// Dims a skill's icon while its cool-down runs; kReady puts the icon's own colours back.
constexpr eng::Color kCooling{0.5f, 0.5f, 0.5f, 1.f};
constexpr eng::Color kReady{1.f, 1.f, 1.f, 1.f};

// A null parent gives null, so nested calls such as Child(Child(button, 1), 0) need a single check
// at the end.
eng::GameObject* Child(eng::GameObject* obj, int i) { return obj ? obj->GetChild(i) : nullptr; }

// One key for each user: user 5 gives "5_ISSPEEDUP". With no user manager the index falls back to
// 0.
std::string SpeedupKey() {
    const csUserManager* user = csUserManager::INSTANCE.get();
    return csPrefkeys::PerUser(user ? user->m_iUserindex : 0, csPrefkeys::ISSPEEDUP);
}

eng::Image* ImageAt(eng::GameObject* obj) { return obj ? obj->GetComponent<eng::Image>() : nullptr; }

eng::Text* TextAt(eng::GameObject* obj) { return obj ? obj->GetComponent<eng::Text>() : nullptr; }

// Child 1 / child 0 of a skill button: its icon.
eng::Image* SkillIcon(eng::GameObject* button) { return ImageAt(Child(Child(button, 1), 0)); }

void Tint(eng::GameObject* button, eng::Color c) {
    if (eng::Image* icon = SkillIcon(button)) icon->SetColor(c);
}

// A missing object or a missing child is passed over silently, so a button without the named child
// still works.
void ShowChild(eng::GameObject* obj, std::string_view name, bool on) {
    if (eng::GameObject* child = obj ? obj->FindChild(name) : nullptr) child->SetActive(on);
}

std::string OneDecimal(float seconds) { return eng::Format("{0:N1}", seconds); }
}  // namespace

// Lays the row out afresh: first every button is hidden, then the ones named in the order are
// shown again with their stars and cover. The second and third parameters are ignored, so callers
// may pass 0.
void csGameManager::CheckActiveskillButton(
    const std::map<int32_t, std::shared_ptr<const jsOperatorskill>>& order, int32_t /*ap*/,
    int32_t /*slot*/) {
    for (const eng::Ref<eng::GameObject>& b : m_btnSkill)
        if (eng::GameObject* button = b.get()) button->SetActive(false);
    csWaveManager* mode = MODEMANAGER();
    for (const auto& [slot, skill] : order) {
        // Keeps the index inside the four skill slots, whatever keys the map brings.
        if (slot < 0 || slot >= 4) continue;
        eng::GameObject* button = m_btnSkill[static_cast<size_t>(slot)].get();
        if (!button) continue;
        button->SetActive(true);
        // The map runs in ascending slot order, so moving each shown button to the end leaves the
        // shown ones in slot order after the hidden ones.
        button->transform()->SetAsLastSibling();
        // Without a mode no star is lit. A count of 2 lights stars 0 and 1 and switches 2 and 3
        // off.
        const int32_t stars = mode ? mode->ACTIVEBUFFSTAR(slot) : 0;
        eng::GameObject* starparent = Child(Child(button, 1), 1);
        for (int i = 0; i < 4; ++i)
            if (eng::GameObject* star = Child(starparent, i)) star->SetActive(i < stars);
        // Only a hidden cover is decided here, by the time left: 2 s left brings it up, 0 leaves
        // it down. A cover already up is left to CoCheckActiveButton, which takes it down when the
        // time runs out.
        eng::GameObject* cover = Child(button, 2);
        if (cover && !cover->activeSelf())
            cover->SetActive(m_fActiveremaincooltime[static_cast<size_t>(slot)] > 0.f);
    }
}

// Raises the cover over a button. The buttons are those of INSTANCE, and without one nothing
// happens.
void csGameManager::ShowActivebuttonCooltime(int32_t slot) {
    const csGameManager* gm = INSTANCE.get();
    if (!gm || slot < 0 || slot >= 4) return;
    eng::GameObject* cover = Child(gm->m_btnSkill[static_cast<size_t>(slot)].get(), 2);
    if (!cover) return;
    cover->SetActive(true);
    // The label is more than text: CoCheckActiveButton counts the time down only while it is
    // active, so a hidden label would freeze the cool-down.
    if (eng::GameObject* label = Child(cover, 1)) label->SetActive(true);
}

// Starts the cool-down of a slot and shows how much of the skill's AP cost the hero can pay. The
// counting itself is done by CoCheckActiveButton, which must be running for the slot.
void csGameManager::SetActiveskilbutton(int32_t slot, const jsOperatorskill& skill) {
    if (slot < 0 || slot >= 4) return;
    const auto s = static_cast<size_t>(slot);
    ShowActivebuttonCooltime(slot);
    // The longer time wins: 3 s left and a COOLTIME of 8 give 8, while 12 s left stay 12.
    m_fActiveremaincooltime[s] = std::max(m_fActiveremaincooltime[s], static_cast<float>(skill.COOLTIME));
    // The total is taken from the merged time, not from COOLTIME, so the cover's fill starts at
    // exactly 1 and never exceeds it.
    m_fActivetotalcooltime[s] = m_fActiveremaincooltime[s];
    Tint(m_btnSkill[s].get(), kCooling);
    const csGameManager* gm = INSTANCE.get();
    const csHero* hero = m_lpHero.get();
    // The cool-down is already set at this point; only the AP fill below needs the hero.
    if (!gm || !hero) return;
    if (eng::Image* fill = ImageAt(Child(Child(gm->m_btnSkill[s].get(), 0), 0))) {
        // A skill that costs no AP is always paid for.
        const float ratio =
            skill.AP > 0 ? static_cast<float>(hero->AP()) / static_cast<float>(skill.AP) : 1.f;
        // 5 AP against a cost of 10 fills half; 30 AP against 10 would give 3 and is capped at 1.
        fill->SetFillAmount(std::min(ratio, 1.f));
    }
}

// A click starts a cool-down only when the hero hands back a skill for the slot; a null answer
// leaves the button as it was. Battle type 3 ignores these clicks.
void csGameManager::OnClickedActvieskill(int32_t slot) {
    if (!ISGAMING() || BATTLETYPE() == 3) return;
    eng::Debug::Log("OnClickedActvieskill {}", slot);
    csHero* hero = m_lpHero.get();
    const jsOperatorskill* skill = hero ? hero->ActiveSkill(false, slot) : nullptr;
    if (!skill || slot < 0 || slot >= 4) return;
    SetActiveskilbutton(slot, *skill);
    if (const csGameManager* gm = INSTANCE.get())
        ShowChild(gm->m_btnSkill[static_cast<size_t>(slot)].get(), "Active_On", false);
}

// Sets the icon to the ready colour and hides "Active_On". The cover and the times are left alone.
void csGameManager::ActiveButtonFlash(int32_t slot) {
    eng::Debug::Log("ActiveButtonFlash");
    if (slot < 0 || slot >= 4) return;
    eng::GameObject* button = m_btnSkill[static_cast<size_t>(slot)].get();
    Tint(button, kReady);
    ShowChild(button, "Active_On", false);
}

// Runs one slot's cool-down, frame by frame, for as long as ISGAMETIMING holds. Once that turns
// false the coroutine ends and has to be started anew.
eng::Task csGameManager::CoCheckActiveButton(int32_t slot) {
    if (slot < 0 || slot >= 4) co_return;
    const auto s = static_cast<size_t>(slot);
    // Covers a cool-down that was already running when the coroutine starts, since the loop below
    // never sets the cooling tint.
    if (m_fActiveremaincooltime[s] > 0.f) Tint(m_btnSkill[s].get(), kCooling);
    while (ISGAMETIMING()) {
        // Fetched again after every wait, because the button may have gone in the meantime.
        eng::GameObject* button = m_btnSkill[s].get();
        // A button that is hidden keeps its remaining time; it goes on counting once it is shown
        // again.
        if (button && button->activeSelf() && m_fActiveremaincooltime[s] > 0.f) {
            eng::GameObject* cover = Child(button, 2);
            eng::GameObject* label = Child(cover, 1);
            const csGameManager* gm = INSTANCE.get();
            // Cool-downs pause between waves.
            if (label && label->activeSelf() && gm && gm->ISWAVING())
                m_fActiveremaincooltime[s] = std::max(m_fActiveremaincooltime[s] - eng::Time::deltaTime, 0.f);
            // With a total of 8 and 2 s left the fill is 0.25. A total of 0 is caught, as it would
            // divide by zero.
            const float total = m_fActivetotalcooltime[s];
            if (eng::Image* fill = ImageAt(cover))
                fill->SetFillAmount(total > 0.f ? m_fActiveremaincooltime[s] / total : 0.f);
            if (eng::Text* text = TextAt(label)) text->SetText(OneDecimal(m_fActiveremaincooltime[s]));
            // Reached once for each cool-down: at 0 the enclosing condition no longer holds, so
            // the next frames skip this block.
            if (m_fActiveremaincooltime[s] <= 0.f) {
                if (cover && cover->activeSelf()) {
                    Tint(button, kReady);
                    ShowChild(button, "Active_On", true);
                }
                // Comes before the new layout, which then finds the cover down and, with no time
                // left, keeps it down.
                if (cover) cover->SetActive(false);
                if (const csHero* hero = m_lpHero.get())
                    CheckActiveskillButton(hero->ACTIVESKILLORDER(), 0, 0);
            }
        }
        co_await eng::NextFrame();
    }
}

// Puts the cover back on strikers that are still cooling, then starts the loop that writes their
// times.
void csGameManager::CheckStrikerButton() {
    const csUserManager* user = csUserManager::INSTANCE.get();
    const csHero* hero = m_lpHero.get();
    for (size_t i = 0; i < 2; ++i) {
        if (!user || !hero) break;
        // Striker 0 flies team 1 and striker 1 flies team 2, so the index is shifted by one.
        const csTeamloadout& team = user->m_Myteams[i + 1];
        // A team without a lead operator or without a ship has no striker to show, and one with no
        // time left needs no cover.
        if (team.m_iOperatorids[0] <= 0 || team.m_iSpaceshipid <= 0 || hero->m_fStrikercooltime[i] <= 0.f)
            continue;
        eng::GameObject* button = m_btnStrikers[i].get();
        if (eng::Image* fill = ImageAt(Child(Child(button, 1), 0))) fill->SetFillAmount(1.f);
        eng::GameObject* cover = Child(button, 2);
        if (cover) cover->SetActive(true);
        // With the marker down, CoStrikerCooltime clears the button when the time is up; with it
        // up, the label would read "ACTIVATED" instead.
        if (eng::GameObject* marker = Child(cover, 1)) marker->SetActive(false);
    }
    StartStrikerCooltime();
}

// The loop of the same name is stopped first, so that repeated calls do not pile up loops writing
// the same labels.
void csGameManager::StartStrikerCooltime() {
    StopCoroutine("CoStrikerCooltime");
    StartCoroutine(CoStrikerCooltime(), "CoStrikerCooltime");
}

csPvpsoloui* csGameManager::PVPSOLOUI() const {
    const eng::GameObject* back = m_objSingleback.get();
    return back ? back->GetComponent<csPvpsoloui>() : nullptr;
}

void csGameManager::InitPvpsoloui(eng::GameObject* background, const std::string& name, int64_t exp,
                                  int32_t leadoperatorindex) {
    if (auto* header = background ? background->GetComponent<csPvpsoloui>() : nullptr)
        header->InitPvpsoloui(name, exp, leadoperatorindex);
}

// Sends a striker out and tells whether it did. It does not ask whether a wave is running;
// OnClickedShowStriker does that for the button.
bool csGameManager::CallStriker(int32_t slot) {
    csHero* hero = m_lpHero.get();
    if (!hero || slot < 0 || slot >= 2) return false;
    const auto s = static_cast<size_t>(slot);
    eng::GameObject* cover = Child(m_btnStrikers[s].get(), 2);
    eng::GameObject* marker = Child(cover, 1);
    // A marker still up means the striker was called and has not been cleared yet, so it blocks a
    // second call even while the cool-down reads 0.
    if (hero->m_fStrikercooltime[s] > 0.f || (marker && marker->activeSelf())) return false;
    hero->ShowStriker(slot, false, nullptr, false);
    if (cover) cover->SetActive(true);
    if (marker) marker->SetActive(true);
    StartStrikerCooltime();
    return true;
}

void csGameManager::OnClickedShowStriker(int32_t slot) {
    if (ISWAVING()) CallStriker(slot);
}

// Shows just the first striker the hero has: with slot 0 filled, slot 1 is not looked at.
void csGameManager::ShowStriker(bool withlabels) {
    csHero* hero = m_lpHero.get();
    if (!hero) return;
    for (size_t s = 0; s < 2; ++s) {
        if (!hero->m_objStrikers[s]) continue;
        hero->ShowStriker(static_cast<int32_t>(s), false, nullptr, withlabels);
        if (eng::GameObject* marker = Child(Child(m_btnStrikers[s].get(), 2), 1)) marker->SetActive(true);
        if (withlabels) StartCoroutine(CoStrikerCooltime(), "CoStrikerCooltime");
        return;
    }
}

// Writes the striker labels from the hero's times, which it reads but does not count down. Between
// waves it idles without touching them, and in PvP it ends at once.
eng::Task csGameManager::CoStrikerCooltime() {
    if (ISPVPGAME()) co_return;
    for (;;) {
        if (!ISWAVING()) {
            co_await eng::NextFrame();
            continue;
        }
        const csHero* hero = m_lpHero.get();
        // Only a running cool-down keeps the loop alive. A striker marked "ACTIVATED" does not, so
        // a cool-down that begins later needs StartStrikerCooltime again.
        bool cooling = false;
        for (size_t i = 0; i < 2 && hero; ++i) {
            eng::GameObject* cover = Child(m_btnStrikers[i].get(), 2);
            eng::GameObject* marker = Child(cover, 1);
            eng::Text* label = m_strStrikercooltime[i].get();
            if (hero->m_fStrikercooltime[i] > 0.f) {
                cooling = true;
                if (label) label->SetText(OneDecimal(hero->m_fStrikercooltime[i]));
            } else if (marker && marker->activeSelf()) {
                if (label) label->SetText("ACTIVATED");
            } else {
                if (cover) cover->SetActive(false);
                if (marker) marker->SetActive(false);
                if (label) label->SetText("");
            }
        }
        co_await eng::NextFrame();
        if (!cooling) co_return;
    }
}

void csGameManager::OnClicked2xspeed() {
    // PvP needs its own check: ISDOUBLESPEED is false there, so the plain inversion would switch
    // double speed on. A click in PvP therefore writes 0 and sets normal speed.
    const bool now = !ISDOUBLESPEED() && !ISPVPGAME();
    eng::PlayerPrefs::SetInt(SpeedupKey(), now ? 1 : 0);
    // A toggle that only wrote the key would leave the button doing nothing: the key is the
    // battle's pace, which the toggle applies at once and the battle keeps (KeepDoubleSpeed).
    eng::Time::timeScale = now ? 2.f : 1.f;
    // Must follow the write, since the label is made from the stored key.
    ShowSpeedState();
}

// The stored key decides, not the clock, so a paused battle still counts as double speed. A
// missing key or a value other than 1 means off.
bool csGameManager::ISDOUBLESPEED() const {
    const std::string key = SpeedupKey();
    return !ISPVPGAME() && eng::PlayerPrefs::HasKey(key) && eng::PlayerPrefs::GetInt(key, 0) == 1;
}

void csGameManager::KeepDoubleSpeed() {
    // Only a clock at exactly 1 is raised. A pause at 0 or a slow motion at 0.1 is left alone
    // until something sets the clock back to 1.
    if (ISGAMING() && !csIngameSettingState::m_bIngameSettingview && eng::Time::timeScale == 1.f &&
        ISDOUBLESPEED())
        eng::Time::timeScale = 2.f;
}

void csGameManager::ShowSpeedState() {
    if (eng::Text* label = m_str2xspeed.get())
        label->SetText(csIngameSetting::StateWords("Double speed", ISDOUBLESPEED()));
}

// The panel is activated before it is filled, and the operator figure and the right-hand controls
// make way for it. Without a panel they stay visible.
void csGameManager::OnClickedShowAutomodeinfo() {
    csAutomodeclock* info = m_Automodeinfo.get();
    if (info == nullptr) return;
    info->gameObject()->SetActive(true);
    info->ShowAutomode();
    if (eng::SkeletonGraphic* figure = m_Operator.get()) figure->gameObject()->SetActive(false);
    if (eng::GameObject* right = m_objRightui.get()) right->SetActive(false);
}

void csGameManager::OnChatM(const CHS_CHAT_M& messages) {
    if (messages.m_arrLines.empty()) return;
    const csUserManager* user = csUserManager::INSTANCE.get();
    // The sender of the first line stands for the whole message: the player's own chat raises no
    // badge.
    if (user && messages.m_arrLines.front().m_iUserindex == user->m_iUserindex) return;
    eng::Debug::Log("OnChatM");
    // Only battle type 3 shows the badge; in other types the message ends here.
    if (BATTLETYPE() != 3) return;
    if (eng::GameObject* back = SINGLEBACK())
        if (auto* hud = back->GetComponent<csSingleui>()) hud->ShowChatalim();
}
