/*
 * Builds the screens shown when a battle or wave ends, fills them with the battle's numbers and
 * winnings, and takes the player back to the lobby or on to another battle.
 * RegisterResultTemplates ties template keys to builder functions, which create the object tree,
 * store references to its labels and cells in the screen component and wire up the buttons.
 * Whoever opens a screen then hands it the figures through its Start or Init method, which keeps a
 * copy and writes the labels. The OK buttons run LeaveBattle and then destroy their screen, while
 * the fail screen ends the battle through the battle manager or starts a continue request. Some
 * lookups go by child name and some arrays are matched by index, so the builders and the methods
 * that fill the screens must change together.
 */
#include "game/battle/results/csBattleresults.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/text/Color.h"
#include "engine/text/Format.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Look.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/battle/csGameManager.h"
#include "game/battle/results/csDecoynextpopup.h"
#include "game/battle/results/csRewardAd.h"
#include "game/battle/results/csSingleui.h"
#include "game/data/csJsondatas.h"
#include "game/state/csUserManager.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csTreeBuilder.h"

namespace {

std::string Clocktext(float seconds) {
    const int total = std::max(0, static_cast<int>(seconds));
    return eng::Format("{0:D2}:{1:D2}", total / 60, total % 60);
}

// An empty reference is skipped, so a screen built without some label can still be filled.
void SetLabel(const eng::Ref<eng::Text>& label, std::string_view text) {
    if (eng::Text* t = label.get()) t->SetText(text);
}

eng::Text* Label(eng::GameObject* parent, const char* name) {
    return eng::GameObject::CreateUI(name, parent)->AddComponent<eng::Text>();
}

// The index is padded to three digits to match the picture names: 7 loads "icon-item-char-007".
eng::Sprite* OperatorIcon(int32_t operatorindex) {
    return eng::Resources::Load<eng::Sprite>(
        eng::Format("Images/UI/GameItem/icon-item-char-{0:D3}", operatorindex));
}

// The goods lists are left empty here; ShowWinnings fills them through the references stored on
// the screen.
eng::GameObject* BuildBattleclear(eng::GameObject* parent) {
    auto* root = eng::GameObject::CreateUI("Battleclear", parent);
    auto* screen = root->AddComponent<csBattleclear>();
    screen->m_strTitle = Label(root, "Title");
    screen->m_strTime = Label(root, "Time");
    screen->m_strKill = Label(root, "Kill");
    screen->m_strGold = Label(root, "Gold");
    screen->m_strScore = Label(root, "Score");
    screen->m_strExp = Label(root, "Exp");
    screen->m_strLevel = Label(root, "Levelreached");
    // The goods won, each list under its heading.
    for (auto [name, heading, cells] :
         {std::tuple{"Rewards", &screen->m_strRewards, &screen->m_tfRewards},
          std::tuple{"Firstrewards", &screen->m_strFirstrewards, &screen->m_tfFirstrewards}}) {
        // heading and cells point at the screen's own references, so the assignments below fill
        // the reward pair on the first pass and the first-clear pair on the second. Cells gets its
        // own object because ClearResultcells destroys all its children, and the heading must
        // survive that.
        auto* group = eng::GameObject::CreateUI(name, root);
        eng::Look::Say(*group, eng::LookRole::Panel);  // a line of its own, framed
        *heading = Label(group, "Heading");
        *cells = eng::GameObject::CreateUI("Cells", group);
    }
    screen->m_strAdverbonus = Label(root, "Adverbonus");
    screen->m_strAdverbonus->gameObject()->SetActive(false);
    // The offer is a child with its own component, so its button calls csRewardAd rather than the
    // screen. The link back to the screen is set before the button exists.
    csTreeBuilder offer(eng::GameObject::CreateUI("Rewardad", root));
    offer.Target<csRewardAd>()->m_Battleclear = screen;
    offer.Button("Adver", &csRewardAd::OnClickedAdver);
    // Once taken, the offer goes and its room stays: the OK beside it does not move under a finger.
    eng::Look::Hold(*offer.obj());
    const csTreeBuilder b(root, screen);
    b.Button("OK", &csBattleclear::OnClickedOK);
    // The names "Retry" and "Text" are looked up again by StartCompleteAni, which replaces this
    // caption, and "Retry" by ShowDebriwar, which hides the button. Renaming either here would
    // make those steps silently do nothing.
    csTreeBuilder(b.Button("Retry", &csBattleclear::OnClickedRetry)->gameObject())
        .Label("Text")
        ->SetText(csBattleclear::kRetryMission);
    return root;
}

// ---- the goods a result lists: a cell each, its picture saying what it is and its count ----

void ClearResultcells(eng::GameObject* cells) {
    if (cells == nullptr) return;
    // Counting down keeps the remaining indexes valid whether a destroyed child leaves its parent
    // at once or later.
    for (int i = cells->childCount() - 1; i >= 0; --i) eng::Destroy(cells->GetChild(i));
}

// A missing picture still gives a cell, so the goods stay countable on screen. The count is
// written only above one: 1 shows the picture alone, 1500 adds "1,500".
void AddPicturecell(eng::GameObject* cells, eng::Sprite* sprite, int32_t count) {
    auto* cell = eng::GameObject::CreateUI("Item", cells);
    auto* icon = cell->AddComponent<eng::Image>();
    if (sprite != nullptr) icon->SetSprite(sprite);
    if (count > 1) Label(cell, "Count")->SetText(eng::Format("{0:#,###}", count));
}

void AddPartscell(eng::GameObject* cells, eng::GameObject* owner, const ZGS_MYPART& part) {
    auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csItemrecvPopup::kPartsCell);
    // If the template cannot be loaded no cell is made, and InitIcon is called only when the cell
    // carries a parts icon.
    eng::GameObject* cell = tmpl != nullptr ? eng::Instantiate(tmpl, cells) : nullptr;
    if (auto* icon = cell != nullptr ? cell->GetComponent<csPartsicon>() : nullptr)
        icon->InitIcon(owner, part);
}

