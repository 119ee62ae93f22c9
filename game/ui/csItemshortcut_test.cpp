#include "game/ui/csItemshortcut.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/state/csUserManager.h"
#include "testkit/UiTest.h"

namespace {

class csItemshortcutTest : public uitest::UiTest {};

// The popup belongs to a feature: the shortcut asks the navigator for it with the bound item.
TEST_F(csItemshortcutTest, TapAsksTheNavigatorForTheItemPopup) {
    auto* um = eng::GameObject::Create("User")->AddComponent<csUserManager>();
    um->m_hashMyitems[500100] = ZGS_MYITEM{500100, 8};
    auto* shortcut = eng::GameObject::CreateUI("Icon", canvas)->AddComponent<csItemshortcut>();
    struct Seen {
        int32_t item, count;
        bool fromShortcut;
    };
    std::vector<Seen> seen;
    navigator.onItempopup = [&](int32_t item, int32_t count, bool fromShortcut, eng::GameObject*) {
        seen.push_back({item, count, fromShortcut});
    };
    shortcut->OnClickedItem();  // nothing bound
    shortcut->ITEMINDEX = csItemshortcut::kSkinEntry;
    shortcut->OnClickedItem();  // the skin entry has no page
    EXPECT_TRUE(seen.empty());
    shortcut->InitItemshortcut(500100, nullptr);
    shortcut->OnClickedItem();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].item, 500100);
    EXPECT_EQ(seen[0].count, 8);
    EXPECT_TRUE(seen[0].fromShortcut);
}

}  // namespace
