#pragma once
// The home-world map: 24 tiles in 15 areas of three, the daily placements, the one decoy standing
// on the map, tile unlocks, the withdrawal and the rewards the server still holds. The server
// renews the map; the screen counts down to it and reloads. Every change request sends back the
// map stamp of the last map reply, and the server refuses a stale one.
//
// The area panels (Decoybatch template) and the placement screen belong to the decoy screens: the
// map reaches them by child name and by name ("ShowCharacter", "InitDecoyingdata" and
// "InitDecoybatchview", each with this screen).

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"
#include "engine/input/Input.h"
#include "game/protocol/zgsDecoy.h"
#include "game/screens/homeworld/csDecoyMap.h"
#include "game/screens/homeworld/csMosungmap.h"
#include "game/state/csOutcome.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class ObjectTemplate;
class Text;
}  // namespace eng
class csBreakconfirmview;
struct ZGS_GET_MOSUNG_MAP_SUCC_U;
struct ZGS_UNLOCK_MOSUNG_MAP_SUCC_U;
struct ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U;

class csMosungview : public csUIView, public csDecoyMap {
    ENG_MESSAGES(csMosungview, ENG_MSG(OnClickedBreakIcon), ENG_MSG(ReserveBatch), ENG_MSG(SetRELOADMAP),
                 ENG_MSG(InitMosungview), ENG_MSG(Widthdrawbatch), ENG_MSG(OnClickedBattle))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Mosungview";
    static constexpr const char* kTilePath = "Prefabs/UI/Mosungtile";
    static constexpr const char* kTileName = "Mosungtile(Clone)";
    static constexpr const char* kAreaPath = "Prefabs/UI/Decoybatch";
    static constexpr const char* kPlacementPath = "Prefabs/UI/Decoybatchview";
    static constexpr const char* kViewpref = "ISVIEWMOSING";
    static constexpr int32_t kTutorial = 110002;
    static constexpr float kDrag = 0.004f;
    static constexpr float kPinch = 0.001f;
    // The canvas's world is in pixels; a world unit of the drag and the zoom is a hundred of them.
    static constexpr float kUnit = 100.f;
    // The height of an area's panel, in the map's units.
    static constexpr float kAreaH = 44.f;
    // How far below the screen's centre a standing decoy's bar stands, as a fraction of its
    // height: under the map, over the bottom menu.
    static constexpr float kDecoybarAt = 0.34f;

    static constexpr const char* kRenewed = "모성이 갱신되었습니다. 처음부터 다시 시도하세요.";
    static constexpr const char* kNoCrystal = "크리스탈이 부족합니다.\n마켓플래닛에서 구매하시겠습니까?";
    static constexpr const char* kNothingLeft = "지급받을 아이템이 남아있지 않습니다.";
    static constexpr const char* kDecoyStanding =
        "배치된 디코이의 방어전투를 완료해야 다른 디코이를 배치할 수 있습니다.\n전투를 완료해주세요.";
    static constexpr const char* kNoPlacementToday = "오늘은 더 이상 디코이 배치를 할 수 없습니다.";
    static constexpr const char* kAreaBlocked =
        "해당 지역에 봉쇄된 지역이 포함되어있어 디코이의 배치가 불가능합니다.";

    csMosungview();

    eng::Ref<eng::GameObject> m_objContent;
    eng::Ref<eng::GameObject> m_objBackimage;
    eng::Ref<eng::ObjectTemplate> m_pfMosungtile;
    std::array<eng::Ref<eng::GameObject>, 2> m_tfTileparents;
    std::array<eng::Ref<eng::GameObject>, mosung::kTiles> m_objTiles;
    mosung::Tiles m_arrTiles{};
    std::vector<int32_t> m_arrUsedareas;
    eng::Ref<eng::Text> m_strMosungbatchcount;
    eng::Ref<eng::ObjectTemplate> m_pfDecoybatch;
    std::array<eng::Ref<eng::GameObject>, 2> m_tfBatchparents;
    std::array<eng::Ref<eng::GameObject>, mosung::kAreas> m_objAreas;
    eng::Ref<eng::Text> m_strGold, m_strCrystal;
    eng::Ref<eng::Text> m_strRemaintime;
    int32_t m_iRemaintime = 0;
    eng::Ref<eng::GameObject> m_btnSelect;  // child "disable" while a decoy stands
    eng::Ref<eng::GameObject> m_btnBreak;   // child "Text" is its label
    eng::Ref<eng::GameObject> m_btnReaminreward;
    int32_t m_iUnlockprice = 0;
    int32_t m_iMapstamp = 0;
    eng::Ref<eng::GameObject> m_Decoybatchview;  // the placement screen, when its template exists
    eng::Ref<eng::GameObject> m_objBlackback;
    PlacedDecoyRecord m_Placeddecoy;
    bool m_bBuilt = false;
    bool m_bReloadmap = true;
    bool m_bAdverunlock = false;
    bool m_bUnlockmode = false;
    int32_t m_iSelectedarea = 0;
    bool m_bTouchheld = false;
    eng::Ref<csBreakconfirmview> m_BreakConfirmview;
    // The decoy the last press of the decoy button offered (what the placement screen reads).
    int32_t m_iChosendecoy = 0;