// The lists in the order the server gave them: operators, items, parts, then equipment; how many.
int32_t FillResultcells(eng::GameObject* cells, eng::GameObject* owner,
                        const std::map<int32_t, ZGS_MYOPERATOR>* operators,
                        const std::vector<ZGS_MYITEM>& items, const std::vector<ZGS_MYPART>& parts,
                        const std::vector<ZGS_MYOPERATOREQUIP>& opequips,
                        const std::vector<ZGS_MYSPACESHIPEQUIP>& shipequips) {
    // Clearing first makes a second call a redraw instead of an addition, which ShowWinnings
    // relies on because it runs more than once per screen. Without a cell container the result is
    // 0, so the callers treat the list as empty.
    ClearResultcells(cells);
    if (cells == nullptr) return 0;
    int32_t n = 0;
    // The first-clear list passes null here, as csMissionresult holds no operators for it.
    if (operators != nullptr)
        for (const auto& [id, op] : *operators) {
            AddPicturecell(cells, OperatorIcon(op.m_iOperatorindex), 1);
            ++n;
        }
    for (const ZGS_MYITEM& item : items) {
        // Entries with a count below one are neither drawn nor counted. A list holding nothing
        // else returns 0 and gets the "nothing won" treatment.
        if (item.m_iCount < 1) continue;
        AddPicturecell(cells, csItemrecvPopup::ItemIcon(item.m_iItemindex), item.m_iCount);
        ++n;
    }
    for (const ZGS_MYPART& part : parts) {
        AddPartscell(cells, owner, part);
        ++n;
    }
    for (const ZGS_MYOPERATOREQUIP& e : opequips) {
        AddPicturecell(cells, csItemrecvPopup::OperatorequipIcon(e.m_iEquipindex, e.m_strRank), 1);
        ++n;
    }
    for (const ZGS_MYSPACESHIPEQUIP& e : shipequips) {
        AddPicturecell(cells, csItemrecvPopup::SpaceshipequipIcon(e.m_iArtifactindex, e.m_strRank), 1);
        ++n;
    }
    return n;
}

