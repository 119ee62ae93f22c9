/*
 * Runs the actions on one occupied bed: taking its operator out, and opening the mental item
 * screen, from a bed card or from a popup over an operator icon. The menu keeps its own copy of
 * the bed and a reference to its holder, so InitHealingmenu has to run before its buttons have
 * anything to act on. A stop goes from the click, through a question if the mental is not full, to
 * a server request. A successful reply is handed to the holder as a message by name, and the
 * holder redraws itself.
 */
#include "game/screens/healing/csHealingmenu.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/screens/healing/csHealingcard.h"
#include "game/screens/healing/csHealingroom.h"
#include "game/screens/healing/csHealstate.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMentalplusOpen.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPreview.h"
#include "game/ui/csRequestTask.h"

// ---- menu ----

void csHealingmenu::InitHealingmenu(const ZGS_MYHEALSLOT& bed, eng::GameObject* opener) {
    m_lpMyhealtable = bed;
    m_objOpener = opener;
}

// True when the bed names an operator (index 1 or more) that the user state still holds. The
// lookup is made at each click, so an operator lost since the bed was drawn counts as nobody.
// `out` may be null and is left untouched on false.
bool csHealingmenu::OwnedOperator(ZGS_MYOPERATOR* out) const {
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr || m_lpMyhealtable.m_iOperatorindex < 1) return false;
    const auto it = user->m_hashMyoperators.find(m_lpMyhealtable.m_iOperatorindex);
    if (it == user->m_hashMyoperators.end()) return false;
    if (out != nullptr) *out = it->second;
    return true;
}

// The percent is rounded down so that a gauge just short of full does not read 100: 99.9 of 100
// gives 99. A maximum of zero or less returns an empty text before the division.
std::string csHealingmenu::QuestionText(float mental, int32_t maxfatigue) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    std::string out;
    if (db == nullptr || maxfatigue <= 0) return out;
    const float percent = std::floor(mental / static_cast<float>(maxfatigue) * 100.f);
    eng::TryFormat(out, db->m_Popupcodes.GetText("csHealingmenu1-1"), percent);
    return out;
}

void csHealingmenu::OnClickedStophealing() {
    ZGS_MYOPERATOR op;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* user = csUserManager::INSTANCE.get();
    // A bed whose operator is no longer owned has nobody to take out.
    if (!OwnedOperator(&op) || db == nullptr || user == nullptr) return;
    // The record holds the mental from before the rest, so the present value is worked out from
    // the time passed since the start. In the room's test a stored 40 becomes 70 after 1800
    // seconds; that is below the maximum of 100, so the question is asked.
    const int32_t h = csHealstate::HealSeconds(*db, user->m_strAbilitylevels);
    const int64_t e = csHealstate::Elapsed(m_lpMyhealtable.m_lStarttime, eng::Clock::UtcNow());
    const float d = csHealstate::MentalNow(op.m_iMental, e, h);
    const int32_t max = csHealstate::MaxFatigue(*db);
    if (d < static_cast<float>(max)) {
        // The question can outlast this menu, so the callback holds a reference it checks again;
        // an answer given after the menu is destroyed does nothing.
        eng::Ref<csHealingmenu> self(this);
        csMessagePopup::ShowQuestion(
            QuestionText(d, max),
            [self] {
                if (csHealingmenu* m = self.get()) m->ConfirmStophealing();
            },
            true);
        return;
    }
    ConfirmStophealing();
}

void csHealingmenu::ConfirmStophealing() {
    // A repeated confirmation replaces the coroutine still waiting instead of running two side by
    // side. The indexes are passed by value, so a later InitHealingmenu cannot change what this
    // request asks for.
    StopCoroutine("CoHealingOutOperator");
    StartCoroutine(CoHealingOutOperator(m_lpMyhealtable.m_iSlotindex, m_lpMyhealtable.m_iOperatorindex),
                   "CoHealingOutOperator");
}

