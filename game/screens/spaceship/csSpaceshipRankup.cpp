/*
 * Shows a ship beside the same ship one rank higher, lists what the step costs, and sends the
 * rank-up when the player confirms. InitSpaceshipRankup fills the screen from a copied record,
 * which the later clicks read for the ship and its rank. A confirmed click runs a coroutine that
 * waits for the server; a refusal becomes a popup and leaves the screen open. On success the new
 * record is read back from csUserManager, the detail and team screens are redrawn, the result
 * screen opens, and this screen closes last.
 */
#include "game/screens/spaceship/csSpaceshipRankup.h"

#include "engine/core/GameObject.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/screens/spaceship/csBattleshipinfo.h"
#include "game/screens/spaceship/csSpaceshipRankupResult.h"
#include "game/screens/spaceship/csSpaceshipRules.h"
#include "game/screens/spaceship/csSpaceshipScreens.h"
#include "game/screens/spaceship/csSpaceshipStatus.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csIcon.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSpaceshipicon.h"

using namespace spaceship;

namespace {

// The market table that sells the rank-up materials.
constexpr size_t kRankmarket = 5;

// Preview of the ship after the step, built locally before anything is sent. Rank C at level 10
// with a maximum of 10 becomes C+ at level 11, because the rank-up itself grants one level. The
// last rank has no successor, so its target rank is empty and later finds no cost row.
ZGS_MYSPACESHIP Target(const ZGS_MYSPACESHIP& record, int32_t maxlevel) {
    ZGS_MYSPACESHIP target = record;
    target.m_strRank = Rank16(NextRank(Rank(record.m_strRank)));
    target.m_iLevel = maxlevel + 1;
    return target;
}

}  // namespace

// The opener may be null; it is kept as a Ref and checked again at each use.
void csSpaceshipRankup::InitSpaceshipRankup(csBattleshipinfo* opener, const ZGS_MYSPACESHIP& record,
                                            int32_t maxlevel) {
    m_lpBattleshipinfo = opener;
    // Kept by value: the click handlers work from this copy until ShowRankup replaces it with the
    // filed record.
    m_Myspaceship = record;
    const auto row = SpaceshipRow(record.m_iSpaceshipindex);
    const ZGS_MYSPACESHIP target = Target(record, maxlevel);
    if (csSpaceshipicon* icon = m_LeftSpaceshipicon.get())
        icon->InitIcon(nullptr, record, row, false, 0, std::u16string(), false);
    if (csSpaceshipicon* icon = m_RightSpaceshipicon.get())
        icon->InitIcon(nullptr, target, row, false, 0, std::u16string(), false);
    if (csSpaceshipStatus* left = m_LeftStatus.get()) left->InitSpaceshipStatus(record, row.get());
    if (csSpaceshipStatus* right = m_RightStatus.get()) {
        // The target's numbers go in first; SetNewData then gets both records so the right panel
        // can set the new values against the old.
        right->InitSpaceshipStatus(target, row.get());
        right->SetNewData(record, target);
    }
    for (eng::Image* img : {m_imgHardronicon.get(), m_imgRaremetalicon.get()})
        if (img != nullptr) img->gameObject()->SetActive(false);
    for (eng::Text* t : {m_strRaremetal.get(), m_strHardron.get()})
        if (t != nullptr) t->gameObject()->SetActive(false);
    // Cleared before the cost loop, which only ever switches it on.
    SetChildActive(m_btnRankup.get(), "disable", false);

    eng::GameObject* list = m_tfItemlist.get();
    // The two named children are part of the template and stay; cells from an earlier fill are
    // removed, so filling the screen again does not stack them.
    ClearChildren(list, {"TABLELEFT", "LEVEL"});
    if (eng::GameObject* level = Child(list, "LEVEL")) {
        if (eng::Text* t = ChildText(level->GetChild(0), ""))
            t->SetText("<size=40>" + std::to_string(record.m_iLevel) + "</size>LEVEL");
        if (eng::Text* t = ChildText(level->GetChild(1), "")) {
            t->SetText("<size=40>" + std::to_string(maxlevel) + "</size>LEVEL");
            // Red while the ship is still below the level the step needs, white once it is
            // reached.
            t->SetColor(record.m_iLevel < maxlevel ? kRed : kWhite);
        }
    }
    csIcon::SetActive(m_objMarketplanetitem, false);
    // A rank's row holds the cost of reaching that rank, so the lookup uses the target rank: a C
    // ship reads the C+ row. The entry points into the ship row, which the local shared pointer
    // keeps alive through the loop.
    const jsSpaceshiprank* entry = row ? RankRow(*row, Rank(target.m_strRank)) : nullptr;
    if (entry == nullptr || !entry->NEEDITEM) return;
    for (const auto& need : *entry->NEEDITEM) {
        // Index 0 marks an empty slot in the cost list and gets no cell.
        if (!need || need->ITEMINDEX == 0) continue;
        eng::GameObject* cell = AddCell(list, m_pfGameicon.get());
        const int64_t owned = csIcon::Held(need->ITEMINDEX);
        // Holding 6 of 7 gives a red tag, no check mark and a disabled look; holding exactly 7 is
        // enough.
        const bool enough = owned >= need->COUNT;
        SetItemSprite(ChildImage(cell, "itemicon"), need->ITEMINDEX);
        BindItemshortcut(cell, need->ITEMINDEX);
        if (eng::Text* tag = ChildText(cell, "tagname")) {
            tag->SetText(std::to_string(need->COUNT));
            tag->SetColor(enough ? kWhite : kRed);
        }
        SetChildActive(cell, "itemicon/check", enough);
        // One short material is enough to switch the mark on, and a later covered one does not
        // switch it off again.
        if (!enough || record.m_iLevel < maxlevel) SetChildActive(m_btnRankup.get(), "disable", true);
        if (eng::GameObject* count = Child(cell, "itemicon/Count")) {
            count->SetActive(true);
            if (eng::Text* t = ChildText(count->GetChild(0), "")) t->SetText(std::to_string(owned));
        }
    }
}

