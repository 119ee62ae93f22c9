// The settings screen opens the money history and the inquiry form through the main-scene
// controller.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/flow/csMainManager.h"
#include "game/protocol/zgsMoneyhistory.h"
#include "game/screens/community/csCommunityTemplates.h"
#include "game/screens/community/csCustomerQuestion.h"
#include "game/screens/community/csMoneyhistoryView.h"
#include "game/screens/settings/csSettingView.h"
#include "game/screens/settings/csSettingsTemplates.h"
#include "testkit/ScreenTest.h"

namespace {

class SettingsCommunity : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterSettingsTemplates();
        RegisterCommunityTemplates();
        main = eng::GameObject::Create("MainManager")->AddComponent<csMainManager>();
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csSettingView::kTemplatePath);
        settings = eng::Instantiate(tmpl, canvas)->GetComponent<csSettingView>();
    }
    template <class T>
    T* Under() const {
        eng::GameObject* obj = settings->gameObject();
        for (int i = 0; i < obj->childCount(); ++i)
            if (auto* t = obj->GetChild(i)->GetComponent<T>()) return t;
        return nullptr;
    }
    csMainManager* main = nullptr;
    csSettingView* settings = nullptr;
};

TEST_F(SettingsCommunity, MoneyhistoryAndQuestionOpenUnderTheSettingsScreen) {
    ASSERT_EQ(csNavigator::CURRENT, main);
    Script(ZGSProtocol::ZGS_GET_MYMONEYHISTORY,
           {testkit::Reply(ZGSProtocol::ZGS_GET_MYMONEYHISTORY_SUCC_U, ZGS_GET_MYMONEYHISTORY_SUCC_U{})});
    settings->OnClickedMoneyhistory();
    auto* history = Under<csMoneyhistoryView>();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->m_objHideBack.get(), settings->gameObject());
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GET_MYMONEYHISTORY));
    EXPECT_TRUE(settings->gameObject()->activeSelf());
    settings->OnClickedQuestion();
    auto* form = Under<csCustomerQuestion>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->gameObject()->activeInHierarchy());
}

}  // namespace
