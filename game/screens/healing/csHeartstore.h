#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/data/csJsondatas.h"
#include "game/state/csOutcome.h"
#include "game/ui/csPurchaseDoubt.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng
class csHeartstore;
struct ZGS_BUY_HEARTSTOREITEM_SUCC_U;

// One row of the heart store: name, icon and price; a tap asks its store to buy it.
class csHeartstoreitem : public eng::Component {
public:
    eng::Ref<eng::Image> m_imgItemicon;  // child "Item" holds the item image
    eng::Ref<eng::Text> m_strPrice;
    eng::Ref<eng::Text> m_strName;
    int32_t m_iUniqindex = 0;
    eng::Ref<csHeartstore> m_Heartstore;  // none for the question's preview row

    void InitHeartstoreitem(int32_t uniqindex, const csTablerow& row, csHeartstore* owner);
    void OnClickedItem();
};

// The purchase question: a preview row and the item's name and price.
class csQuestionHeartstorepopup : public eng::Component {
public:
    static constexpr const char* kQuestion =
        "<color=#FFC810>{0}</color>\n{1}<size=40><color=#FFC810>{2:#,###}</color></size>{3}에 판매하고 "
        "있습니다.\n{3}를 사용하여 구매를 진행하시겠습니까?\n<color=#888888> - 구입한 아이템은 환불할 수 "
        "없습니다.</color>";

    eng::Ref<eng::Text> m_strContent;
    eng::Ref<csHeartstore> m_Heartstore;
    eng::Ref<csHeartstoreitem> m_Heartstoreitem;
    int32_t m_iUniqindex = 0;

    void InitQuestionpopup(int32_t uniqindex);
    void OnClickedOK();
    void OnClickedCancel();
};

// Sells items for hearts: one row per heart-store row, a question, BUY_HEARTSTOREITEM.
class csHeartstore : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Heartstore";
    static constexpr const char* kRowTemplatePath = "Prefabs/UI/Pieces/Heartstoreitem";
    static constexpr const char* kNoHeartsText = "하트가 부족합니다.\n확인 후에 다시 시도해주세요.";
    static constexpr const char* kErrorText = "시스템 오류입니다. 잠시 후 다시 시도해주세요.";

    eng::Ref<eng::ObjectTemplate> m_pfGameItem;
    eng::Ref<eng::GameObject> m_tfItemParent;
    eng::Ref<csQuestionHeartstorepopup> m_Questionpopup;
    eng::Ref<eng::Text> m_strHeartcount;

    void Start() override;
    void InitHeartstore();
    void OnClickedItem(int32_t uniqindex);
    void OnBuyHeartstoreitem(int32_t uniqindex);
    void OnClickedExit() override;

    // The name of the item sold, by the block of its number.
    static std::string ItemName(int32_t itemindex);
    // The question's text for a row.
    static std::string QuestionText(const csTablerow& row);
    // A table text read as an integer; none for a malformed text.
    static std::optional<int32_t> ReadInt(const csTablerow& row, const std::string& column);

    csPurchaseDoubt m_PurchaseDoubt;  // a purchase whose answer was lost
    eng::Task CoBuyHeartstoreitem(int32_t uniqindex);

private:
    void ShowHeartsBought(const ZGS_BUY_HEARTSTOREITEM_SUCC_U& rec);
    void ProcessBuyHeartstoreitem(const csOutcome<ZGS_BUY_HEARTSTOREITEM_SUCC_U>& outcome);
    bool m_bRowsBuilt = false;
};
