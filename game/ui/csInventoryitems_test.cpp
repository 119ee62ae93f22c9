/*
 * Builds item rows from the registered template and drives them by hand, without a running frame
 * loop. One test calls FixedUpdate with a fixed step and counts the messages a receiver component
 * logs; the other fills, clears and refills a cell and reads the result from its child objects.
 */
#include "game/ui/csInventoryitems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/csItem.h"
#include "testkit/UiTest.h"

namespace {

// Records the by-name messages of a row and what they carried.
class csRowReceiver : public eng::Component {
    // Messages arrive by name, so a handler has to be listed here to be found.
    ENG_MESSAGES(csRowReceiver, ENG_MSG(OnClickedItem), ENG_MSG(OnClickedMinusitem))

public:
    // Both kinds of press use this name; the cast tells a held press, which brings a csItem, from
    // a tap, which brings the cell object.
    void OnClickedItem(eng::Object* arg) { got.push_back(dynamic_cast<csItem*>(arg) ? "item" : "cell"); }
    void OnClickedMinusitem(eng::Object*) { got.push_back("minus"); }
    std::vector<std::string> got;
};

class csInventoryitemsTest : public uitest::UiTest {
protected:
    // A missing object or text gives an empty string, so a wrong path fails the comparison instead
    // of crashing.
    static std::string Label(eng::GameObject* root, const char* path) {
        eng::GameObject* obj = root != nullptr ? root->FindChild(path) : nullptr;
        const eng::Text* t = obj != nullptr ? obj->GetComponent<eng::Text>() : nullptr;
        return t != nullptr ? t->text() : std::string();
    }
    csInventoryitems* MakeRow() {
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csInventoryitems::kItemTemplate);
        return eng::Instantiate(tmpl, canvas)->GetComponent<csInventoryitems>();
    }
};

TEST_F(csInventoryitemsTest, HeldPressRepeatsAfter1point1SecondsThenEveryTenth) {
    eng::Time::fixedDeltaTime = 0.05f;
    csInventoryitems* row = MakeRow();
    auto* receiver = eng::GameObject::Create("Receiver")->AddComponent<csRowReceiver>();
    row->InitInventoryitems(receiver->gameObject());
    // A first of 5 hides none of the five cells; the call is here to switch the counts on.
    row->InitInventoryitems(5, true);
    row->SetItemChild(receiver->gameObject(), 1, 101, 3);
    row->OnPointerClick(1);
    for (int i = 0; i < 22; ++i) row->FixedUpdate();  // 1.10 s: not yet
    EXPECT_TRUE(receiver->got.empty());
    row->FixedUpdate();  // 1.15 s
    EXPECT_EQ(receiver->got, std::vector<std::string>{"item"});
    row->FixedUpdate();
    EXPECT_EQ(receiver->got.size(), 1u);
    // The clock restarted at 1.0 and stood at 1.05 after the single step, so these two steps bring
    // exactly one more message.
    for (int i = 0; i < 2; ++i) row->FixedUpdate();  // 0.1 s later
    EXPECT_EQ(receiver->got.size(), 2u);
    row->OnPointerUp(1);
    // Two seconds of steps, enough for many repeats if the release had not ended the press.
    for (int i = 0; i < 40; ++i) row->FixedUpdate();
    EXPECT_EQ(receiver->got.size(), 2u);
    row->OnClickedItemicon(1);  // a tap hands over the cell object
    EXPECT_EQ(receiver->got.back(), "cell");
}

TEST_F(csInventoryitemsTest, CountBadgeAndClearing) {
    csInventoryitems* row = MakeRow();
    row->InitInventoryitems(5, true);
    row->SetItemChild(nullptr, 0, 103, 1000);  // no icon in the table: no picture
    EXPECT_EQ(Label(row->Cell(0), "Item/Count/Text"), "1000");
    EXPECT_EQ(row->Cell(0)->FindChild("Item")->GetComponent<eng::Image>()->sprite(), nullptr);
    // Changes only the setting; the badge disappears with the next fill, which is why the cell is
    // set again.
    row->InitInventoryitems(5, false);
    row->SetItemChild(nullptr, 0, 101, 7);
    EXPECT_FALSE(row->Cell(0)->FindChild("Item/Count")->activeSelf());
    row->ClearInventoryitems();
    EXPECT_EQ(row->Cell(0)->GetComponent<csItem>()->ITEMINDEX, 0);
    EXPECT_FALSE(row->Cell(0)->FindChild("Item")->activeSelf());
    row->SetItemChild(nullptr, 0, 101, 7);
    EXPECT_TRUE(row->Cell(0)->FindChild("Item")->activeSelf());
    EXPECT_EQ(row->SetItemChild(nullptr, 9, 101, 1), nullptr);  // no such cell
}

}  // namespace
