// The tutorial overlay's presses: each calls the handler of the screen the step stands for, as
// the player's tap on it would, and reports whether that screen was there to take it.
#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "game/battle/csGameManager.h"
#include "game/flow/csMainManager.h"
#include "game/screens/homeworld/csMothership.h"
#include "game/screens/inventory/csInventory.h"
#include "game/screens/inventory/csItempopup.h"
#include "game/screens/inventory/csUseitemView.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/market/csGachyagate.h"
#include "game/screens/market/csGachyaresult.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/screens/operator/csOperatorlist.h"
#include "game/screens/spaceship/csBattleshipinfo.h"
#include "game/screens/spaceship/csSpaceshiplist.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/worldmap/csExploretable.h"
#include "game/screens/worldmap/csWorldmap2.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csIcon.h"
#include "game/ui/csInventoryitems.h"
#include "game/ui/csMissionbriefing.h"
#include "game/ui/csPreview.h"
#include "game/ui/csTutorialPress.h"

namespace {

// Gets a component of lobby window n, or null when the lobby, the window or the component is
// missing, so a caller needs a single null test. The number and the type have to agree: this file
// pairs 0 with csWorldmap2, 2 with csBattleManage, 3 with csMothership and 4 with csInventory. A
// wrong pair still compiles, and the press is then refused.
template <class T>
T* LobbyViewOf(int32_t n) {
    csMainLobby* lobby = csMainLobby::INSTANCE.get();
    eng::GameObject* view = lobby ? lobby->LobbyView(n) : nullptr;
    return view ? view->GetComponent<T>() : nullptr;
}

// An unset reference gives null instead of being followed, which lets the helpers below walk from
// screen to screen without a test of their own for it.
template <class T>
T* On(const eng::Ref<eng::GameObject>& obj) {
    return obj ? obj->GetComponent<T>() : nullptr;
}

// A target without children gives null just as a missing target does, and the callers take both as
// nothing to press.
eng::GameObject* FirstChild(const eng::GameObject* target) {
    return target != nullptr ? target->GetChild(0) : nullptr;
}

csSpaceshiplist* SpaceshiplistOf(const csBattleManage* manage) {
    return manage != nullptr ? On<csSpaceshiplist>(manage->m_Spaceshiplist) : nullptr;
}

// Reads element 0 alone, so the awakening press acts on the first operator list's detail, whatever
// arg says.
csOperatorSetting* FirstOperatorsetting(const csBattleManage* manage) {
    const csOperatorlist* list = manage != nullptr ? On<csOperatorlist>(manage->m_Operatorlist[0]) : nullptr;
    return list != nullptr ? list->m_Operatorsetting.get() : nullptr;
}

// Walks from the inventory to its item popup and on to the popup's use panel. A missing link at
// either step ends in null, and the use press is then refused.
csUseitemView* UsePanelOf(const csInventory* inventory) {
    const csItempopup* popup = inventory != nullptr ? inventory->m_objItemview.get() : nullptr;
    return popup != nullptr ? On<csUseitemView>(popup->m_objUseitem) : nullptr;
}

}  // namespace