    bool RELOADMAP() const { return m_bReloadmap; }
    void SetRELOADMAP(bool value) { m_bReloadmap = value; }

    bool InitMosungview();
    void OnClickedDecoyselect();
    void SetBreaktiles(const mosung::Tiles& tiles, int32_t price, bool adver);
    void CompleteBatch(const PlacedDecoyRecord& record) override;
    // The same from a placement reply's record.
    void CompleteBatch(const DecoyBlock& record);
    void OnClickedBattle() override { Battlestart(); }
    bool Battlestart() override;
    void OnClickedExit() override;
    void ReserveBatch(int32_t /*value*/) {}

    // ---- map changes ----
    void OnClickedMosungbreak();
    void OnClickedBreakIcon(int32_t tile);
    void ExcuteBreakMosungmap(int32_t tile, int32_t isadver);
    void Widthdrawbatch() override;
    void OnClickedWidthdrawbatch() override {}
    void OnClickedRemainreward();

    // The unlock of a tile, its refusal shown (the map renewed; short of crystal, a question whose
    // yes runs `toMarket`; anything else the generic text); the outcome, applied already.
    static eng::TaskOf<csOutcome<ZGS_UNLOCK_MOSUNG_MAP_SUCC_U>> RequestUnlock(int32_t tile, int32_t stamp,
                                                                              int32_t isadver,
                                                                              std::function<void()> toMarket);
    // Fetches the map (again, once its renewal time is over).
    void StartGetMap();
    // The fetched map, applied already: areas, tiles, the placed decoy, a withdrawal's notice.
    void ShowMap(const ZGS_GET_MOSUNG_MAP_SUCC_U& rec);
    void ProcessGetMap(const csOutcome<ZGS_GET_MOSUNG_MAP_SUCC_U>& outcome);

    void SelectArea(int32_t area);
    bool IsAreaBlocked(int32_t area) const;

    void OnShow() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void Build();
    void AlignMasks();
    void ShowPanel(const PlacedDecoyRecord& record);
    void ShowBatchcount();
    void HandleTouches();
    // A single touch that is the map's (not over a button or a popup): where it is in the world and
    // whether a tile lies there; none when it is not the map's.
    struct MapTouch {
        eng::Vector2 point{};
        bool tile = false;
    };
    std::optional<MapTouch> TileUnder(const eng::Touch& touch);
    // While a decoy stands: a tap on a tile (lifted where it began) says why it chooses nothing.
    void WatchTapWhilePlaced(int count);
    static constexpr float kTapSlop = 12.f;  // pixels a tap may move and stay a tap
    bool m_bTapping = false;
    eng::Vector2 m_vecTapstart{};
    // The finger last lifted, while it is still listed: it begins nothing.
    void Lifted(const eng::Touch& touch);
    bool m_bLifted = false;
    int m_iLiftedfinger = 0;
    eng::Vector2 m_vecLiftedat{};
    void GotoMarketplanet();
    eng::Task CoCountdown();
    eng::Task CoGetMap();
    eng::Task CoUnlockMap(int32_t tile, int32_t stamp, int32_t isadver);
    void ProcessUnlockMap(const ZGS_UNLOCK_MOSUNG_MAP_SUCC_U& rec);
    eng::Task CoWithdrawDecoy(int32_t area, int32_t stamp);
    void ShowWithdrawn(const ZGS_WITHDRAW_DECOY_SUCC_U& rec);
    void ProcessWithdrawDecoy(const csOutcome<ZGS_WITHDRAW_DECOY_SUCC_U>& outcome);
    eng::Task CoGetRemainreward();
    void ProcessRemainreward(const csOutcome<ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U>& outcome);
    eng::Task CoStartTutorial(int32_t tutorial);
    eng::Task CoHideEffect(eng::Ref<eng::GameObject> effect);
    eng::Vector2 SinceLastStep(const eng::Touch& touch, int slot) const;
    std::vector<eng::GameObject*> m_Hits;  // the UI ray cast's hits, kept between steps
    // Where the first two fingers were at the last physics step.
    struct Seen {
        int finger = 0;
        eng::Vector2 at{};
    };
    std::array<Seen, 2> m_Seen{};
    int m_iSeen = 0;
    std::array<eng::Vector2, 2> m_Moved{};  // this step's movement of each
};