eng::Task csHealingmenu::CoHealingOutOperator(int32_t bed, int32_t myoperator) {
    // A refusal changes and shows nothing.
    eng::TaskOf<csOutcome<ZGS_HEALING_OUT_OPERATOR_SUCC_U>> call =
        csRequestTask::Call<ZGS_HEALING_OUT_OPERATOR_SUCC_U>(
            [bed, myoperator](csNetworkManager& n) { return n.SendHealingOutOperator(bed, myoperator); },
            {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_HEALING_OUT_OPERATOR_SUCC_U> outcome = co_await call;
    if (outcome.ok()) ProcessHealingOutOperator(outcome.value());
}

void csHealingmenu::ProcessHealingOutOperator(const ZGS_HEALING_OUT_OPERATOR_SUCC_U& rec) {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshQuest();
    // The reply object lives on this stack frame and the message carries its address, so a handler
    // has to copy what it wants to keep. If the holder was destroyed while the request ran, no
    // message is sent.
    csHealStopReply reply;
    reply.rec = rec;
    if (eng::GameObject* opener = m_objOpener.get())
        eng::SendMessage(opener, "OnHealStopSucc", static_cast<eng::Object*>(&reply));
}

void csHealingmenu::OnClickedChipitem() {
    ZGS_MYOPERATOR op;
    if (!OwnedOperator(&op)) return;
    eng::GameObject* opener = m_objOpener.get();
    if (opener == nullptr) return;
    const eng::Ref<eng::GameObject> keep = opener;
    // True tells a popup that the menu closes it, so it leaves the paused preview alone; a bed
    // card does nothing on this message. The opener is still read below, so the handler must not
    // destroy it on the spot.
    eng::SendMessage(opener, "OnClickedExit", true);
    csLobbyHub* hub = csLobbyHub::CURRENT;
    eng::GameObject* mental = hub != nullptr ? hub->MentalplusView() : nullptr;
    if (mental == nullptr) return;
    if (opener->GetComponent<csHealingpopup>() != nullptr) {
        csBattleshipsetting* fleet = hub->BattleshipSetting();
        csMentalplusOpen::Open(mental, fleet != nullptr ? fleet->gameObject() : nullptr, op, keep.get());
        return;
    }
    auto* card = opener->GetComponent<csHealingcard>();
    csHealingroom* room = card != nullptr ? card->m_Healingroom.get() : nullptr;
    if (room == nullptr) return;
    // The room was opened from the mental screen and hides it. Closing the room brings that screen
    // back, and null is passed as the screen to return to; passing the room would make the two
    // lead back to each other.
    if (room->m_objHideBack.get() == mental) {
        room->OnClickedExit();  // uncovers the mental screen
        csMentalplusOpen::Open(mental, nullptr, op, keep.get());
        return;
    }
    // Here the room itself goes along as the screen to hide, so leaving the mental screen shows
    // the room again.
    csMentalplusOpen::Open(mental, room->gameObject(), op, keep.get());
}

// ---- popup ----

csHealingpopup* csHealingpopup::ShowPopup(csOperatoricon* icon) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (icon == nullptr || user == nullptr) return nullptr;
    // Looked up by the operator's unique index, not by bed number. An operator in no bed returns
    // here, before the preview is paused.
    const auto bed = user->m_hashMyhealoperators.find(icon->m_Myoperatordata.m_iUniqindex);
    if (bed == user->m_hashMyhealoperators.end()) return nullptr;
    const ZGS_MYHEALSLOT record = bed->second;
    bool paused = false;
    // The result is kept because a preview that was not running must not be started when the popup
    // closes.
    if (csPreview* preview = csPreview::INSTANCE.get()) paused = preview->PausePreview();
    eng::GameObject* canvas = nullptr;
    if (csNavigator* nav = csNavigator::CURRENT)
        if (eng::GameObject* lobby = nav->LobbyRoot()) canvas = lobby->FindChild("Canvas");
    if (canvas == nullptr) canvas = csUIView::SceneCanvas();
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kTemplatePath);
    eng::GameObject* obj = csUIView::PlaceUnder(tmpl, canvas);
    auto* popup = obj != nullptr ? obj->GetComponent<csHealingpopup>() : nullptr;
    if (popup == nullptr) return nullptr;
    if (eng::RectTransform* rt = obj->rectTransform()) rt->SetAnchoredPosition({0.f, 0.f});
    popup->m_Openericon = icon;
    popup->m_bPausedpreview = paused;
    if (csOperatoricon* own = popup->m_Operatoricon.get()) {
        own->CopyIcon(icon);
        own->SetHealtable(record);
    }
    if (csHealingmenu* menu = popup->m_Healingmenu.get()) menu->InitHealingmenu(record, obj);
    return popup;
}

void csHealingpopup::OnClickedExit(bool calledbymenu) {
    // Restarting is left to a plain close. After a stop or a switch to the mental screen the
    // preview stays paused.
    if (!calledbymenu && m_bPausedpreview)
        if (csPreview* preview = csPreview::INSTANCE.get()) preview->RestartPreview();
    eng::Destroy(gameObject());
}

void csHealingpopup::OnHealStopSucc(eng::Object* arg) {
    auto* reply = dynamic_cast<csHealStopReply*>(arg);
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (reply == nullptr || user == nullptr) return;
    const auto op = user->m_hashMyoperators.find(reply->rec.m_iOperator);
    // The opener icon may be gone by now; the popup still closes below.
    if (csOperatoricon* icon = m_Openericon.get(); icon != nullptr && op != user->m_hashMyoperators.end()) {
        std::shared_ptr<const jsOperatordata> row;
        if (const csJsondatas* db = csJsondatas::INSTANCE.get())
            if (const auto it = db->m_hashOperators.find(op->second.m_iOperatorindex);
                it != db->m_hashOperators.end())
                row = it->second;
        icon->InitIcon(op->second, row, false, false);
        const auto bed = user->m_hashMyhealtables.find(reply->rec.m_iHealingindex);
        // A bed missing from the state gives a blank record, whose operator index of 0 takes the
        // healing mark off the icon.
        icon->SetHealtable(bed != user->m_hashMyhealtables.end() ? bed->second : ZGS_MYHEALSLOT{});
    }
    OnClickedExit(true);
}
