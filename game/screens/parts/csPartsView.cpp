/*
 * Fills the parts detail screen from one owned-part record and handles its lock, equip, reroll,
 * exit and back-key input. InitPartsview stores the record in m_Partsdata together with the fleet
 * context, and the drawing helpers and click handlers then work from those members, so it has to
 * run before them. A lock click goes to the server through CoLockParts, and its reply updates
 * m_Partsdata before the toggle is synced to it again. While m_bRequesting is set, the click
 * handlers and the back key do nothing.
 */
#include "game/screens/parts/csPartsView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Animation.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsParts.h"
#include "game/screens/parts/csPartsStatline.h"
#include "game/screens/parts/csRerollparts.h"
#include "game/state/csPrefkeys.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csPreview.h"
#include "game/ui/csRequestTask.h"

using namespace csPartsStatline;

std::string csPartsView::TeamLabel(int32_t team) {
    switch (team) {
        case 0:
            return "TEAM 1";
        case 1:
            return "STRIKER A";
        case 2:
            return "STRIKER B";
        default:
            return {};
    }
}

// Only child 0 is scaled, and only on screens lower than kDesignHeight: a height of 1778 gives k =
// 1778 / 3556 = 0.5. A height of zero or a missing child leaves the scale as it is.
void csPartsView::Start() {
    INSTANCE = gameObject();
    if (const eng::RectTransform* rt = gameObject()->rectTransform()) {
        const float h = rt->sizeDelta().y;
        eng::GameObject* content = gameObject()->GetChild(0);
        if (h > 0.f && h < kDesignHeight && content) {
            const float k = h / kDesignHeight;
            content->transform()->SetLocalScale({k, k, 1.f});
        }
    }
    csPartsViewBase::Start();
}

void csPartsView::OnDestroy() {
    // A newer detail screen may already have put itself into INSTANCE, so an older one clears the
    // reference only while it is still its own.
    if (INSTANCE.get() == gameObject()) INSTANCE = nullptr;
    csPartsViewBase::OnDestroy();
}

void csPartsView::InitPartsview(const ZGS_MYPART& record, int32_t tierup, bool fromTeamsetting,
                                csBattleshipsetting* fleetsetting, int32_t spaceshipindex,
                                const std::string& spaceshiprank) {
    // Refills while open keep what the first pause found.
    m_bPausedpreview = csPreview::PauseCovered() || m_bPausedpreview;
    m_strSpaceshiprank = spaceshiprank;
    m_iSpaceshipindex = spaceshipindex;
    m_Fleetsetting = fleetsetting;
    m_bFromTeamsetting = fromTeamsetting;
    m_Partsdata = record;
    // The equip button needs an owned part (index 1 or higher), an opening from the team setting
    // and a ship. DrawEquipButton reads the members assigned above, so it must come after them.
    if (record.m_iUniqindex >= 1 && fromTeamsetting && spaceshipindex >= 1) DrawEquipButton();

    // CoRevealStatusline puts its gauge in as child 0 of a stat text. A refill during that wait
    // removes the gauge here, so none is left over the new record's stats.
    for (const auto& text : m_strStatuses) {
        eng::GameObject* gauge = text ? text->gameObject()->GetChild(0) : nullptr;
        if (gauge) eng::Destroy(gauge);
    }
    SetPartsSprite(m_imgParts, record);
    SetTierSprite(m_imgTier, record);
    SyncLockToggle();
    SetLockInteractable(true);

    const int32_t tier = Tier(record);
    if (eng::Button* up = m_btnLevelsup.get()) {
        if (eng::GameObject* enable = up->gameObject()->FindChild("enable"))
            enable->SetActive(tier != kMaxTier);
    }
    const auto tierRow = TierRow(tier);
    // A slot whose option kind is 0 hides its row. After a tier-up, the slot that the new tier's
    // BASICSTATCOUNT names is held back and revealed by the coroutine; the count is 1-based, so 3
    // picks s = 2, the third row. The other slots are written at once.
    for (int32_t s = 0; s < kSlots; ++s) {
        eng::Text* text = m_strStatuses[static_cast<size_t>(s)].get();
        eng::GameObject* row = text ? text->gameObject()->parent() : nullptr;
        if (record.m_arrOptionkinds[static_cast<size_t>(s)] == 0) {
            if (text) text->SetText("");
            if (row) row->SetActive(false);
        } else if (tierup != 0 && tierRow && tierRow->BASICSTATCOUNT == s + 1) {
            if (text) text->SetText("");
            if (row) row->SetActive(false);
            StartCoroutine(CoRevealStatusline(s), "CoRevealStatusline");
        } else {
            ShowStatusline(s);
        }
    }
    const auto shape = ShapeRow(record.m_iPartindex);
    if (eng::Text* info = m_strInfo.get())
        info->SetText(shape ? shape->INFO2_ENG.value_or("") : std::string());

    // The tier-up panel starts over for this part: the stat panel shown, nothing chosen.
    BuildMateriallist();
    csIcon::SetActive(m_objStatuspan, true);
    csIcon::SetActive(m_objPartslistpan, false);
    if (eng::Button* status = m_btnStatus.get()) status->gameObject()->SetActive(false);
    if (eng::Button* up = m_btnLevelsup.get()) up->gameObject()->SetActive(true);
    for (const auto& slot : m_objUsepartsicons) csIcon::SetActive(slot, false);
    eng::GameObject* ready = m_btnTierupbutton ? m_btnTierupbutton->FindChild("enable") : nullptr;
    if (ready) ready->SetActive(false);
    ClearMaterialcopies();
    ShowTierupwords();
}