eng::GameObject* BuildBattlefail(eng::GameObject* parent) {
    auto* root = eng::GameObject::CreateUI("Battlefail", parent);
    auto* screen = root->AddComponent<csBattlefail>();
    const csTreeBuilder b(root, screen);
    screen->m_strReason = b.Label("Reason");
    screen->m_btnContinue = b.Button("Continue", &csBattlefail::OnClickedContinue)->gameObject();
    // The count label sits inside the Continue button, so it disappears with it when no item is
    // held. The button reference must already be set when this line runs.
    screen->m_strItemcount = b.At(screen->m_btnContinue.get()).Label("Count");
    screen->m_btnAdver = b.Button("Adver", &csBattlefail::OnClickedAdver)->gameObject();
    b.Exit("Giveup", &csBattlefail::OnClickedGiveup);
    return root;
}

eng::GameObject* BuildVictory(eng::GameObject* parent) {
    auto* root = eng::GameObject::CreateUI("Victory", parent);
    auto* victory = root->AddComponent<csVictory>();
    // The number of stars follows the size of m_objStars. They all start hidden, and InitVictory
    // switches on those that were earned.
    for (size_t i = 0; i < victory->m_objStars.size(); ++i) {
        auto* star = eng::GameObject::CreateUI("Star" + std::to_string(i), root);
        star->AddComponent<eng::Image>();
        star->SetActive(false);
        victory->m_objStars[i] = star;
    }
    return root;
}

eng::GameObject* BuildDamagecut(eng::GameObject* parent) {
    auto* root = eng::GameObject::CreateUI("Damagecut", parent);
    root->AddComponent<csDamageCut>()->m_strText = Label(root, "Text");
    return root;
}

eng::GameObject* BuildBonuseffect(eng::GameObject* parent) {
    auto* root = eng::GameObject::CreateUI("Bonuseffect", parent);
    root->AddComponent<csBonusEffect>();
    return root;
}

eng::GameObject* BuildBonuseffect2(eng::GameObject* parent) {
    auto* root = eng::GameObject::CreateUI("Bonuseffect2", parent);
    root->AddComponent<csBonusEffect2>();
    return root;
}

eng::GameObject* BuildDecoyclear(eng::GameObject* parent) {
    auto* root = eng::GameObject::CreateUI("Decoyclear", parent);
    auto* screen = root->AddComponent<csDecoyclear>();
    screen->m_strTitle = Label(root, "Title");
    screen->m_strTime = Label(root, "Time");
    screen->m_strKill = Label(root, "Kill");
    screen->m_strGold = Label(root, "Gold");
    // The four tallies, each a heading over its item cells.
    for (size_t i = 0; i < csDecoyclear::kRewardgroups.size(); ++i) {
        // Group i here is filled from tally i in StartCompleteAni, so the order of kRewardgroups
        // and the order of the tallies there must stay the same. Each group stays hidden until
        // ShowRewards finds something to list.
        auto* group = eng::GameObject::CreateUI(csDecoyclear::kRewardgroups[i].name, root);
        Label(group, "Heading")->SetText(csDecoyclear::kRewardgroups[i].heading);
        screen->m_tfRewardgroups[i] = eng::GameObject::CreateUI("Cells", group);
        group->SetActive(false);
    }
    csTreeBuilder(root, screen).Button("OK", &csDecoyclear::OnClickedOK);
    // The card is a child of the screen and is built hidden. Its active flag is what OnClickedOK
    // checks before it lets the player leave.
    auto* card = eng::GameObject::CreateUI("Decoynextpopup", root);
    csDecoynextpopup::Build(card);
    card->SetActive(false);
    screen->m_Decoynextpopup = card;
    return root;
}

eng::GameObject* BuildInvasionclear(eng::GameObject* parent) {
    auto* root = eng::GameObject::CreateUI("Invasionclear", parent);
    auto* screen = root->AddComponent<csInvasionclear>();
    screen->m_strTitle = Label(root, "Title");
    screen->m_strTime = Label(root, "Time");
    screen->m_strKill = Label(root, "Kill");
    screen->m_strGold = Label(root, "Gold");
    csTreeBuilder(root, screen).Button("OK", &csInvasionclear::OnClickedOK);
    return root;
}

}  // namespace

