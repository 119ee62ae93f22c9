#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/screens/settings/csSettingView.h"
#include "game/screens/settings/csSettingsTemplates.h"
#include "testkit/ScreenTest.h"

namespace {

// The money history and the inquiry form are other features' screens: the settings screen asks
// the navigator for them.
class SettingViewCommunity : public testkit::ScreenTest {};

TEST_F(SettingViewCommunity, MoneyhistoryAndQuestionGoThroughTheNavigator) {
    RegisterSettingsTemplates();
    auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csSettingView::kTemplatePath);
    ASSERT_NE(tmpl, nullptr);
    auto* view = eng::Instantiate(tmpl, canvas)->GetComponent<csSettingView>();
    ASSERT_NE(view, nullptr);
    view->OnClickedMoneyhistory();
    view->OnClickedQuestion();
    EXPECT_EQ(navigator.calls, (std::vector<std::string>{"ShowMoneyhistoryView", "ShowCustomerQuestion"}));
}

}  // namespace