// Finds the ship by index and its rank row by name, then shows the button only if the part's shape
// matches one of the four slots of that rank. Any failed lookup returns before the button is
// touched.
void csPartsView::DrawEquipButton() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (db == nullptr || um == nullptr) return;
    const auto ship = db->m_hashSpaceships.find(m_iSpaceshipindex);
    if (ship == db->m_hashSpaceships.end() || !ship->second || !ship->second->RANK) return;
    const jsSpaceshiprank* rank = nullptr;
    for (const jsSpaceshiprank& r : *ship->second->RANK) {
        if (r.RANKING.value_or("") == m_strSpaceshiprank) {
            rank = &r;
            break;
        }
    }
    const int32_t shape = Shape(m_Partsdata);
    // Shape 0 is turned away before the comparison, since it would otherwise match a slot that
    // holds 0.
    if (rank == nullptr || shape == 0) return;
    const bool fits = rank->PARTSSLOT1 == shape || rank->PARTSSLOT2 == shape || rank->PARTSSLOT3 == shape ||
                      rank->PARTSSLOT4 == shape;
    if (!fits) return;
    csIcon::SetActive(m_btnEquip, true);
    int32_t team = -1;
    // The team is the position in m_Myteams of the first team holding this part's id, and -1 means
    // none. A part found in m_Myteams[1] gives team 1, so the label starts with "STRIKER A" and
    // offers Unequip. OnClickedEquip later passes the resulting m_bEquipped on to the fleet.
    for (size_t k = 0; k < um->m_Myteams.size() && team < 0; ++k) {
        for (const int32_t id : um->m_Myteams[k].m_iPartsids) {
            if (id == m_Partsdata.m_iUniqindex) team = static_cast<int32_t>(k);
        }
    }
    m_bEquipped = team >= 0;
    std::string label;
    if (m_bEquipped) {
        label = TeamLabel(team) + " <color=red>Unequip</color> parts";
    } else {
        int32_t selected =
            eng::PlayerPrefs::GetInt(csPrefkeys::PerUser(um->m_iUserindex, csPrefkeys::MYTEAMINDEX), 0);
        if (selected < 0 || selected > 2) selected = 0;  // a stored index outside the teams reads team 1
        label = TeamLabel(selected) + " <color=yellow>Equip</color> parts";
    }
    eng::GameObject* text = m_btnEquip ? m_btnEquip->FindChild("enable/text") : nullptr;
    if (eng::Text* t = text ? text->GetComponent<eng::Text>() : nullptr) t->SetText(label);
}