// The same key constants are in the header for the code that opens the screens, so a key changed
// there changes on both sides.
void RegisterResultTemplates() {
    eng::Resources::RegisterTemplate(std::string(kBattleclearTemplate), BuildBattleclear);
    eng::Resources::RegisterTemplate(std::string(kBattlefailTemplate), BuildBattlefail);
    eng::Resources::RegisterTemplate(std::string(kVictoryTemplate), BuildVictory);
    eng::Resources::RegisterTemplate(std::string(kDamagecutTemplate), BuildDamagecut);
    eng::Resources::RegisterTemplate(std::string(kBonuseffectTemplate), BuildBonuseffect);
    eng::Resources::RegisterTemplate(std::string(kBonuseffect2Template), BuildBonuseffect2);
    eng::Resources::RegisterTemplate(std::string(kDecoyclearTemplate), BuildDecoyclear);
    eng::Resources::RegisterTemplate(std::string(kInvasionclearTemplate), BuildInvasionclear);
}

// The battle is ended before the game mode and the lobby are refreshed, so the lobby is redrawn
// last, after the battle's state has been dealt with. Each step is skipped if its object does not
// exist. The calling screen is not removed here; callers destroy it themselves afterwards.
void LeaveBattle() {
    csNavigator* nav = csNavigator::CURRENT;
    if (nav) nav->BattleEnd(true);
    if (csGameManager* gm = csGameManager::INSTANCE.get()) gm->RefreshGamemode(false);
    if (nav) nav->RefreshMainlobby(1);
}

// ---- mission clear ----

eng::GameObject* csBattleclear::StartCompleteAni(csWaveManager* /*mode*/, int32_t firstclear,
                                                 int32_t battletype, int32_t missionindex, float duration,
                                                 int32_t kills, int32_t specialkills, int64_t score,
                                                 float /*extra*/, int32_t gold) {
    m_iFirstclear = firstclear;
    m_iBattletype = battletype;
    // The values follow the member order of csBattleresult. Swapping two members of the same type
    // there, such as the two kill counts, would still compile but store them the wrong way round.
    m_Result = {missionindex, duration, kills, specialkills, score, gold};
    m_ePhase = Phase::Complete;
    // The retry says where it leads: after a moi war into the debris war, else the battle again.
    if (eng::GameObject* retry = gameObject()->FindChild("Retry"))
        if (eng::GameObject* caption = retry->FindChild("Text"))
            if (auto* t = caption->GetComponent<eng::Text>())
                t->SetText(RetryStartsDebriwar() ? kRetryDebriwar : kRetryMission);
    SetLabel(m_strTime, Clocktext(duration));
    SetLabel(m_strKill, std::to_string(kills));
    SetLabel(m_strGold, std::to_string(gold));
    SetLabel(m_strScore, std::to_string(score));
    // Draws whatever m_Mission holds at this point, which is an empty result if ShowMission has
    // not run yet. ShowMission draws again, so the two can be called in either order.
    ShowWinnings();
    return gameObject();
}

void csBattleclear::ShowMission(const csMissionresult& result) {
    m_Mission = result;
    SetLabel(m_strTitle, result.cleared ? "Mission cleared" : "Mission failed");
    ShowWinnings();
}

std::string csBattleclear::LevelText(int32_t before, int32_t now) {
    return now > before ? eng::Format("Level {0}, up from level {1}", now, before)
                        : eng::Format("Level {0}", now);
}

