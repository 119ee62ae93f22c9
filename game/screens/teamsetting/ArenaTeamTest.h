/*
 * Fixture for tests of the arena team screens. SetUp fills the data tables first with the kinds
 * and then the user state with owned units that point to them by number. Open shows a screen
 * through ShowArenaTeamsetting and waits until its lists are ready; the other helpers then work on
 * that screen, finding list icons by unique index, touching slots by one running number and
 * reading the marks on the icons. Open also stores the screen's object, which Closed looks at
 * later.
 */
#pragma once
// The arena team screens against the fake server: a small fleet of owned units and the rows
// their slots read. Ship 5 (kind 1, rank C) has parts slots of shapes 2, 3, 2, 1; ship 6 is of
// kind 2. Operator slots 1 to 3 are open, slot 4 is not. Parts 21 (shape 2) and 22 (shape 3);
// strikers 31 and 32 are of one kind, 33 of another.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "game/data/csJsondatas.h"
#include "game/screens/teamsetting/csArena3on3Teamsetting.h"
#include "game/screens/teamsetting/csPvpsolosetting.h"
#include "game/screens/teamsetting/csTeamsettingTemplates.h"
#include "game/ui/csIconTemplates.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csStrikericon.h"
#include "game/ui/csTeamsetting.h"
#include "testkit/PreviewStage.h"
#include "testkit/ScreenTest.h"

// The little-endian 32-bit value at `at` of a payload, 0 past its end.
inline int32_t I32At(const std::vector<uint8_t>& b, size_t at) {
    // A value that is only partly inside counts as past the end: in a 6-byte payload, 2 reads
    // bytes 2 to 5, while 3 gives 0. Copying the bytes avoids a misaligned read.
    int32_t v = 0;
    if (at + 4 <= b.size()) std::memcpy(&v, b.data() + at, 4);
    return v;
}

