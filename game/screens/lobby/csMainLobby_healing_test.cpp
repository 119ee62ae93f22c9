// The lobby hub's healing share: the mental screen opened by name with its record and the screen
// it hides, and the heal-select grid.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/state/csUserManager.h"
#include "game/ui/csMentalplusOpen.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUIView.h"
#include "testkit/UiTest.h"

namespace {

// Stands in for the mental screen: it keeps the record's index and the opener that arrive with the
// message, so the test can check what the lobby sent by name.
class csMentalOpenProbe : public csUIView {
    ENG_MESSAGES(csMentalOpenProbe, ENG_MSG(InitMentalplusView))

public:
    void InitMentalplusView(eng::Object* arg) {
        // The argument comes as a plain eng::Object. Anything other than a csMentalplusOpen leaves
        // both fields empty, and the checks on them then fail.
        if (auto* open = dynamic_cast<csMentalplusOpen*>(arg)) {
            opened.push_back(open->record.m_iUniqindex);
            opener = open->opener;
        }
    }
    std::vector<int32_t> opened;
    eng::Ref<eng::GameObject> opener;
};

// Records the sort value of each InitHealselect it receives, so a list that was left alone shows
// as an empty vector.
class csHealselectProbe : public eng::Component {
    ENG_MESSAGES(csHealselectProbe, ENG_MSG(InitHealselect))

public:
    void InitHealselect(int sort) { sorts.push_back(sort); }
    std::vector<int> sorts;
};

class csMainLobbyHealing : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        eng::GameObject::Create("user")->AddComponent<csUserManager>();
        // The hub starts with no views assigned, which lets both tests begin with the missing-view
        // case.
        hub = csTreeBuilder::Root(lobby, "MainLobby").Add<csMainLobby>();
    }
    csMainLobby* hub = nullptr;
};

TEST_F(csMainLobbyHealing, MentalScreenOpensOverItsOpenerWithTheRecord) {
    ZGS_MYOPERATOR record;
    record.m_iUniqindex = 501;
    eng::GameObject* detail = eng::GameObject::CreateUI("Detail", canvas);
    hub->ShowMentalplusView(detail, record);  // no screen yet: nothing
    auto* mental = eng::GameObject::CreateUI("Mentalplus", canvas)->AddComponent<csMentalOpenProbe>();
    // Starts hidden, so the activeSelf check below proves that the lobby turned it on.
    mental->gameObject()->SetActive(false);
    hub->m_MentalplusView = mental->gameObject();
    EXPECT_EQ(hub->MentalplusView(), mental->gameObject());
    hub->ShowMentalplusView(detail, record);
    EXPECT_TRUE(mental->gameObject()->activeSelf());
    // The opener travels by two ways: as the object the view hides while shown, and inside the
    // message for the screen itself.
    EXPECT_EQ(mental->m_objHideBack.get(), detail);
    EXPECT_EQ(mental->opened, std::vector<int32_t>{501});
    EXPECT_EQ(mental->opener.get(), detail);
}

// The grid opens over the room whose bed asked for it, which stands after it on the canvas.
TEST_F(csMainLobbyHealing, HealSelectOpensTheSecondOperatorListOverTheRoom) {
    hub->ShowHealOperatorlist();  // no list: nothing
    eng::GameObject* canvas = eng::GameObject::CreateUI("Canvas");
    auto* manage = eng::GameObject::CreateUI("Manage", canvas)->AddComponent<csHealselectProbe>();
    auto* select = eng::GameObject::CreateUI("Healing", canvas)->AddComponent<csHealselectProbe>();
    // The sibling order is now manage 0, select 1, room 2. Moving select to the end makes it 2 and
    // drops the room to 1, which is what the last check compares.
    eng::GameObject* room = eng::GameObject::CreateUI("Healingroom", canvas);
    select->gameObject()->SetActive(false);
    // Slot 1 is the list that ShowHealOperatorlist takes. Slot 0 is filled only to show that it
    // gets no message.
    hub->m_Operatorlists = {manage->gameObject(), select->gameObject()};
    hub->ShowHealOperatorlist();
    EXPECT_TRUE(select->gameObject()->activeSelf());
    EXPECT_EQ(select->sorts, std::vector<int>{1});
    EXPECT_TRUE(manage->sorts.empty());
    EXPECT_GT(select->gameObject()->GetSiblingIndex(), room->GetSiblingIndex());
}

}  // namespace