// Rebuilds everything from m_Mission and the user's state without adding to what is on screen, so
// it can be repeated whenever m_Mission changes.
void csBattleclear::ShowWinnings() {
    SetLabel(m_strExp, std::to_string(std::max(m_Mission.exp, 0)));
    // The state holds the experience total with what this battle won.
    const csUserManager* user = csUserManager::INSTANCE.get();
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (user != nullptr && data != nullptr) {
        const int32_t now = user->GetUserLevel();
        // The level before the battle is worked out backwards: with a total of 1200 and 300 won,
        // it is the level for 900. The floor of 0 covers a win larger than the stored total.
        const int32_t before = data->GetUserLevel(std::max<int64_t>(user->m_lExp - m_Mission.exp, 0), 0);
        // A negative exp would make the earlier total larger than the present one; the cap keeps
        // the earlier level from passing the current one.
        SetLabel(m_strLevel, LevelText(std::min(before, now), now));
    }
    const int32_t won =
        FillResultcells(m_tfRewards.get(), gameObject(), &m_Mission.operators, m_Mission.items,
                        m_Mission.parts, m_Mission.operatorequips, m_Mission.spaceshipequips);
    SetLabel(m_strRewards, won > 0 ? "Rewards won" : "No items won");
    const int32_t first =
        FillResultcells(m_tfFirstrewards.get(), gameObject(), nullptr, m_Mission.firstitems,
                        m_Mission.firstparts, m_Mission.firstoperatorequips, m_Mission.firstspaceshipequips);
    // The fallback is a temporary, so the whole expression yields a temporary string, and binding
    // it to a const reference keeps it alive to the end of the function. Missing data and an empty
    // text both lead to the built-in heading below.
    const std::string& heading =
        data != nullptr ? data->m_Popupcodes.GetText("csWaveManager1-4") : std::string();
    SetLabel(m_strFirstrewards, heading.empty() ? std::string("First clear rewards") : heading);
    // The parent holds both heading and cells, so hiding it removes the whole first-clear block
    // when nothing was drawn in it.
    if (eng::GameObject* cells = m_tfFirstrewards.get())
        if (eng::GameObject* group = cells->parent()) group->SetActive(first > 0);
}

void csBattleclear::ShowDebriwar(bool recorded) {
    SetLabel(m_strTitle, recorded ? kDebriwarOver : kDebriwarNotTaken);
    if (eng::GameObject* retry = gameObject()->FindChild("Retry")) retry->SetActive(false);
}

void csBattleclear::StartClearAni() { m_ePhase = Phase::Clear; }

void csBattleclear::StartBossAni() { m_ePhase = Phase::Boss; }

void csBattleclear::EndCompleteAni() { m_ePhase = Phase::Ended; }

void csBattleclear::OnClickedOK() {
    LeaveBattle();
    eng::Destroy(gameObject());
}

void csBattleclear::OnClickedRetry() {
    if (m_bRetrying) return;
    // Set before the start is requested, so a second press cannot request another battle. This
    // method does not clear it again, but OK does not look at it and still works.
    m_bRetrying = true;
    if (csNavigator* nav = csNavigator::CURRENT) nav->BattleStart(RetryStartsDebriwar());
}

bool csBattleclear::RetryStartsDebriwar() {
    // The start without an index, its flag set after a moi war: the retry of a moi-war stage
    // starts the debris war.
    const csGameManager* gm = csGameManager::INSTANCE.get();
    // Without a game manager the answer is false, an ordinary retry. The caption and the press
    // both ask this method, so the button does what it says as long as the mode does not change in
    // between.
    return gm && gm->ISMOIWAR();
}

// ---- fail and continue ----

void csBattlefail::InitBattlefail(int32_t missionindex, const std::string& wavefile, int32_t wave,
                                  int32_t value, const csUpgradegrid* grid) {
    m_iMissionindex = missionindex;
    m_strWavefile = wavefile;
    m_iWave = wave;
    m_iValue = value;
    // The grid is copied, so the caller's need not outlive this call. The flag keeps "no grid"
    // apart from a grid that happens to hold default values.
    m_bHasgrid = grid != nullptr;
    m_Grid = grid ? *grid : csUpgradegrid{};
    // The continue items held; without one only the advert (when allowed) continues.
    int32_t held = 0;
    // The count stays 0 when there is no user or the item is not in the table, which hides the
    // Continue button.
    if (const csUserManager* user = csUserManager::INSTANCE.get())
        if (const auto it = user->m_hashMyitems.find(kContinueitem); it != user->m_hashMyitems.end())
            held = it->second.m_iCount;
    SetLabel(m_strItemcount, std::to_string(held));
    SetLabel(m_strReason, ReasonText(held, value != 0));
    if (eng::GameObject* button = m_btnContinue.get()) button->SetActive(held > 0);
    if (eng::GameObject* button = m_btnAdver.get()) button->SetActive(value != 0);
}