// Redraws with a new record in the same fleet context. Passing tierup 0 writes all stat rows at
// once, with no delayed reveal.
void csPartsView::RefreshPartsview(const ZGS_MYPART& record) {
    InitPartsview(record, 0, m_bFromTeamsetting, m_Fleetsetting.get(), m_iSpaceshipindex, m_strSpaceshiprank);
}

// A slot without a stat line gets an empty text and a hidden row. Otherwise the row is switched on
// again, which is what ends the hiding done by InitPartsview.
void csPartsView::ShowStatusline(int32_t slot) {
    if (slot < 0 || slot >= kSlots) return;
    eng::Text* text = m_strStatuses[static_cast<size_t>(slot)].get();
    if (text == nullptr) return;
    const auto line = StatLine(m_Partsdata, slot, Percent::Fixed2);
    text->SetText(line.value_or(""));
    if (eng::GameObject* row = text->gameObject()->parent()) row->SetActive(line.has_value());
}

// The stat line appears about 1.2 seconds after the start: 0.2 before the gauge is made and 1 more
// before the text is written. The text comes from m_Partsdata at that moment, so a record swapped
// in during the wait is the one shown.
eng::Task csPartsView::CoRevealStatusline(int32_t slot) {
    co_await eng::WaitSeconds(0.2f);
    eng::Text* text = m_strStatuses[static_cast<size_t>(slot)].get();
    const eng::ObjectTemplate* tmpl = m_Rerollparts ? m_Rerollparts->m_pfRerollgauage.get() : nullptr;
    eng::Ref<eng::GameObject> gauge;
    if (text && tmpl) {
        if (eng::GameObject* g = eng::Instantiate(tmpl, text->gameObject())) {
            // First sibling means child 0, which is where InitPartsview looks for a leftover
            // gauge.
            g->SetAsFirstSibling();
            g->transform()->SetLocalScale({1.f, 1.f, 1.f});
            g->transform()->SetLocalPosition({0.f, 0.f, 0.f});
            gauge = g;
        }
    }
    co_await eng::WaitSeconds(1.f);
    ShowStatusline(slot);
    // A refill may have destroyed the gauge during the wait, hence the check.
    if (gauge) eng::Destroy(gauge.get());
}

// ---- lock ----

void csPartsView::SetLockInteractable(bool value) const {
    if (eng::Toggle* t = m_tglLock.get()) t->SetInteractable(value);
}

void csPartsView::SyncLockToggle() {
    eng::Toggle* toggle = m_tglLock.get();
    const bool locked = m_Partsdata.m_iLock == 1;
    // Leaving early when the toggle already agrees matters: setting the same value would raise no
    // change event, m_bIgnoreLockevent would stay set, and the player's next click would be
    // dropped.
    if (toggle == nullptr || toggle->isOn() == locked) return;
    // Set before SetIsOn, because the change event that call raises is what OnClickedLock must
    // recognise and drop.
    m_bIgnoreLockevent = true;
    toggle->SetIsOn(locked);
}

void csPartsView::OnClickedLock(bool isOn) {
    // The drop comes first: an event raised by the screen itself is never a request.
    if (m_bIgnoreLockevent) {
        m_bIgnoreLockevent = false;
        return;
    }
    if (m_bRequesting) return;
    // The index is passed by value, so the request stays with the part that was clicked even if
    // the screen is refilled before the answer.
    StartCoroutine(CoLockParts(isOn, m_Partsdata.m_iUniqindex), "CoLockParts");
}

