#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/data/csJsondatas.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/spaceship/csSpaceshipScreens.h"
#include "game/state/csOutcome.h"
#include "game/ui/csTeamsidepanels.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng
class csSpaceshipBuyview;
class csSpaceshipStatus;
class csSpaceshipStatusEx;
class csSpaceshipicon;
struct ZGS_BUY_SPACESHIP_SUCC_U;

inline constexpr std::array<const char*, 6> kSpaceshipElements{"",         "HUMAN", "HIVE",
                                                               "ADVANCED", "SOLID", "SPECIAL"};

// The purchase's question: the kind's icon and the price in words.
class csSpaceshipbuypopup : public eng::Component {
public:
    int32_t m_iBuyspaceshipindex = 0;
    eng::Ref<csSpaceshipicon> m_Spaceshipicon;
    eng::Ref<eng::Text> m_strContent;
    eng::Ref<csSpaceshipBuyview> m_Parent;

    void InitQuestionpopup(const jsSpaceship& row);
    void OnClickedOK();
    void OnClickedCancel();
};

// The bought ship: its icon, status, name art and model. Its exit closes the purchase screen.
class csSpaceshipBuyresult : public csUIView {
public:
    eng::Ref<csSpaceshipBuyview> m_lpParent;
    eng::Ref<eng::GameObject> m_objSpaceship;  // first child: the model
    eng::Ref<csSpaceshipicon> m_Spaceshipicon;
    eng::Ref<csSpaceshipStatus> m_SpaceshipStatus;
    std::array<eng::Ref<eng::Image>, 2> m_imgName;

    void InitSpaceshipBuyresult(csSpaceshipBuyview* parent, const ZGS_MYSPACESHIP& record);
    void OnClickedExit() override;
};

// One spaceship kind the player does not own: name art, element, description, model, figures and
// price; browses to the previous or next kind not owned and buys the one shown.
class csSpaceshipBuyview : public csUIView {
public:
    static constexpr const char* kTemplatePath = sidepanelpaths::kSpaceshipbuy;

    eng::Ref<eng::Text> m_strGold, m_strCrystal;
    std::shared_ptr<const jsSpaceship> m_Spaceshipdata;
    int32_t m_iMaxSpaceshipindex = 0;
    eng::Ref<eng::GameObject> m_objSpaceship;  // first child: the model
    eng::Ref<eng::Image> m_imgElemental;
    eng::Ref<eng::Image> m_imgUnitname;
    eng::Ref<eng::Text> m_strElemental;
    eng::Ref<csSpaceshipStatusEx> m_SpaceshipStatus;
    eng::Ref<csSpaceshipbuypopup> m_Questionpopup;
    eng::Ref<csSpaceshipBuyresult> m_SpaceshipBuyresult;
    std::array<eng::Ref<eng::GameObject>, 5> m_btnSkins;  // children "Locked" and "Selected"
    eng::Ref<eng::GameObject> m_objSelected;
    eng::Ref<eng::GameObject> m_objSpaceshipinfoback, m_objBlackback;
    eng::Ref<eng::Text> m_strContent;
    eng::Ref<eng::Image> m_imgCrystal, m_imgGold;
    eng::Ref<eng::Text> m_strPrice;
    bool m_bBusy = false;
    spaceship::csSpaceshipDoubt m_Buydoubt;  // a purchase whose answer was lost

    void Awake() override;
    void InitSpaceshipBuyview(std::shared_ptr<const jsSpaceship> row);
    void OnClickedLeft() { Browse(-1); }
    void OnClickedRight() { Browse(1); }
    void OnClickedSkin(int32_t button);
    void OnClickedBuy();
    void OnBuySpaceship(int32_t spaceshipindex);
    void OnClickedExit() override;

    // Bought (stored by the reply table): the lobby's gold and the result showing the new ship.
    void ShowBought(const ZGS_MYSPACESHIP& ship);
    void ProcessBuySpaceship(const csOutcome<ZGS_BUY_SPACESHIP_SUCC_U>& outcome);
    void OpenMarketplanet();

    // The next kind from `from` in the direction (1 or -1) that has a row, is at most `max` and
    // is not owned, wrapping between 1 and `max`; `from` itself when there is none.
    static int32_t NextKind(int32_t from, int32_t direction, int32_t max, const csJsondatas& db,
                            const std::vector<int32_t>& owned);

private:
    void Browse(int32_t direction);
    eng::Task CoBuySpaceship(int32_t spaceshipindex);
};