// The two payments give four endings. With 2 held and an advert allowed it reads "for 1 continue
// item (2 held), or for watching an advert."; with 0 held and an advert, "No continue item left:
// an advert can pay for a continue."; with neither, the sentence just ends.
std::string csBattlefail::ReasonText(int32_t held, bool advert) {
    std::string text = "Your fleet was destroyed.";
    if (held > 0)
        text += " Continue from the battle's start for 1 continue item (" + std::to_string(held) + " held)";
    else
        text += " No continue item left";
    text +=
        advert ? (held > 0 ? ", or for watching an advert." : ": an advert can pay for a continue.") : ".";
    return text;
}

void csBattlefail::OnClickedAdver() {
    if (m_bContinuing) return;
    // The day is part of the key, so each day starts from a missing entry, read as 0, with no
    // reset needed. The day changes at midnight UTC, not local time. OnAdRewarded must build the
    // key in the same way.
    const std::string key = "LASTMISSIONADVER" + eng::Clock::UtcNow().ToString("yyyyMMdd");
    // With a limit of 2, stored counts of 0, 1 and 2 pass and 3 stops. The press itself does not
    // raise the count; only a rewarded advert does.
    if (eng::PlayerPrefs::GetInt(key, 0) > kMaxAdverts) return;
    if (csUserManager* user = csUserManager::INSTANCE.get()) user->ShowAdmob(gameObject());
}

void csBattlefail::OnClickedContinue() {
    // The item and the advert share this flag, so neither can start a second request while one is
    // under way.
    if (m_bContinuing) return;
    StartCoroutine(CoContinueBattle(0), "CoContinueBattle");
}

void csBattlefail::OnClickedGiveup() {
    // A give-up reports the loss to the battle manager instead of going through LeaveBattle as the
    // OK buttons do.
    if (csGameManager* gm = csGameManager::INSTANCE.get()) gm->EndBattleFail();
    eng::Destroy(gameObject());
}

void csBattlefail::OnAdRewarded(bool rewarded) {
    if (!rewarded) return;
    const std::string key = "LASTMISSIONADVER" + eng::Clock::UtcNow().ToString("yyyyMMdd");
    // The key is built anew, so an advert that runs past midnight UTC counts towards the day it
    // ends on.
    eng::PlayerPrefs::SetInt(key, eng::PlayerPrefs::GetInt(key, 0) + 1);
    if (eng::GameObject* button = m_btnAdver.get()) button->SetActive(false);
    // Checked only after counting: an advert that finishes while a continue is already running
    // still uses up one of the day's, but does not start a second request.
    if (m_bContinuing) return;
    StartCoroutine(CoContinueBattle(1), "CoContinueBattle");
}

// ---- banners and pickers ----

void csVictory::InitVictory(int32_t stars) {
    // Out-of-range values are limited to the stars that exist: 5 becomes 3 and -1 becomes 0. With
    // 2, the first two are shown and the third is switched off, so a repeated call also corrects
    // an earlier one.
    m_iStarcount = std::clamp(stars, 0, static_cast<int32_t>(m_objStars.size()));
    for (size_t i = 0; i < m_objStars.size(); ++i)
        if (eng::GameObject* star = m_objStars[i].get())
            star->SetActive(static_cast<int32_t>(i) < m_iStarcount);
}

csDamageCut* csDamageCut::StartDamagecut(int32_t type, int32_t stage, const std::string& text) {
    m_iType = type;
    m_iStage = stage;
    SetLabel(m_strText, text);
    // A cut-in restarted while playing must drop the old timer. Started at 0 s and again at 1.5 s,
    // the first timer would otherwise hide the new text at 2 s, after only half a second.
    StopCoroutine("CoPlay");
    StartCoroutine(CoPlay(), "CoPlay");
    return this;
}

eng::Task csDamageCut::CoPlay() {
    co_await eng::WaitSeconds(kPlaySeconds);
    gameObject()->SetActive(false);
}