eng::Task csPartsView::CoLockParts(bool lock, int32_t uniqindex) {
    // The general refusal and unreadable-answer messages are switched off because ProcessLockReply
    // shows its own text for both.
    eng::TaskOf<csOutcome<ZGS_LOCK_PARTS_SUCC_U>> call = csRequestTask::Call<ZGS_LOCK_PARTS_SUCC_U>(
        [uniqindex, lock](csNetworkManager& n) { return n.SendLockParts(uniqindex, lock ? 1 : 0); },
        {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_LOCK_PARTS_SUCC_U> outcome = co_await call;
    ProcessLockReply(outcome);
    // Whatever the answer, the toggle shows the record's state (a refusal puts it back).
    SyncLockToggle();
}

// The popup covers a refusal and an answer that carries the success opcode but did not come out as
// ok. For other failures nothing is shown here, and the toggle just returns to the record's state.
void csPartsView::ProcessLockReply(const csOutcome<ZGS_LOCK_PARTS_SUCC_U>& outcome) {
    if (outcome.ok()) {
        ShowLockParts(outcome.value());
    } else if (outcome.first<ZGS_LOCK_PARTS_FAIL_U>() != nullptr ||
               outcome.answer().Opcode() == proto::Op(ZGSProtocol::ZGS_LOCK_PARTS_SUCC_U)) {
        // The refusal's code is not shown.
        csMessagePopup::ShowPopup(kLockFailText, false);
    }
}

// The lock value from the reply is written first, so it holds even if the part is not in
// m_arrMyparts. If the part is there, the whole held record replaces the copy. The fleet screen,
// when there is one, is updated last so that it receives the new state.
void csPartsView::ShowLockParts(const ZGS_LOCK_PARTS_SUCC_U& rec) {
    m_Partsdata.m_iLock = rec.m_iIslock;
    if (const csUserManager* um = csUserManager::INSTANCE.get())
        for (const ZGS_MYPART& held : um->m_arrMyparts)
            if (held.m_iUniqindex == m_Partsdata.m_iUniqindex) m_Partsdata = held;
    csLobbyHub* hub = csLobbyHub::CURRENT;
    if (csBattleshipsetting* fleet = hub ? hub->BattleshipSetting() : nullptr) {
        fleet->SetAllTeamsettings();
        fleet->ChangeLockParts(m_Partsdata);
    }
}

// ---- equip, reroll, exit, back key ----

void csPartsView::OnClickedEquip() {
    if (m_bRequesting) return;
    if (csBattleshipsetting* fleet = m_Fleetsetting.get(); m_bFromTeamsetting && fleet)
        fleet->PartsTeamSelect(m_bEquipped, m_Partsdata.m_iUniqindex, m_Partsdata.m_iPartindex);
    // The base exit is called directly: this class's own OnClickedExit would run
    // CancelOperatorTeamselect right after the team selection made above.
    csPartsViewBase::OnClickedExit();
    eng::Destroy(gameObject());
}

void csPartsView::OnClickRerollparts() {
    if (m_bRequesting) return;
    csRerollparts* reroll = m_Rerollparts.get();
    if (reroll == nullptr) return;
    // Once the reroll panel is active, FixedUpdate stops handling the back key for this screen.
    reroll->gameObject()->SetActive(true);
    reroll->InitRerollparts(m_Partsdata, gameObject(), true);
}

void csPartsView::OnClickedExit() {
    if (m_bRequesting) return;
    if (csBattleshipsetting* fleet = m_Fleetsetting.get(); m_bFromTeamsetting && fleet) {
        fleet->CancelOperatorTeamselect();
        fleet->ReloadTotalinfo();
    }
    csPartsViewBase::OnClickedExit();
    eng::Destroy(gameObject());
    csPreview::RestartCovered(m_bPausedpreview);
}

// The back key works in two steps: while the status button is showing, it acts as a click on that
// button, and otherwise it closes the screen. The early returns come before TakeBackKey, so the
// key is not taken here during a request or while the reroll panel is open.
void csPartsView::FixedUpdate() {
    if (m_bRequesting) return;
    if (const csRerollparts* reroll = m_Rerollparts.get();
        reroll && reroll->gameObject()->activeInHierarchy())
        return;
    if (csUIView::TakeBackKey()) {
        if (m_btnStatus && m_btnStatus->gameObject()->activeSelf()) {
            OnClickedStatus();
        } else {
            OnClickedExit();
        }
    }
}