class ArenaTeamTest : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterIconTemplates();
        RegisterTeamsettingTemplates();
        csJsondatas& db = Store();
        auto services = std::make_shared<jsServiceArray>();
        // The last mission set below is 5, which reaches the first two of these thresholds, 1 and
        // 5, but not 10. That is what keeps one operator slot closed.
        services->PASSIVESLOT1OPEN = 1;
        services->PASSIVESLOT2OPEN = 5;
        services->ACTICESLOTOPEN = 10;
        db.m_Services = services;
        um->m_iMylastmission[0] = 5;
        um->m_iUserindex = 77;
        // Both kinds get the same single rank row. Its name C has to match the rank of the owned
        // ships below, or they would have no row for their parts slots.
        for (int32_t kind : {1, 2}) {
            auto row = std::make_shared<jsSpaceship>();
            row->UNIQINDEX = kind;
            row->RANK = std::vector<jsSpaceshiprank>(1);
            (*row->RANK)[0].RANKING = "C";
            (*row->RANK)[0].PARTSSLOT1 = 2;
            (*row->RANK)[0].PARTSSLOT2 = 3;
            (*row->RANK)[0].PARTSSLOT3 = 2;
            (*row->RANK)[0].PARTSSLOT4 = 1;
            db.m_hashSpaceships[kind] = row;
        }
        // Part numbers and their slot shapes; the owned parts 21 and 22 point to these two rows.
        for (auto [number, shape] : {std::pair{100, 2}, std::pair{101, 3}}) {
            auto row = std::make_shared<jsParts>();
            row->UNIQINDEX = number;
            row->SLOTSHAPE = shape;
            db.m_hashPartses[number] = row;
        }
        auto oprow = std::make_shared<jsOperatordata>();
        oprow->UNIQINDEX = 3;
        db.m_hashOperators[3] = oprow;
        for (auto [myindex, kind] : {std::pair{5, 1}, std::pair{6, 2}}) {
            ZGS_MYSPACESHIP ship;
            ship.m_iUniqindex = myindex;
            ship.m_iSpaceshipindex = kind;
            ship.m_strRank = u"C";
            um->m_hashMyspaceships[myindex] = ship;
        }
        // All three operators are of kind 3, so they differ only in their unique index.
        for (int32_t myindex : {11, 12, 13}) {
            ZGS_MYOPERATOR op;
            op.m_iUniqindex = myindex;
            op.m_iOperatorindex = 3;
            op.m_strRank = u"C";
            um->m_hashMyoperators[myindex] = op;
        }
        for (auto [myindex, number] : {std::pair{21, 100}, std::pair{22, 101}}) {
            ZGS_MYPART part;
            part.m_iUniqindex = myindex;
            part.m_iPartindex = number;
            um->m_arrMyparts.push_back(part);
        }
        // Unique index and kind: the shared kind 7 allows tests with two separate strikers of one
        // kind.
        for (auto [myindex, kind] : {std::pair{31, 7}, std::pair{32, 7}, std::pair{33, 8}}) {
            ZGS_MYSTRIKER striker;
            striker.m_iUniqindex = myindex;
            striker.m_iStrikerindex = kind;
            um->m_hashMystrikers[myindex] = striker;
        }
        opener = eng::GameObject::CreateUI("Opener", canvas);
        // each team screen's own preview, as the client's navigator makes it: the last one made
        navigator.createPreview = [this](eng::GameObject* parent) {
            stage = testkit::PreviewStage::Make("Preview", parent);
            return stage->preview;
        };
    }

    // Parts and strikers that are left out are filled with zeros.
    static ZGS_MYTEAM Team(int32_t ship, std::array<int32_t, 4> operators, std::array<int32_t, 4> parts = {},
                           std::array<int32_t, 2> strikers = {}) {
        ZGS_MYTEAM t;
        t.m_iBattleship = ship;
        t.m_iOperators = operators;
        t.m_iParts = parts;
        t.m_iStrikertype = strikers;
        return t;
    }

    // Opens the screen of that kind as the arena lobby does and runs its start-up.
    template <class T>
    T* Open(csArenaTeamscreenKind kind) {
        eng::GameObject* obj = ShowArenaTeamsetting(opener.get(), static_cast<int>(kind));
        // A function that returns a value cannot use the fatal ASSERT macros, so the failure is
        // recorded here and the null is returned by hand. Callers have to expect null.
        EXPECT_NE(obj, nullptr);
        if (obj == nullptr) return nullptr;
        screenobj = obj;
        // T must be the component that a screen of this kind carries, as the pointer is used in
        // the next wait without a test.
        T* screen = obj->GetComponent<T>();
        EXPECT_TRUE(StepUntil([&] { return screen->m_bListsready; }, 60));
        // The condition is never true, so this runs all three frames; its result is ignored on
        // purpose.
        StepUntil([] { return false; }, 3);  // the list sorts settle
        return screen;
    }

    // The list icon of a unit (tab 0 operators .. 3 strikers).
    template <class T>
    eng::GameObject* ListIcon(const csArenaTeamscreen* screen, int32_t tab, int32_t myindex) {
        for (const auto& ref : screen->m_lstUniticons[static_cast<size_t>(tab)]) {
            const csIcon* icon = ref.get();
            // Icons of another type are passed over, so T has to fit the tab that is searched.
            const T* typed = icon != nullptr ? icon->GetComponent<T>() : nullptr;
            if (typed == nullptr) continue;
            int32_t own = 0;
            // Each record field exists in one icon type only. With if constexpr the branches for
            // other types are dropped when the template is instantiated; a plain if would not
            // compile.
            if constexpr (std::is_same_v<T, csOperatoricon>) own = typed->m_Myoperatordata.m_iUniqindex;
            if constexpr (std::is_same_v<T, csSpaceshipicon>) own = typed->m_Myspaceshipdata.m_iUniqindex;
            if constexpr (std::is_same_v<T, csPartsicon>) own = typed->m_Mypartsdata.m_iUniqindex;
            if constexpr (std::is_same_v<T, csStrikericon>) own = typed->m_Mystrikerdata.m_iUniqindex;
            if (own == myindex) return typed->gameObject();
        }
        // Fails the test without stopping it, so callers still have to handle the null.
        ADD_FAILURE() << "no list icon " << myindex << " in tab " << tab;
        return nullptr;
    }
    // Slot 0 the battleship, 1..4 operators, 5..8 parts.
    static eng::GameObject* Slot(const csArenaTeamscreen* screen, int32_t slot) {
        // Slot 3 is operator entry 2 and slot 6 is parts entry 1. There is no range check: callers
        // must stay within 0 to 8.
        const csTeamsetting* panel = screen->m_Teamsetting.get();
        if (slot == 0) return panel->m_Battleshipicon->gameObject();
        if (slot <= 4) return panel->m_Operatoricons[static_cast<size_t>(slot - 1)]->gameObject();
        return panel->m_Partsicons[static_cast<size_t>(slot - 5)]->gameObject();
    }
    // A touch on a slot: on its icon when shown, else on the empty slot.
    static void Touch(csArenaTeamscreen* screen, int32_t slot) {
        // An empty slot still has its icon object, only inactive, so the active flag decides which
        // handler gets the touch.
        eng::GameObject* icon = Slot(screen, slot);
        if (icon->activeSelf())
            screen->OnClickedTeamicon(icon);
        else
            screen->OnClickedBlankicon(icon->GetComponent<csIcon>());
    }
    // The operator's list mark (the skill frame shown), -1 for none.
    int32_t OperatorMark(const csArenaTeamscreen* screen, int32_t myindex) {
        eng::GameObject* icon = ListIcon<csOperatoricon>(screen, 0, myindex);
        // A missing icon gives -2, so that it cannot pass for an operator without a mark.
        if (icon == nullptr) return -2;
        const auto* op = icon->GetComponent<csOperatoricon>();
        // The first active frame wins, giving 0 to 2; frames that are not set are skipped.
        for (int k = 0; k < 3; ++k)
            if (op->m_objSkills[static_cast<size_t>(k)] &&
                op->m_objSkills[static_cast<size_t>(k)]->activeSelf())
                return k;
        return -1;
    }
    bool PartsMarked(const csArenaTeamscreen* screen, int32_t myindex) {
        eng::GameObject* icon = ListIcon<csPartsicon>(screen, 2, myindex);
        // False also when the icon is missing, but ListIcon has then already failed the test.
        return icon != nullptr && icon->GetComponent<csPartsicon>()->IsTeamsetting();
    }
    // Reads the reference stored by Open, so it is also true before any screen was opened.
    bool Closed() const { return !screenobj; }
    // Goes through the same message lookup as the popup texts, so the two can be compared
    // directly.
    std::string FailText() const { return csMessagePopup::GetEngmessage(csRequestTask::kFailText); }

    eng::Ref<eng::GameObject> opener;
    eng::Ref<eng::GameObject> screenobj;
    // Null until a screen asks the navigator for a preview.
    testkit::PreviewStage* stage = nullptr;
};