void csBonusEffect::InitBonuseffect(const std::vector<int32_t>& cards, const std::vector<int32_t>& grades,
                                    const std::vector<int32_t>& prices, const std::vector<bool>& flags,
                                    int32_t missionindex, int32_t wave, int32_t totalap) {
    // The lists are copied, so the caller may change or drop its own afterwards.
    m_arrCards = cards;
    m_arrGrades = grades;
    m_arrPrices = prices;
    m_arrFlags = flags;
    m_iMissionindex = missionindex;
    m_iWave = wave;
    m_iTotalap = totalap;
}

// Only the total is replaced; the cards, grades, prices and flags from InitBonuseffect stay as
// they were.
void csBonusEffect::SelectedOthercard(int32_t totalap) { m_iTotalap = totalap; }

void csBonusEffect2::InitBonuseffect(int32_t kind, int32_t sdoperatorindex, int32_t value,
                                     const std::vector<int32_t>& list) {
    m_iKind = kind;
    m_iSdoperatorindex = sdoperatorindex;
    m_iValue = value;
    m_arrList = list;
}

void csBonusEffect2::OnSelectCard(int32_t /*index*/) { eng::Destroy(gameObject()); }

// ---- decoy and PvP results ----

void csDecoyclear::StartCompleteAni(int32_t missionindex, float duration, int32_t kills, int32_t specialkills,
                                    int64_t score, float /*extra*/, int32_t b, int32_t a, int32_t c,
                                    const csRewardtable& drops, const csRewardtable& waves,
                                    const csRewardtable& bosses, const csRewardtable& survivals, int32_t d) {
    // The gold member is left at 0 here; the gold label below is written from b, which is kept in
    // m_iB.
    m_Result = {missionindex, duration, kills, specialkills, score, 0};
    // The parameters arrive as b, a, c and, after the tables, d. They share one type, so a swapped
    // call would compile. In the title a is tested before d: a 1 gives "Defence won" whatever d
    // is, a 0 with d 1 gives "Defence over", and neither gives "Defence failed".
    m_iA = a;
    m_iB = b;
    m_iC = c;
    m_iD = d;
    m_hashDroprewards = drops;
    m_hashWaverewards = waves;
    m_hashBossrewards = bosses;
    m_hashSurvivalrewards = survivals;
    // a: the defense was won; d: it is over without a win.
    SetLabel(m_strTitle, a == 1 ? "Defence won" : d == 1 ? "Defence over" : "Defence failed");
    SetLabel(m_strTime, Clocktext(duration));
    SetLabel(m_strKill, std::to_string(kills));
    SetLabel(m_strGold, std::to_string(b));
    // This order must match kRewardgroups, since BuildDecoyclear stored the cell containers by
    // that index; otherwise drops could appear under the boss heading. The pointers refer to the
    // screen's own copies.
    const std::array<const csRewardtable*, 4> tallies = {&m_hashDroprewards, &m_hashWaverewards,
                                                         &m_hashBossrewards, &m_hashSurvivalrewards};
    for (size_t i = 0; i < tallies.size(); ++i) ShowRewards(m_tfRewardgroups[i].get(), *tallies[i]);
}

void csDecoyclear::ShowRewards(eng::GameObject* cells, const csRewardtable& rewards) {
    if (cells == nullptr) return;
    // Old cells go first, so showing a table again replaces the earlier cells.
    for (int i = cells->childCount() - 1; i >= 0; --i) eng::Destroy(cells->GetChild(i));
    for (const auto& [index, reward] : rewards) {
        if (reward.second < 1) continue;
        auto* cell = eng::GameObject::CreateUI("Item", cells);
        // The picture comes from the index stored in the entry, not from the map's key.
        cell->AddComponent<eng::Image>()->SetSprite(csItemrecvPopup::ItemIcon(reward.first));
        // Unlike AddPicturecell, the count is written even when it is 1.
        Label(cell, "Count")->SetText(eng::Format("{0:#,###}", reward.second));
    }
    if (eng::GameObject* group = cells->parent()) group->SetActive(!rewards.empty());
}