// Looks up the shared screens first, then lets the case for the press test just the ones it needs
// before calling a handler. True means the handler was called, not that the screen agreed to act:
// a locked map still gives true. The tests are for existence, not visibility, so a hidden screen
// takes its press too. What arg and arg2 mean depends on the press.
bool csMainManager::TutorialPress(csTutorialPress press, int32_t arg, int32_t arg2, eng::GameObject* target) {
    using P = csTutorialPress;
    csMainLobby* lobby = csMainLobby::INSTANCE.get();
    csBattleManage* manage = LobbyViewOf<csBattleManage>(2);
    // Just 0 picks the lobby's team screen; 1 or another value picks the hub's. This is worked out
    // for every press, even where arg is a tab or an index, but only the fleet presses and
    // StopPreview read it.
    csBattleshipsetting* fleet = arg == 0 ? (lobby ? lobby->m_BattleshipSetting.get() : nullptr)
                                          : (manage ? manage->m_Battleshipsetting.get() : nullptr);
    // The cast gives null both for an empty reference and for an object of another type, so one
    // test covers the two.
    auto* briefing = lobby ? dynamic_cast<csMissionbriefing*>(lobby->m_StartMissioninfo.get()) : nullptr;
    csGachyagate* gate = nullptr;
    if (lobby != nullptr)
        if (eng::GameObject* g = lobby->Gachyagate()) gate = g->GetComponent<csGachyagate>();
    switch (press) {
        case P::LobbyTab:
            if (lobby == nullptr) return false;
            lobby->OnClickedBottommenu(arg);
            return true;
        case P::MissionInfo: {
            // The lobby's briefing, made again when its exit destroyed the last one.
            eng::GameObject* obj = lobby != nullptr ? lobby->MakeStartMissioninfo() : nullptr;
            auto* shown = obj != nullptr ? obj->GetComponent<csMissionbriefing>() : nullptr;
            if (shown == nullptr) return false;
            obj->SetActive(true);
            shown->GetMissionInfo(arg, nullptr, true);
            return true;
        }
        // Works on the briefing the lobby already holds and never makes one, so a MissionInfo
        // press or the like has to come first.
        case P::MissionStartbattle:
            if (briefing == nullptr) return false;
            briefing->OnClickedStartbattle();
            return true;
        // The battle is ended and the game mode refreshed before the lobby is redrawn. The first
        // two are this manager's own work and need no lobby, so the answer is true even without
        // one.
        case P::BackToLobby:
            BattleEnd(false);
            RefreshGamemode(false);
            if (lobby != nullptr) lobby->RefreshMainlobby(1);
            return true;
        case P::LobbyUnits:
            if (lobby == nullptr) return false;
            lobby->OnClickedUnits();
            return true;
        // No screen's handler is involved here: the press just shows an object this manager holds.
        case P::TutorialCheck: {
            eng::GameObject* check = m_objTutorialCheck.get();
            if (check == nullptr) return false;
            check->SetActive(true);
            return true;
        }

        // ---- the fleet team screen: arg 0 the lobby's, 1 the fleet hub's ----
        case P::FleetIcon: {
            // The step points at the slot, while the handler wants the icon inside it, which is
            // the slot's first child.
            eng::GameObject* icon = FirstChild(target);
            if (fleet == nullptr || icon == nullptr) return false;
            fleet->OnClickedIcon(icon);
            return true;
        }
        case P::FleetBlankicon: {
            // The target's own icon comes first and the first child's is the fallback. For a slot
            // with an icon of its own whose child has one too, the slot's own is passed on.
            csIcon* icon = target != nullptr ? target->GetComponent<csIcon>() : nullptr;
            // an empty panel slot is pointed at as the slot: its hidden icon takes the touch
            if (eng::GameObject* child = icon == nullptr ? FirstChild(target) : nullptr)
                icon = child->GetComponent<csIcon>();
            if (fleet == nullptr || icon == nullptr) return false;
            fleet->OnClickedBlankicon(icon);
            return true;
        }
        case P::FleetTeamicon: {
            // Found by name and not by position, so renaming that child in the slot makes this
            // press fail.
            eng::GameObject* icon = target != nullptr ? target->FindChild("Operatoricon") : nullptr;
            if (fleet == nullptr || icon == nullptr) return false;
            fleet->OnClickedTeamicon(icon);
            return true;
        }
        case P::FleetExit:
            if (fleet == nullptr) return false;
            fleet->OnClickedExit();
            return true;
        case P::FleetClickExit:
            if (fleet == nullptr) return false;
            fleet->OnClickExit();
            return true;
        case P::FleetUnitlisttab:
            if (fleet == nullptr) return false;
            // arg is already spent on choosing the team screen, so the tab travels in arg2: arg 1
            // with arg2 2 asks the hub's screen for tab 2.
            fleet->OnClickedUnitlisttab(arg2);
            return true;
        case P::FleetChangeView:
            if (fleet == nullptr) return false;
            fleet->OnClickedChangeView();
            return true;
        // A question and not a press. False stands both for a screen that is not saving and for no
        // screen, so it can't be read as a refusal.
        case P::FleetSaving:
            return fleet != nullptr && fleet->ISSAVINGTEAM();
        case P::StopPreview: {
            // The team screen's ship preview is the one it started last.
            csPreview* preview = csPreview::INSTANCE.get();
            // The team screen is only required to exist; the call goes to the one current preview,
            // whichever team screen arg picked.
            if (fleet == nullptr || preview == nullptr) return false;
            preview->PausePreview();
            return true;
        }

        // ---- the fleet hub and its spaceship and operator screens ----
        case P::ManageBattleshipsetting:
            if (manage == nullptr) return false;
            manage->OnClickedBattleshipsetting();
            return true;
        case P::ManageSpaceship:
            if (manage == nullptr) return false;
            manage->OnClickedSpaceshipmanage(arg);
            return true;
        case P::ManageExit:
            if (manage == nullptr) return false;
            manage->OnClickedExit();
            return true;
        case P::SpaceshipIcon: {
            csSpaceshiplist* list = SpaceshiplistOf(manage);
            eng::GameObject* icon = FirstChild(target);
            if (list == nullptr || icon == nullptr) return false;
            list->OnClickedIcon(icon);
            return true;
        }
        case P::SpaceshipLevelup: {
            const csSpaceshiplist* list = SpaceshiplistOf(manage);
            // The ship's detail is reached through the spaceship list, so both have to be wired to
            // the hub for a level-up.
            csBattleshipinfo* info = list != nullptr ? list->m_Battleshipinfo.get() : nullptr;
            if (info == nullptr) return false;
            info->OnClickedLevelup();
            return true;
        }
        case P::Awaken: {
            csOperatorSetting* setting = FirstOperatorsetting(manage);
            if (setting == nullptr) return false;
            setting->OnClickedAwaken();
            return true;
        }

        // ---- the home world's gacha gate ----
        case P::Gachya:
            if (auto* mothership = LobbyViewOf<csMothership>(3)) {
                mothership->OnClickedGachya();
                return true;
            }
            return false;
        case P::ExcuteGachya:
            if (gate == nullptr) return false;
            // arg2 serves as a flag here: 0 is false and any other value is true.
            gate->ExcuteGachya(arg, arg2 != 0);
            return true;
        case P::GachyaConfirm: {
            // The result screen hangs from the gate. Once it is closed and gone the reference
            // reads as empty, so a second confirm returns false.
            csGachyaresult* result = gate != nullptr ? gate->m_Gachyaresult.get() : nullptr;
            if (result == nullptr) return false;
            result->OnClickedConfirm();
            return true;
        }
        case P::GachyaExit:
            if (gate == nullptr) return false;
            gate->OnClickedExit();
            return true;

        // ---- the inventory window ----
        case P::InventoryMenu: {
            csInventory* inventory = LobbyViewOf<csInventory>(4);
            if (inventory == nullptr) return false;
            inventory->OnClickedLeftmenu(arg);
            return true;
        }
        case P::InventoryItem: {
            // The target only leads up to its row; the cell pressed is the one arg names. The two
            // have to agree, or the popup opens for another cell than the one pointed at.
            csInventoryitems* row =
                target != nullptr ? target->GetComponentInParent<csInventoryitems>() : nullptr;
            if (row == nullptr) return false;
            row->OnClickedItemicon(arg);
            return true;
        }
        case P::UseItem: {
            csUseitemView* use = UsePanelOf(LobbyViewOf<csInventory>(4));
            if (use == nullptr) return false;
            use->OnClickedUse();
            return true;
        }

        // ---- the battle ----
        case P::ShowStriker: {
            csGameManager* gm = csGameManager::INSTANCE.get();
            if (gm == nullptr) return false;
            // The flag is raised before the handler runs, so the handler finds it set, and this
            // press does not lower it again.
            gm->ISWAVING(true);
            gm->OnClickedShowStriker(arg);
            return true;
        }

        // ---- the world map and its exploration slots ----
        case P::Exploremode:
            // The call goes to the lobby, which brings up its map, so the map window is required
            // as well though nothing here uses it.
            if (lobby == nullptr || LobbyViewOf<csWorldmap2>(0) == nullptr) return false;
            lobby->OnClickedExploremode();
            return true;
        case P::ExploreReward: {
            // The step may point at a button deep in the slot, so the slot is looked for upwards
            // from the target.
            csExploretable* slot =
                target != nullptr ? target->GetComponentInParent<csExploretable>() : nullptr;
            if (slot == nullptr) return false;
            slot->OnClickedGetReward();
            return true;
        }
        case P::Moiwar:
            if (auto* map = LobbyViewOf<csWorldmap2>(0)) {
                map->OnClickedMoiwar();
                return true;
            }
            return false;
    }
    // Every case above returns for itself, so control gets here only for a value that has no case.
    // A press refused for want of its screen returns false without this warning.
    eng::Debug::LogWarning("tutorial press {} has no screen to take it", static_cast<int32_t>(press));
    return false;
}
