#pragma once
// One planet of the invasion screen: free, held (by the player or another), under attack, or held
// in its cool time; its holder, held time and yield, its upgrade stars and the next upgrade's cost.
// Its button takes a free planet, collects the player's own or asks for another holder's fleet;
// its upgrade button raises the player's own planet a level.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/jsInvasionplanet.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng
class csInvasionView;
struct HeldPlanetRecord;
struct WarPlanetRecord;
struct CooltimePlanetRecord;

class csInvplaneticon : public eng::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Invplaneticon";
    static constexpr int32_t kMaxLevel = 4;
    // The own planet's button says what collecting costs, and asks before: {0} the yield in gold,
    // {1} the planet.
    static constexpr const char* kCollectCaption = "Collect the yield and give the planet up";
    static constexpr const char* kCollectText =
        "Collect {0} gold from Planet {1}? Collecting gives the planet up: it is free for anyone to take.";

    enum class State : int32_t { Free, Held, War, Cooltime };

    int32_t m_iUniqindex = 0;   // UNIQINDEX: the planet index
    int32_t m_iGroupindex = 0;  // for the upgrade costs
    State m_State = State::Free;
    int32_t m_iUserindex = 0;   // USERINDEX: the holder, 0 when free
    std::string m_strHolder;    // the holder's name as the server gave it
    int32_t m_iHoldericon = 0;  // operator index of the picture standing for the holder
    int32_t m_iLevel = 0;       // upgrade level 0 to 4
    int64_t m_lHeldseconds = 0;
    int64_t m_lCooltime = 0;  // seconds left
    jsInvasionplanet m_Row;
    eng::Ref<csInvasionView> m_lpInvasionview;

    eng::Ref<eng::Text> m_strName, m_strState, m_strHoldername, m_strAttackername, m_strHeldtime, m_strYield,
        m_strCooltime, m_strLevel, m_strCost;
    eng::Ref<eng::Image> m_imgHoldericon, m_imgAttackericon, m_imgCooltimegauge;
    eng::Ref<eng::GameObject> m_objHolder, m_objAttacker, m_objHeld, m_objCooltime;
    eng::Ref<eng::Button> m_btnPlanet, m_btnUpgrade;
    eng::Ref<eng::Text> m_strPlanetbutton;  // the planet button's words: what it does now

    // The planet `planet` of group `group` on the screen, free.
    void InitPlanet(csInvasionView* view, int32_t group, int32_t planet);
    void SetFree();
    void SetHeld(const HeldPlanetRecord& rec);
    void SetWar(const WarPlanetRecord& rec);
    void SetCooltime(const CooltimePlanetRecord& rec);
    // The player's own planet, held `heldseconds` and `cooltime` seconds still in its cool time.
    void SetMine(int64_t heldseconds, int64_t cooltime, int32_t level);
    // A new upgrade level (the stars, the cost of the next).
    void SetUpgrade(int32_t level);
    // The planet button of a planet the player may not take or attack now (the player holds one).
    void ShowInvade(bool shown);
    // The picture standing for the holder: an operator's icon (1 for an index below 2).
    void SetHoldericon(int32_t operatorindex);

    bool IsMine() const;

    // Once a second: the held time counts on (up to MAXTIME), the cool time down.
    void Update() override;

    // Takes a free planet or asks for another holder's fleet at once; on the own planet, asks
    // first (CollectQuestion) and collects on its OK.
    void OnClickedPlanet();
    void OnClickedUpgrade();
    std::string CollectQuestion() const;

    // "HH:MM:SS" into buf, for labels redrawn each second.
    static std::string_view Clock(int64_t seconds, std::array<char, 24>& buf);

private:
    void SendPlanet();
    void Show();
    void ShowTimes();
    bool m_bInvade = true;
    float m_fSecond = 0.f;
    // What the labels redrawn each second are written into: no allocation in steady state.
    std::array<char, 24> m_Heldbuf{}, m_Yieldbuf{}, m_Coolbuf{};
};