void csDecoyclear::OnClickedOK() {
    if (const eng::GameObject* card = m_Decoynextpopup.get(); card && card->activeSelf()) return;
    // The lobby refresh inside LeaveBattle has to come before the move to the home world; the
    // other way round it would run on top of the place just opened.
    LeaveBattle();
    // The defence was started from the home world's map: back there, as its give-up goes.
    if (csNavigator* nav = csNavigator::CURRENT) nav->GotoHomeland();
    eng::Destroy(gameObject());
}

eng::GameObject* csInvasionclear::StartCompleteAni(csWaveManager* /*pvp*/, float duration, int32_t kills,
                                                   int32_t specialkills, int32_t b, int32_t a) {
    // Mission index, score and gold are not handed to this screen and stay 0. The amount shown in
    // the gold label is b, kept in m_iRewardcount.
    m_Result = {0, duration, kills, specialkills, 0, 0};
    m_iRewardcount = b;
    m_iWin = a;
    SetLabel(m_strTitle, a == 1 ? "Invasion won" : "Invasion lost");
    SetLabel(m_strTime, Clocktext(duration));
    SetLabel(m_strKill, std::to_string(kills));
    SetLabel(m_strGold, std::to_string(b));
    return gameObject();
}

void csInvasionclear::OnClickedOK() {
    LeaveBattle();
    eng::Destroy(gameObject());
}

// Adds the header to an existing background object instead of creating a root of its own, so it
// lives and goes with that background. InitPvpsoloui must follow to fill in names, levels and
// pictures.
csPvpsoloui* csPvpsoloui::Build(eng::GameObject* back) {
    auto* header = back->AddComponent<csPvpsoloui>();
    auto label = [back](const char* name) {
        return eng::GameObject::CreateUI(name, back)->AddComponent<eng::Text>();
    };
    header->m_imgMyoperator = eng::GameObject::CreateUI("Myoperator", back)->AddComponent<eng::Image>();
    header->m_strMyname = label("Myname");
    header->m_strMylevel = label("Mylevel");
    header->m_imgEnemyoperator = eng::GameObject::CreateUI("Enemyoperator", back)->AddComponent<eng::Image>();
    header->m_strEnemyname = label("Enemyname");
    header->m_strEnemylevel = label("Enemylevel");
    // Index 0 is the player's bar and index 1 the opponent's; code that drives the bars depends on
    // this order.
    for (size_t i = 0; i < header->m_sldEnergies.size(); ++i)
        header->m_sldEnergies[i] =
            eng::GameObject::CreateUI(i == 0 ? "Myenergy" : "Enemyenergy", back)->AddComponent<eng::Slider>();
    return header;
}

// The two sides get their level differently: the player's is read from the user's state, the
// opponent's is looked up from the total experience passed in.
void csPvpsoloui::InitPvpsoloui(const std::string& name, int64_t totalexperience, int32_t leadoperatorindex) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (user) {
        const int32_t mine = user->m_Myteams[0].MYOPERATORS()[0].m_iOperatorindex;
        // An index of 0 or below falls back to operator 1, so the picture path becomes
        // "icon-item-char-001".
        if (eng::Image* icon = m_imgMyoperator.get()) icon->SetSprite(OperatorIcon(std::max(mine, 1)));
        // Escaping makes markup typed into a nickname appear as plain characters instead of
        // changing the label's style.
        SetLabel(m_strMyname, eng::EscapeRichText(user->m_strNickname));
        SetLabel(m_strMylevel, "Lv." + std::to_string(user->GetUserLevel()));
    }
    if (eng::Image* icon = m_imgEnemyoperator.get())
        icon->SetSprite(OperatorIcon(std::max(leadoperatorindex, 1)));
    // The opponent's name is another player's text.
    SetLabel(m_strEnemyname, eng::EscapeRichText(name));
    if (eng::Text* label = m_strEnemyname.get()) label->SetColor(eng::Color{1.f, 0.f, 0.f, 1.f});
    // Without the data tables the opponent is shown as "Lv.0".
    SetLabel(m_strEnemylevel, "Lv." + std::to_string(data ? data->GetUserLevel(totalexperience, 0) : 0));
}