// Only the level is checked here, against the current rank's maximum. Materials are left to the
// server, whose refusal names the short item. The level test needs no upper bound, since the
// ship's level cannot be raised past the maximum without changing rank first.
void csSpaceshipRankup::OnClickedRankup() {
    const std::string rank = Rank(m_Myspaceship.m_strRank);
    const auto tier = TierRow(rank);
    const int32_t maxlevel = tier ? tier->MAXLEVEL : 0;
    if (m_Myspaceship.m_iLevel >= maxlevel) {
        // Run on the detail screen: a success closes this screen before the task's last steps.
        if (csBattleshipinfo* opener = m_lpBattleshipinfo.get())
            opener->StartCoroutine(CoSpaceshipRankup(), "CoSpaceshipRankup");
        else
            StartCoroutine(CoSpaceshipRankup(), "CoSpaceshipRankup");
    } else {
        csMessagePopup::ShowPopup(
            rank + "랭크의 최대 레벨인 " + std::to_string(maxlevel) + "까지 레벨업이 필요합니다.", false);
    }
}

// Sends the request and hands the answer to ProcessSpaceshipRankup. The index and next rank are
// copied out before the wait, so the request does not depend on this screen's members.
eng::Task csSpaceshipRankup::CoSpaceshipRankup() {
    const int32_t myindex = m_Myspaceship.m_iUniqindex;
    const std::u16string next = Rank16(NextRank(Rank(m_Myspaceship.m_strRank)));
    // The screen can be destroyed while the request is pending, as the coroutine may be running on
    // the opener. The Ref then reads null and the answer is dropped instead of touching a dead
    // object.
    eng::Ref<csSpaceshipRankup> self(this);
    // A refusal naming an item row is short of that item; any other code the generic text.
    eng::TaskOf<csOutcome<ZGS_SPACESHIP_RANKUP_SUCC_U>> call =
        csRequestTask::Call<ZGS_SPACESHIP_RANKUP_SUCC_U>(
            [myindex, next](csNetworkManager& n) { return n.SendSpaceshipRankup(myindex, next); },
            {.overlayFrame = true, .showRefusal = false});
    const csOutcome<ZGS_SPACESHIP_RANKUP_SUCC_U> outcome = co_await call;
    if (csSpaceshipRankup* s = self.get()) s->ProcessSpaceshipRankup(outcome);
}

// An outcome that is neither refused nor ok shows nothing here and returns false.
bool csSpaceshipRankup::ProcessSpaceshipRankup(const csOutcome<ZGS_SPACESHIP_RANKUP_SUCC_U>& outcome) {
    if (outcome.refused()) ShowRankupRefusal(outcome.result());
    return outcome.ok() && ShowRankup(outcome.value());
}

void csSpaceshipRankup::ShowRankupRefusal(int32_t code) {
    // A code that names no item row has no text of its own.
    const auto item = code != 0 && code != 1 ? ItemRow(code) : nullptr;
    // Code 500 with an item row gives that item's name in the popup; 123456 without one gives the
    // general failure text.
    if (item)
        csMessagePopup::ShowPopup(eng::Format(Popuptext("csSpaceshipRankup1-1"), item->NAME.value_or("")),
                                  false);
    else
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
}

