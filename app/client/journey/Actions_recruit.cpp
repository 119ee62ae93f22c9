// Recruiting an operator the player does not own yet, with its essence, from the fleet hub's list.
#include <cstdint>
#include <optional>
#include <string>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/operator/csOperatorInfo.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/screens/operator/csOperatorlist.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csOperatorrecvPopup.h"

namespace {

using journey::Act;

// The development player holds enough of Vega's essence and no Vega.
constexpr int32_t kRecruitKind = 9;
constexpr int32_t kRecruitEssence = 300000 + kRecruitKind;
constexpr int32_t kNotOwned = 1000000;  // what a not-owned icon carries as its operator number

std::optional<int64_t> ShownEssence(csOperatorSetting& setting) {
    csOperatorInfo* info = setting.m_Operatorinfo.get();
    return info && info->m_strExp ? Act::Figure(info->m_strExp->text()) : std::nullopt;
}

// The fleet hub, its operator list, the not-owned operator's icon: a step that runs again until the
// detail screen shows that operator.
bool OpenNotOwned(Act& a) {
    a.Again();
    if (auto* setting = a.Shown<csOperatorSetting>();
        setting && setting->m_lpOperator.m_iUniqindex == 0 &&
        setting->m_lpOperator.m_iOperatorindex == kRecruitKind) {
        a.TakeAgain();
        return true;
    }
    if (auto* list = a.Shown<csOperatorlist>()) {
        for (const eng::Ref<csOperatoricon>& ref : list->m_lstOperatoricons)
            if (csOperatoricon* icon = ref.get(); icon &&
                                                  icon->m_Myoperatordata.m_iOperatorindex == kNotOwned &&
                                                  icon->m_Myoperatordata.m_iUniqindex == kRecruitKind)
                return a.Tap(icon->gameObject());
        a.TakeAgain();
        return a.Fail("the operator list shows no icon of operator kind " + std::to_string(kRecruitKind));
    }
    if (auto* manage = a.Shown<csBattleManage>()) return a.Tap(manage->m_objOperatorlistbutton.get());
    if (a.Tap("Bottommenu/btnFleet")) return true;
    a.TakeAgain();
    return a.Fail("no fleet hub tab");
}

// The recruit button, with the essence the screen shows before.
bool Recruit(Act& a) {
    auto* setting = a.Shown<csOperatorSetting>();
    if (!setting) return a.Fail("the operator's detail screen does not open");
    a.m_Kept["essence"] = std::to_string(ShownEssence(*setting).value_or(-1));
    eng::GameObject* button = setting->m_btnAwaken.get();
    eng::GameObject* enabled = button ? button->FindChild("enable") : nullptr;
    if (!enabled || !enabled->activeInHierarchy())
        return a.Fail("the recruit button is off with essence " + a.m_Kept["essence"]);
    return a.Tap(button);
}

// The operator-received popup that greets the recruit, awaited until it closes by itself.
bool AwaitGreeting(Act& a) {
    auto* popup = a.Shown<csOperatorrecvPopup>();
    if (!popup) return a.Fail("no popup shows the operator received");
    a.m_Kept["greeted"] = std::to_string(popup->m_iOperatorindex);
    eng::Ref<eng::GameObject> shown(popup->gameObject());
    a.Until([shown] { return !shown || !shown->activeInHierarchy(); }, 20.f,
            "the operator-received popup to close");
    return true;
}

// The detail screen now shows the recruited operator, whom the server holds; the essence is paid.
std::string ShowsRecruited(Act& a) {
    auto* setting = a.Shown<csOperatorSetting>();
    const int32_t uniq = setting ? setting->m_lpOperator.m_iUniqindex : 0;
    if (!setting || uniq < 1 || setting->m_lpOperator.m_iOperatorindex != kRecruitKind) {
        a.Fail("the detail screen does not show the recruited operator");
        return "operator kind " + std::to_string(kRecruitKind) + " not shown as recruited";
    }
    const std::string field = "FLEET.OPERATORS[UNIQINDEX=" + std::to_string(uniq) + "].OPERATORINDEX";
    if (a.m_Kept["greeted"] != std::to_string(kRecruitKind))
        a.Fail("the operator-received popup showed kind " + a.m_Kept["greeted"]);
    std::string shown = "operator kind " + std::to_string(kRecruitKind) + " recruited as " +
                        std::to_string(uniq) + ", greeted by its popup";
    if (a.DevRead()) {
        if (a.Dev().Number(field).value_or(0) != kRecruitKind)
            a.Fail("the server holds no operator " + std::to_string(uniq) + " of kind " +
                   std::to_string(kRecruitKind));
        const int64_t paid = a.DevBefore().ItemCount(kRecruitEssence) - a.Dev().ItemCount(kRecruitEssence);
        if (std::to_string(a.DevBefore().ItemCount(kRecruitEssence)) != a.m_Kept["essence"])
            a.Fail("the screen showed essence " + a.m_Kept["essence"] + ", the server held " +
                   std::to_string(a.DevBefore().ItemCount(kRecruitEssence)));
        if (paid < 1) a.Fail("the server took no essence");
        shown += " (server: kind " + std::to_string(kRecruitKind) + "), essence " + a.m_Kept["essence"] +
                 " -> " + std::to_string(a.Dev().ItemCount(kRecruitEssence)) + " on the server";
    }
    return shown;
}

// After the operator screens' own actions, which work on the operators the player starts with.
const journey::Actions kRecruit(
    "recruit", 50,
    {
        {"operator recruitment", "ZGS_BUY_OPERATOR", {OpenNotOwned, Recruit, AwaitGreeting}, ShowsRecruited},
    });

}  // namespace
