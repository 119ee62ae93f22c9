#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsMoneyhistory.h"
#include "game/ui/csUIView.h"

namespace eng {
class ObjectTemplate;
class Text;
}  // namespace eng
struct ZGS_GET_MYMONEYHISTORY_SUCC_U;

// One line of the money history.
class csMoneyhistoryitem : public eng::Component {
public:
    eng::Ref<eng::Text> m_strTime;
    eng::Ref<eng::Text> m_strTag;
    eng::Ref<eng::Text> m_strMoney;
    eng::Ref<eng::Text> m_strTotalmoney;

    void InitMoneyhistoryitem(const ZGS_MONEYHISTORY& entry);
    // "yyyy/MM/dd HH:mm:ss" of the two numbers.
    static std::string TimeText(int32_t date, int32_t time);
};

// The player's recent crystal (tab 0) and gold (tab 1) movements; each tab asks the server once
// per opening and keeps the answer.
class csMoneyhistoryView : public csUIView {
    ENG_MESSAGES(csMoneyhistoryView, ENG_MSG(InitMoneyhistoryView))

public:
    static constexpr const char* kTemplate = "Prefabs/UI/Moneyhistoryview";
    static constexpr const char* kItemTemplate = "Prefabs/UI/Moneyhistoryitem";

    std::array<eng::Ref<eng::GameObject>, 2> m_objLeftmenus;
    eng::Ref<eng::ObjectTemplate> m_pfMoneyitem;
    eng::Ref<eng::GameObject> m_tfMoneyitemparent;
    std::vector<ZGS_MONEYHISTORY> m_arrCrystalhistory;
    std::vector<ZGS_MONEYHISTORY> m_arrGoldhistory;
    int32_t m_iSelectedtab = -1;

    void InitMoneyhistoryView();
    void OnClickedCrystal() { SelectTab(0); }
    void OnClickedGold() { SelectTab(1); }
    void OnClickedExit() override;

    void ProcessGetMymoneyhistory(const ZGS_GET_MYMONEYHISTORY_SUCC_U& rec);

private:
    void SelectTab(int32_t tab);
    void ClearLines();
    void AddLine(const ZGS_MONEYHISTORY& entry);
    eng::Task CoGetMymoneyhistory(int32_t tab);
};