// Relies on the reply having been applied to csUserManager already: the reply is only used to
// check which ship it names, and the new rank and level come from the stored record.
bool csSpaceshipRankup::ShowRankup(const ZGS_SPACESHIP_RANKUP_SUCC_U& rec) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    csLobbyHub* hub = csLobbyHub::CURRENT;
    // Done ahead of the ship check, so gold and quests are refreshed even when the function then
    // returns false.
    if (hub != nullptr) {
        hub->RefreshMygold();
        hub->RefreshQuest();
    }
    // the ship shown, as the reply table filed it (a reply naming another ship leaves it)
    if (um == nullptr || m_Myspaceship.m_iUniqindex < 1 ||
        rec.m_iMyspaceshipindex != m_Myspaceship.m_iUniqindex)
        return false;
    const auto it = um->m_hashMyspaceships.find(m_Myspaceship.m_iUniqindex);
    if (it == um->m_hashMyspaceships.end()) return false;
    m_Myspaceship = it->second;
    // A separate copy, so the redraws below do not depend on the map entry staying in place.
    const ZGS_MYSPACESHIP record = it->second;
    if (csBattleshipinfo* opener = m_lpBattleshipinfo.get())
        opener->InitBattleshipinfo(record, false, nullptr);
    csBattleshipinfo::RefreshTeamscreen();
    eng::GameObject* canvas = csUIView::SceneCanvas();
    eng::GameObject* result = OpenScreen(m_pfRankupResult.get(), canvas, nullptr);
    m_RankupResult = result;
    // Without a result screen the copy is skipped, but the event is still logged and this screen
    // still closes.
    if (auto* view = result != nullptr ? result->GetComponent<csSpaceshipRankupResult>() : nullptr) {
        // The panel shown is a fresh one from the right panel's template, filled the same way.
        eng::GameObject* copy = nullptr;
        if (const csSpaceshipStatus* right = m_RightStatus.get()) {
            // Created without a parent; InitSpaceshipRankupResult places it and destroys it
            // together with the result screen.
            copy = eng::Instantiate(right->gameObject(), nullptr);
            if (auto* status = copy != nullptr ? copy->GetComponent<csSpaceshipStatus>() : nullptr) {
                const auto row = SpaceshipRow(record.m_iSpaceshipindex);
                status->InitSpaceshipStatus(record, row.get());
            }
        }
        view->InitSpaceshipRankupResult(record, copy);
    }
    // The record already holds the new rank, so ship kind 1 raised from C logs
    // SPACESHIPRANKUP_1_C+.
    eng::Device::Analytics().LogEvent(
        eng::Format("SPACESHIPRANKUP_{0}_{1}", record.m_iSpaceshipindex, Rank(record.m_strRank)),
        {{"item_id", std::to_string(static_cast<int64_t>(um->m_iUserindex))},
         {"item_name", um->m_strNickname},
         {"SPACESHIPINDEX", std::to_string(record.m_iSpaceshipindex)},
         {"SPACESHIPRANK:", Rank(record.m_strRank)}});
    // Comes last because the status panel copied above belongs to this screen.
    OnClickExit();
    return true;
}

// In this table ITEMINDEX holds a rank name, not an item number. A C ship looks for "C+"; if that
// row has INDEX 42, the popup opens for entry 42 of the rank market with this ship's unique index.
void csSpaceshipRankup::OnClickedMarketplanetitem() {
    // The rank market's offer of the target rank, in the market's own buy popup.
    const std::string next(NextRank(Rank(m_Myspaceship.m_strRank)));
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // The highest rank has no next one, so there is nothing to search for.
    if (db != nullptr && !next.empty())
        if (const auto& market = db->m_hashMarketplanetcsvs[kRankmarket])
            for (const auto& [index, row] : *market) {
                if (!row) continue;
                const auto item = row->find("ITEMINDEX");
                if (item == row->end() || item->second != next) continue;
                const auto number = row->find("INDEX");
                // The row's own INDEX column wins; the map key stands in when the column is
                // absent.
                const int32_t marketindex =
                    number != row->end() ? inventory::ParseCount(number->second) : index;
                if (csLobbyHub* hub = csLobbyHub::CURRENT)
                    hub->ShowMarketplanetBuypopup(gameObject(), ZGS_MYMARKETPLANETITEM{marketindex, 0, 0, 0},
                                                  kRankmarket, m_Myspaceship.m_iUniqindex);
                break;
            }
    // Hidden rather than closed, with or without an offer, since the buy popup has been handed
    // this object.
    gameObject()->SetActive(false);
}

void csSpaceshipRankup::OnClickedExit() { OnClickExit(); }
void csSpaceshipRankup::OnClickExit() { CloseScreen(gameObject()); }

void csSpaceshipRankup::Start() {
    FitHeight(gameObject());
    csUIView::Start();
}
