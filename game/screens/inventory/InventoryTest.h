/*
 * Builds the fixture that inventory screen tests run on: tables filled with known rows, a stub
 * lobby hub and a live inventory window on the test canvas. SetUp fills the tables before it makes
 * the window, because the window reads its rank order from them in Start. A test then puts items
 * into the user data with Own, lists a tab with List, and reads the result from the cells through
 * CellAt and Shown or from the window's own list through Stacks. Calls into the lobby land in the
 * hub's record, in order.
 */
#pragma once
// Test-only: the shared screen test with the inventory's templates, a small item table and a
// lobby hub that records its redraws.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/inventory/csInventory.h"
#include "game/screens/inventory/csInventoryTemplates.h"
#include "game/screens/inventory/csItempopup.h"
#include "game/state/csUserManager.h"
#include "game/ui/csInventoryitems.h"
#include "game/ui/csItem.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLobbyHub.h"
#include "testkit/ScreenTest.h"

namespace invtest {

// Registers itself as the current hub, so code that looks up csLobbyHub::CURRENT reaches the
// record. Closing the inventory window, for example, leaves the entry Bottommenu7.
class StubHub : public csLobbyHub {
public:
    StubHub() { CURRENT = this; }
    ~StubHub() override {
        // Only the hub still registered clears the pointer, so destroying an older stub leaves a
        // newer one in place.
        if (CURRENT == this) CURRENT = nullptr;
    }
    void RefreshMygold() override { calls.push_back("RefreshMygold"); }
    void RefreshQuest() override { calls.push_back("RefreshQuest"); }
    void RefreshItems() override { calls.push_back("RefreshItems"); }
    void OnClickedBottommenu(int32_t tab) override { calls.push_back("Bottommenu" + std::to_string(tab)); }
    eng::GameObject* ShowStartMissioninfo(int32_t mission) override {
        calls.push_back("Briefing" + std::to_string(mission));
        // No briefing object is made; the caller under test gets null here.
        return nullptr;
    }
    std::vector<std::string> calls;
};

// Gives a plain value. A test has to store it in the user data under its uniq number, the key the
// confirmation popup looks pieces up by. Only a lock of 1 draws the lock badge, so the default is
// an unlocked piece.
inline ZGS_MYOPERATOREQUIP Opequip(int32_t uniq, int32_t kind, std::u16string rank, int32_t exp,
                                   int32_t wearer = 0, int32_t lock = 0) {
    ZGS_MYOPERATOREQUIP e;
    e.m_iUniqindex = uniq;
    e.m_iEquipindex = kind;
    e.m_iExp = exp;
    e.m_strRank = std::move(rank);
    e.m_iOperatoruniqindex = wearer;
    e.m_iLock = lock;
    return e;
}

// A ship number of 1 or more makes the piece count as worn, so the default 0 leaves it on no ship.
inline ZGS_MYSPACESHIPEQUIP Shipequip(int32_t uniq, int32_t kind, std::u16string rank, int32_t exp,
                                      int32_t ship = 0, int32_t lock = 0) {
    ZGS_MYSPACESHIPEQUIP e;
    e.m_iUniqindex = uniq;
    e.m_iArtifactindex = kind;
    e.m_iExp = exp;
    e.m_strRank = std::move(rank);
    e.m_iSpaceshipuniqindex = ship;
    e.m_iLock = lock;
    return e;
}

// Items: 101 (DATA1 3), 102 (DATA1 1, REFUND 150), 103 (no icon), 300003 operator item of
// operator 3 (element 2), 300004 (element 4), 500100 box, 500200 choice package (DATA2 101 x 5,
// DATA4 1100003 x 1), 1100003 operator skin of operator 3. Operator-equipment kinds 1 (element 2)
// and 2 (element 4), grades C (levels 1..3 at exp 100, 300, 0) and B; spaceship-equipment kinds
// 0..2 with levels at exp 100 and 200.
class InventoryTest : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterInventoryTemplates();
        hub = std::make_unique<StubHub>();
        // The item popup is the inventory's: open it as the flow does.
        navigator.onItempopup = [](int32_t item, int32_t count, bool fromShortcut, eng::GameObject* opener) {
            // The window is looked up at call time, since it does not exist yet when this handler
            // is installed.
            csInventory* window = csInventory::INSTANCE.get();
            if (csItempopup* popup = window != nullptr ? window->ShowItempopup() : nullptr)
                popup->InitItempopup(item, count, fromShortcut, opener);
        };
        csJsondatas& db = Store();
        // Stores the row and also returns it; both share one object, so fields set afterwards, as
        // for the choice package, reach the table too.
        const auto item = [&](int32_t index, const char* name, const char* icon, int32_t data1,
                              int32_t refund = 0) {
            auto row = std::make_shared<jsIteminfo>();
            row->INDEX = index;
            row->NAME = name;
            if (icon != nullptr) row->ICON = icon;
            row->DATA1 = data1;
            row->REFUND = refund;
            db.m_hashIteminfo[index] = row;
            return row;
        };
        item(101, "Hardron", "GameItem/icon-101", 3);
        item(102, "Raremetal", "GameItem/icon-102", 1, 150);
        item(103, "Plain", nullptr, 2);
        item(300003, "Essence 3", "GameItem/op3", 0);
        item(300004, "Essence 4", "GameItem/op4", 0);
        item(500100, "Box", "GameItem/box", 0);
        auto choice = item(500200, "Choice", "GameItem/choice", 0);
        choice->ISSELECTPACKAGE = 1;
        choice->DATA2 = 101;
        choice->DATA21 = "5";
        choice->DATA4 = 1100003;
        choice->DATA41 = "1";
        item(1100003, "Skin 3", "GameItem/skin3", 3);
        // The operator number is what remains of an operator item's number: 300003 % 100000 is 3.
        // With the starting element order 1 to 6, item 300003 (element 2) therefore sorts before
        // 300004 (element 4).
        for (const auto& [kind, element] : std::vector<std::pair<int32_t, int32_t>>{{3, 2}, {4, 4}}) {
            auto op = std::make_shared<jsOperatordata>();
            op->UNIQINDEX = kind;
            op->ELEMENT = element;
            db.m_hashOperators[kind] = op;
        }
        for (const auto& [kind, element] : std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {2, 4}}) {
            auto row = std::make_shared<jsOperatorArtifact>();
            row->UNIQINDEX = kind;
            row->ICON = "blade";
            row->ELEMENT = element;
            db.m_hashOperatorequips[kind] = row;
        }
        // Ranks are numbered 1 to 5 in this order, and the window sorts by that number, so C comes
        // first ascending and SS first descending.
        int32_t order = 1;
        for (const char* rank : {"C", "B", "A", "S", "SS"}) {
            auto row = std::make_shared<jsOperatorlevelupinfo>();
            row->UNIQINDEX = order++;
            row->RANKING = rank;
            db.m_arrOperatorlevelupinfo.push_back(row);
            auto need = std::make_shared<jsOperatorequipNeedexp>();
            need->RANK = rank;
            jsOperatorequipLevelinfo l1, l2, l3;
            l1.LEVEL = 1;
            l1.EXP = 100;
            l2.LEVEL = 2;
            l2.EXP = 300;
            l3.LEVEL = 3;
            l3.EXP = 0;
            need->LEVELINFO = std::vector<jsOperatorequipLevelinfo>{l1, l2, l3};
            db.m_hashOperatorequipNeedexp[rank] = need;
        }
        // Only grade C gets spaceship level steps here; a test that needs another grade has to add
        // it.
        db.m_hashSpaceshipequipLevelexps["C"] = {{1, 100}, {2, 200}};
        // The two codes of the dismantle button's label; the window writes the first one at each
        // tab press.
        db.m_Popupcodes.AddText("csInventory1-1", "Dismantle");
        db.m_Popupcodes.AddText("csInventory1-2", "Done");
        // From here on the window may read the tables, so rows it needs at start must be in place
        // above this line.
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csInventory::kTemplate);
        inv = eng::Instantiate(tmpl, canvas)->GetComponent<csInventory>();
        stepper.Step(1);
    }
    void TearDown() override {
        // The hub goes first, so CURRENT no longer points at it while the base takes down the
        // rest.
        hub.reset();
        ScreenTest::TearDown();
    }

    // Sets the owned count, replacing an earlier one. The window shows it only after the next
    // listing.
    void Own(int32_t item, int32_t count) { um->m_hashMyitems[item] = ZGS_MYITEM{item, count}; }
    // Lists a tab and lets the listing finish.
    void List(int32_t tab) {
        inv->OnClickedLeftmenu(tab);
        // A listing waits for three frames: before it makes rows, before it sorts and before it
        // lets go of the busy overlay. Four steps carry it past the last one.
        stepper.Step(4);
    }
    eng::GameObject* CellAt(int32_t p) const {
        eng::GameObject* list = inv->m_tfItemlist.get();
        // Cells are counted row by row, five to a row: p 7 is cell 2 of row 1. A place with no row
        // gives null.
        eng::GameObject* row = list->GetChild(p / 5);
        auto* cells = row != nullptr ? row->GetComponent<csInventoryitems>() : nullptr;
        return cells != nullptr ? cells->Cell(p % 5) : nullptr;
    }
    // The item numbers of the filled cells, in order.
    std::vector<int32_t> Shown() const {
        std::vector<int32_t> out;
        eng::GameObject* list = inv->m_tfItemlist.get();
        for (int r = 0; r < list->childCount(); ++r) {
            auto* cells = list->GetChild(r)->GetComponent<csInventoryitems>();
            for (int32_t c = 0; c < 5; ++c) {
                const int32_t n = cells->Cell(c)->GetComponent<csItem>()->ITEMINDEX;
                // Number 0 marks an empty cell. An item split into several stacks appears once for
                // each stack.
                if (n != 0) out.push_back(n);
            }
        }
        return out;
    }
    std::vector<int32_t> Stacks() const {
        std::vector<int32_t> out;
        // Read from the window's list and not from the cells, so it shows how counts were split,
        // in the current sort order.
        for (const Inventoryitem& e : inv->m_lstItems) out.push_back(e.m_iStackcount);
        return out;
    }
    csItempopup* OpenPopup() const {
        eng::GameObject* obj = csItempopup::INSTANCE.get();
        return obj != nullptr ? obj->GetComponent<csItempopup>() : nullptr;
    }
    // Item-received popups on the lobby canvas: their cells' item numbers.
    int ReceivedPopups() const {
        // Returns how many there are, looking at direct children of the canvas only.
        int n = 0;
        for (int i = 0; i < canvas->childCount(); ++i)
            n += canvas->GetChild(i)->GetComponent<csItemrecvPopup>() != nullptr;
        return n;
    }

    std::unique_ptr<StubHub> hub;
    // Not owned: the object lives under the canvas.
    csInventory* inv = nullptr;
};

}  // namespace invtest
