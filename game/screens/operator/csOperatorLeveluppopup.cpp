/*
 * Previews how many levels can be bought at once and passes a confirmed click on to the detail
 * screen. Init takes the operator's record, its rank's limit and materials and the user's stock,
 * lets BatchPreview work out m_Preview, and draws both halves and the cost cells from it. Whether
 * anything is payable is stored in the button's first child, which OnClickedLevelup reads back, so
 * Init has to run before a click means anything.
 */
#include "game/screens/operator/csOperatorLeveluppopup.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/operator/csOperatorKit.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csOperatoricon.h"

namespace growth = csOperatorGrowth;

void csOperatorLeveluppopup::InitLeveluppopup(csOperatorSetting* opener) {
    if (opener != nullptr) Init(opener->m_lpOperator, opener);
}

void csOperatorLeveluppopup::Init(const ZGS_MYOPERATOR& record, csOperatorSetting* opener) {
    m_OperatorSetting = opener;
    m_Myoperator = record;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* user = csUserManager::INSTANCE.get();
    const std::shared_ptr<const jsOperatordata> data = growth::OperatorRow(record.m_iOperatorindex);
    const jsOperatorlevelupinfo* rank = growth::RankRow(record.m_strRank);
    const jsSpaceshipLevelupinfo* tier = growth::TierRow(record.m_strRank);
    const std::vector<jsNeeditem>* needs = tier != nullptr && tier->NEEDITEM ? &*tier->NEEDITEM : nullptr;
    const int32_t unit = db != nullptr && db->m_Services ? db->m_Services->OPERATORGOLDUNIT : 0;
    const int64_t gold = user != nullptr ? user->m_lGold : 0;
    // A lasting empty map for the case without a user: both choices below are then existing
    // objects, and neither has to be copied.
    static const std::unordered_map<int32_t, ZGS_MYITEM> kNone;

    // Without a rank row the limit is the current level, which leaves no level to buy.
    m_Preview = growth::BatchPreview(record.m_iLevel, rank != nullptr ? rank->MAXLEVEL : record.m_iLevel,
                                     gold, needs, user != nullptr ? user->m_hashMyitems : kNone, unit);
    const bool none = !m_Preview.payable;
    if (eng::GameObject* button = m_btnRankup.get(); button != nullptr && button->childCount() > 0)
        button->GetChild(0)->SetActive(none);
    csIcon::SetActive(m_objAlimmsg, none);

    if (csOperatoricon* icon = m_LeftOperatoricon.get()) icon->InitIcon(nullptr, record, data, false, true);
    growth::SetRankPlate(m_imgLeftRank, record.m_strRank);
    csIcon::SetText(m_strLeftLevellimit, std::to_string(record.m_iLevel));

    ZGS_MYOPERATOR after = record;
    // The level alone moves, by the previewed count; the rank is unchanged, so both halves get the
    // same plate.
    after.m_iLevel += m_Preview.count;
    if (csOperatoricon* icon = m_RightOperatoricon.get()) icon->InitIcon(nullptr, after, data, false, true);
    growth::SetRankPlate(m_imgRightRank, record.m_strRank);
    csIcon::SetText(m_strRightLevellimit, std::to_string(after.m_iLevel));

    eng::GameObject* list = m_tfItemlist.get();
    growth::ClearCells(list, {"TABLELEFT", "TABLERIGHT"});
    const auto cell = [&]() -> eng::GameObject* {
        const eng::ObjectTemplate* t = m_pfGameicon.get();
        eng::GameObject* c = t != nullptr && list != nullptr ? eng::Instantiate(t, list) : nullptr;
        if (c != nullptr) {
            c->transform()->SetLocalPosition({0.f, 0.f, 0.f});
            c->transform()->SetLocalScale({1.f, 1.f, 1.f});
        }
        return c;
    };
    growth::FillCell(cell(), growth::kGold, m_Preview.total, gold, false);
    if (needs != nullptr)
        for (const jsNeeditem& need : *needs) {
            if (need.ITEMINDEX == 0) continue;
            // Widened before multiplying so that a large batch cannot overflow 32 bits; 40 levels
            // at 250 pieces come to 10000.
            const int64_t total = static_cast<int64_t>(m_Preview.count) * need.COUNT;
            growth::FillCell(cell(), need.ITEMINDEX, total, csIcon::Owned(need.ITEMINDEX), true);
        }
    // The new cells were added behind the right edge piece, which has to be moved back to the end
    // of the row.
    if (list != nullptr)
        if (eng::GameObject* right = list->FindChild("TABLERIGHT")) right->SetAsLastSibling();
}

void csOperatorLeveluppopup::OnClickedLevelup() {
    eng::GameObject* button = m_btnRankup.get();
    if (button != nullptr && button->childCount() > 0 && button->GetChild(0)->activeSelf()) return;
    // The opener is fetched before the exit because that destroys this popup's object; afterwards
    // the local pointer is used and no member is touched.
    csOperatorSetting* opener = m_OperatorSetting.get();
    OnClickedExit();
    if (opener != nullptr) opener->BatchLevelup();
}

void csOperatorLeveluppopup::OnClickedExit() { eng::Destroy(gameObject()); }

void csOperatorLeveluppopup::Start() {
    if (eng::RectTransform* rt = gameObject()->rectTransform()) {
        const float height = rt->rect().height;
        // Scales the content down on low canvases: 1778 high gives 0.5.
        if (height < 3556.f && gameObject()->childCount() > 0)
            gameObject()->GetChild(0)->transform()->SetLocalScale({height / 3556.f, height / 3556.f, 1.f});
    }
    csUIView::Start();
}
