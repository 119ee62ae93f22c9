// The healing room's actions: its side tour, which opens over the room the first time it shows with
// a tired operator and reports itself done; its patient taken out of its bed, a bed unlocked for
// gold, the patient laid in a free bed again through the operator grid, then taken out from the solo
// arena's team screen, whose icon of an operator in a bed opens the healing popup.
#include <optional>
#include <string>
#include <vector>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/healing/csHealingcard.h"
#include "game/screens/healing/csHealingmenu.h"
#include "game/screens/healing/csHealingroom.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/operator/csOperatorlist.h"
#include "game/screens/spaceship/csSpaceshipBuyview.h"
#include "game/screens/story/csTutorialView.h"
#include "game/screens/teamsetting/csPvpsolosetting.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csSpeech.h"

namespace {

using journey::Act;

// The operator whose detail screen leads to the room, and the one the development player keeps
// in a bed.
constexpr int32_t kViewer = 201;
constexpr int32_t kPatient = 203;
constexpr int32_t kHearts = 12;

const std::vector<std::function<bool(Act&)>> kToRoom = {
    [](Act& a) { return journey::steps::OpenOperator(a, kViewer); },
    [](Act& a) { return a.Tap("Content/Mentalplus"); },  // the detail's mental items
    [](Act& a) { return a.Tap("Content/Healingroom"); },
};

std::vector<std::function<bool(Act&)>> ToRoom(std::vector<std::function<bool(Act&)>> then) {
    std::vector<std::function<bool(Act&)>> steps = kToRoom;
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

std::vector<csHealingcard*> Cards(Act& a) {
    std::vector<csHealingcard*> cards;
    auto* room = a.Shown<csHealingroom>();
    if (eng::GameObject* list = room ? room->m_objCardlist.get() : nullptr)
        list->GetComponentsInChildren(cards, false);
    return cards;
}

csHealingcard* CardOfBed(Act& a, int32_t bed) {
    for (csHealingcard* card : Cards(a))
        if (card->HEALINDEX() == bed && !(card->m_objLocktag && card->m_objLocktag->activeSelf()))
            return card;
    return nullptr;
}

bool Showing(const eng::Ref<eng::GameObject>& tag) { return tag && tag->activeSelf(); }

std::optional<int64_t> Figure(const eng::Ref<eng::Text>& label) {
    return label ? Act::Figure(label->text()) : std::nullopt;
}

std::string Bed(int32_t bed, std::string_view field) {
    return "HEALINGROOM[HEALINDEX=" + std::to_string(bed) + "]." + std::string(field);
}

// The patient's card, its menu's stop button pressed.
bool StopPatient(Act& a) {
    if (!a.Shown<csHealingroom>()) return a.Fail("the healing room does not open");
    for (csHealingcard* card : Cards(a)) {
        if (card->MYOPERATORINDEX() != kPatient) continue;
        a.m_Kept["bed"] = std::to_string(card->HEALINDEX());
        eng::GameObject* menu = card->m_objHealingmenu.get();
        return a.Tap(menu ? menu->FindChild("Stophealing") : nullptr);
    }
    return a.Fail("no bed shows operator " + std::to_string(kPatient));
}

std::string ShowsStopped(Act& a) {
    const int32_t bed = std::stoi(a.m_Kept["bed"]);
    csHealingcard* card = CardOfBed(a, bed);
    const bool empty = card && card->MYOPERATORINDEX() == 0 && Showing(card->m_objBlanktag);
    if (!empty) a.Fail("bed " + std::to_string(bed) + " does not show empty");
    if (a.DevRead() && a.Dev().Number(Bed(bed, "HEALOPERATOR")).value_or(0) != 0)
        a.Fail("the server keeps operator " + std::to_string(kPatient) + " in bed " + std::to_string(bed));
    auto* room = a.Shown<csHealingroom>();
    return "bed " + std::to_string(bed) + (empty ? " empty" : " still taken") + ", " +
           a.Same("hearts", room ? Figure(room->m_strHeartcount) : std::nullopt,
                  a.DevRead() ? std::optional<int64_t>(a.Dev().ItemCount(kHearts)) : std::nullopt);
}

// The lowest bed to unlock (the development tables price it in gold), its unlock button pressed.
bool UnlockBed(Act& a) {
    if (!a.Shown<csHealingroom>()) return a.Fail("the healing room does not open");
    csHealingcard* lowest = nullptr;
    for (csHealingcard* card : Cards(a))
        if (Showing(card->m_objUnlocktag) && (!lowest || card->HEALINDEX() < lowest->HEALINDEX()))
            lowest = card;
    if (!lowest) return a.Fail("no bed shows its unlock price");
    a.m_Kept["bed"] = std::to_string(lowest->HEALINDEX());
    return a.Tap(lowest->m_objUnlocktag->FindChild("Unlock"));
}

// The unlock price the bed to unlock draws, in the money its icon draws.
std::optional<journey::Price> BedPrice(Act& a) {
    csHealingcard* card = a.m_Kept.contains("bed") ? CardOfBed(a, std::stoi(a.m_Kept["bed"])) : nullptr;
    if (!card || !card->m_strUnlockgold) return std::nullopt;
    const std::string money =
        card->m_imgGoldicon ? Act::Drawn(card->m_imgGoldicon->gameObject()) : std::string();
    return journey::steps::DrawnPrice(card->m_strUnlockgold->gameObject(),
                                      money.find("rystal") != std::string::npos ? 9 : 7);
}

std::optional<int64_t> LobbyFigure(eng::Ref<eng::Text> csMainLobby::*label) {
    const csMainLobby* lobby = csMainLobby::INSTANCE.get();
    return lobby ? Figure(lobby->*label) : std::nullopt;
}

std::string ShowsUnlocked(Act& a) {
    const int32_t bed = std::stoi(a.m_Kept["bed"]);
    csHealingcard* card = CardOfBed(a, bed);
    const bool open = card && Showing(card->m_objBlanktag) && !Showing(card->m_objUnlocktag);
    if (!open) a.Fail("bed " + std::to_string(bed) + " does not show open");
    if (a.DevRead() && a.Dev().Number(Bed(bed, "UNLOCK")).value_or(0) != 1)
        a.Fail("the server did not unlock bed " + std::to_string(bed));
    const auto gold = a.Dev().Number("GOLD"), crystal = a.Dev().Number("CRYSTAL");
    const auto goldBefore = a.DevBefore().Number("GOLD"), crystalBefore = a.DevBefore().Number("CRYSTAL");
    if (a.DevRead() && gold == goldBefore && crystal == crystalBefore) a.Fail("the server took no price");
    return "bed " + std::to_string(bed) + (open ? " open" : " still locked") + ", " +
           a.Same("gold", LobbyFigure(&csMainLobby::m_strGold), gold) + ", " +
           a.Same("crystal", LobbyFigure(&csMainLobby::m_strCrystal), crystal);
}

csOperatorlist* HealGrid(Act& a) {
    auto* grid = a.Shown<csOperatorlist>();
    return grid && grid->m_iListmode == csOperatorlist::kHealing ? grid : nullptr;
}

// An open empty bed's select button: the operator grid in its healing mode, whose icons take no
// press until they have all come out.
bool SelectForBed(Act& a) {
    if (!a.Shown<csHealingroom>()) return a.Fail("the healing room does not open");
    for (csHealingcard* card : Cards(a)) {
        if (card->MYOPERATORINDEX() != 0 || !Showing(card->m_objBlanktag)) continue;
        if (!a.Tap(card->m_objBlanktag->FindChild("Select"))) return false;
        a.Until(
            [&a] {
                csOperatorlist* grid = HealGrid(a);
                return grid && !grid->m_bRevealing;
            },
            5.f, "the operator grid's icons to come out");
        return true;
    }
    return a.Fail("no bed shows empty");
}

bool CheckPatient(Act& a) {
    csOperatorlist* grid = HealGrid(a);
    if (!grid) return a.Fail("the operator grid does not open for a bed");
    return a.Tap(journey::steps::OperatorIconUnder(grid, kPatient));
}

bool StartHealing(Act& a) {
    csOperatorlist* grid = HealGrid(a);
    if (!grid) return a.Fail("the operator grid closed");
    return a.Tap(grid->m_objHealingtag ? grid->m_objHealingtag->FindChild("Healstart") : nullptr);
}

std::string ShowsLaid(Act& a) {
    std::optional<int32_t> bed;
    for (csHealingcard* card : Cards(a))
        if (card->MYOPERATORINDEX() == kPatient) bed = card->HEALINDEX();
    if (!bed) {
        a.Fail("no bed of the room shows operator " + std::to_string(kPatient));
        return "operator " + std::to_string(kPatient) + " in no bed";
    }
    if (a.DevRead() && a.Dev().Number(Bed(*bed, "HEALOPERATOR")).value_or(0) != kPatient)
        a.Fail("the server has operator " + std::to_string(kPatient) + " in another bed");
    return "operator " + std::to_string(kPatient) + " in bed " + std::to_string(*bed) + " (server " +
           std::to_string(a.Dev().Number(Bed(*bed, "HEALOPERATOR")).value_or(0)) + ")";
}

// The solo arena's team screen, its lists built: its ship tab.
bool ShipTabOfTeam(Act& a) {
    auto* team = a.Shown<csPvpsolosetting>();
    if (!team) return a.Fail("the solo arena's team screen does not open");
    if (!team->m_bInitialized) {
        a.Again();
        return true;
    }
    return a.Tap("Tabs/Tab1");
}

// A kind not owned, its greyed icon pressed: the purchase screen opens over the team screen.
bool PressShipForSale(Act& a) {
    auto* team = a.Shown<csPvpsolosetting>();
    if (!team) return a.Fail("the solo arena's team screen does not open");
    for (const auto& ref : team->m_lstUniticons[1])
        if (auto* ship = dynamic_cast<csSpaceshipicon*>(ref.get());
            ship && ship->m_Myspaceshipdata.m_iUniqindex < 1)
            return a.Tap(ship->gameObject());
    return a.Fail("the team screen's ship list offers no kind for sale");
}

bool LeavePurchase(Act& a) {
    auto* view = a.Shown<csSpaceshipBuyview>();
    if (!view) return a.Fail("the purchase screen does not open");
    return a.Tap(view->gameObject()->FindChild("Content/Spaceshipinfoback/Exit"));
}

// The team screen's list icon of the patient, in its bed: the healing popup.
bool PressPatientIcon(Act& a) {
    auto* team = a.Shown<csPvpsolosetting>();
    if (!team) return a.Fail("the solo arena's team screen does not open");
    std::vector<csOperatoricon*> icons;
    team->gameObject()->GetComponentsInChildren<csOperatoricon>(icons, false);
    for (csOperatoricon* icon : icons)
        if (icon->m_Myoperatordata.m_iUniqindex == kPatient && icon->m_lpMyhealtable.m_iOperatorindex > 0)
            return a.Tap(icon->gameObject());
    return a.Fail("the team screen shows operator " + std::to_string(kPatient) + " in no bed");
}

bool StopFromPopup(Act& a) {
    auto* popup = a.Shown<csHealingpopup>();
    if (!popup || !popup->m_Healingmenu) return a.Fail("the healing popup does not open");
    return a.Tap(popup->m_Healingmenu->gameObject()->FindChild("Stophealing"));
}

// A patient not healed whole is asked about first.
bool AnswerIfAsked(Act& a) { return !a.Shown<csMessagePopup>() || a.Answer(true); }

std::string ShowsStoppedFromTeam(Act& a) {
    if (a.Shown<csHealingpopup>()) a.Fail("the healing popup stays open");
    auto* team = a.Shown<csPvpsolosetting>();
    bool marked = false;
    if (team) {
        std::vector<csOperatoricon*> icons;
        team->gameObject()->GetComponentsInChildren<csOperatoricon>(icons, false);
        for (csOperatoricon* icon : icons)
            marked =
                marked || (icon->m_Myoperatordata.m_iUniqindex == kPatient &&
                           (icon->m_lpMyhealtable.m_iOperatorindex > 0 || Showing(icon->m_objHealingtag)));
    }
    if (!team || marked)
        a.Fail("the team screen still shows operator " + std::to_string(kPatient) + " healing");
    const bool held =
        a.Dev().Number("HEALINGROOM[HEALOPERATOR=" + std::to_string(kPatient) + "].HEALINDEX").has_value();
    if (a.DevRead() && held) a.Fail("the server keeps operator " + std::to_string(kPatient) + " in a bed");
    return "operator " + std::to_string(kPatient) + (marked ? " still healing" : " out of its bed") +
           " on the team screen" + (a.DevRead() && !held ? " (server: in no bed)" : "");
}

// The tour's step over the room: its text kept, its hole pressed.
bool PassTour(Act& a) {
    auto* tour = a.Shown<csTutorialView>();
    if (!tour) return a.Fail("no tour opens over the healing room");
    if (!a.Shown<csHealingroom>()) return a.Fail("the tour opens without the healing room");
    eng::GameObject* guide = tour->m_objGuide.get();
    eng::GameObject* balloon = guide ? guide->GetChild(1) : nullptr;
    const csSpeech* speech = balloon ? balloon->GetComponent<csSpeech>() : nullptr;
    if (!speech || speech->m_textSpeech.empty()) return a.Fail("the tour's balloon says nothing");
    a.m_Kept["step"] = std::to_string(tour->TUTORIALINDEX());
    a.m_Kept["said"] = speech->m_textSpeech;
    return a.Tap("Content/Passhole");
}

std::string ShowsTourDone(Act& a) {
    if (a.Shown<csTutorialView>()) a.Fail("the tour opens again over the room");
    if (!a.Shown<csHealingroom>()) a.Fail("the healing room does not show again");
    // Each finished tour is one code unit of its group: the room's is group 20.
    const auto held = [&a](const csDevPlayer& p) {
        return p.Text("TUTOEXDATAS").value_or("").find('\x14') != std::string::npos;
    };
    if (a.DevRead() && held(a.DevBefore())) a.Fail("the server had the room's tour done before");
    if (a.DevRead() && !held(a.Dev())) a.Fail("the server does not hold the room's tour done");
    std::string said = a.m_Kept["said"];
    for (char& c : said)
        if (c == '\n') c = ' ';
    return "step " + a.m_Kept["step"] + " said \"" + said + "\", passed, not shown again" +
           (a.DevRead() ? " (server: the room's tour done)" : "");
}

const journey::Actions kHealing(
    "healing", 41,
    {
        // The room's first opening with a tired operator: before the other actions open it.
        {"healing room tour", "ZGS_TUTOEX_COMPLETE",
         ToRoom({PassTour, [](Act& a) { return a.Tap("Content/Exit"); },
                 [](Act& a) { return a.Tap("Content/Healingroom"); }}),
         ShowsTourDone},
        {"healing stop", "ZGS_HEALING_OUT_OPERATOR",
         ToRoom({StopPatient, [](Act& a) { return a.Answer(true); }}),  // not healed whole: asked first
         ShowsStopped},
        {"healing bed unlock",
         "ZGS_HEALING_UNLOCKINDEX",
         ToRoom({UnlockBed}),
         ShowsUnlocked,
         {},
         {},
         false,
         false,
         {},
         BedPrice},
        // The grid lays operators in beds but leaves the room as it was: the room is opened again.
        {"healing start", "ZGS_HEALING_SET_OPERATORS",
         ToRoom({SelectForBed, CheckPatient, StartHealing, [](Act& a) { return a.Tap("Content/Exit"); },
                 [](Act& a) { return a.Tap("Content/Healingroom"); }}),
         ShowsLaid},
        // The screen marks who is healing when it shows again, not at its first filling: a ship of
        // its list not owned opens the purchase screen over it, whose exit shows it again.
        {"healing stop from the arena team",
         "ZGS_HEALING_OUT_OPERATOR",
         {[](Act& a) { return a.Tap("Lobby/Rightmenu/btnPvp"); }, [](Act& a) { return a.Tap("Solobattle"); },
          [](Act& a) { return a.Tap("Teamsetting"); }, ShipTabOfTeam, PressShipForSale, LeavePurchase,
          [](Act& a) { return a.Tap("Tabs/Tab0"); }, PressPatientIcon, StopFromPopup, AnswerIfAsked},
         ShowsStoppedFromTeam},
    });

}  // namespace
