#pragma once
// The planet-invasion screen: the four safety planets and the list of the group's other planets,
// the player's lightning points, the money, and the alerts about the player's planets. While it is
// open it reads the game connection itself (csInvasionNetwork): its planet requests go out without
// a reply thread and their replies, with the server's unasked news, come through its physics step,
// as do the lead picker's and the notice popup's replies, which it hands on. A packet that does
// not come within 1.5 s, or a connection found closed, makes it enter the invasion again.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/zgsInvasion.h"
#include "game/protocol/zgsUserteam.h"
#include "game/ui/csInvasionScreen.h"
#include "game/ui/csUIView.h"

namespace eng {
class ObjectTemplate;
class Text;
}  // namespace eng
class csInvasionNetwork;
class csInvasionUserinfoView;
class csInvplaneticon;
class csNetworkManager;
class csWexnet;

class csInvasionView : public csUIView, public csInvasionScreen {
    ENG_MESSAGES(csInvasionView, ENG_MSG(ReconnectInvasion))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/InvasionView";
    static constexpr float kPacketWait = 1.5f;          // seconds of physics steps
    static constexpr float kAlimGap = 0.2f;             // between two alerts shown
    static constexpr int32_t kLightningSeconds = 3600;  // one point comes back an hour
    static constexpr int32_t kSafetyplanets = 4;
    static constexpr const char* kAttacked = "Someone has invaded my planet.";
    static constexpr const char* kCaptured = "Defeated. The opponent has captured your planet.";

    csInvasionView();
    ~csInvasionView() override;

    // ---- what the screen shows ----
    std::array<eng::Ref<csInvplaneticon>, kSafetyplanets> m_Safetyplanet;
    eng::Ref<eng::GameObject> m_tfPlanetlist;
    eng::Ref<eng::ObjectTemplate> m_pfPlanet;
    eng::Ref<eng::GameObject> m_tfAlimlist;
    eng::Ref<eng::Text> m_strLightning, m_strLightningtime, m_strGold, m_strCrystal;
    eng::Ref<csInvasionUserinfoView> m_InvasionUserinfoView;

    int32_t LIGHTNINGCOUNT() const { return m_iLightningcount; }
    int32_t GROUPINDEX() const { return m_iGroupindex; }
    int32_t MYPLANET() const { return m_iMyplanet; }
    // The planet's icon (a safety slot for 1 to 4, else the list's), or none.
    csInvplaneticon* Planeticon(int32_t planet) const;
    // The alert lines shown so far, oldest first.
    const std::vector<std::string>& Alims() const { return m_arrShownalims; }

    // ---- csInvasionScreen ----
    void InitInvasionView(const ZGS_ENTER_INVASION_SUCC_U& rec) override;
    void InsertInvasionAlimU(const ZGS_ENTER_INVASION_ALIM_U& rec) override;
    csInvasionNetwork* Receiveloop() override { return m_Loop.get(); }
    void StopReceiveloop() override;
    void ReconnectInvasion(int32_t mode) override;
    void OpenInvasionView() override;
    void CloseInvasionView() override;

    // A planet or attack request, sent without a reply thread while the loop reads: a loop found
    // over (a closed connection) or a request that cannot go out makes the screen enter again;
    // else the packet wait starts.
    void SendPlanetRequest(const std::function<eng::Ref<csWexnet>(csNetworkManager&)>& send);
    // true: (re)starts the 1.5 s packet wait; false: stops it.
    void WaitforPacket(bool start);
    bool IsWaitingPacket() const { return m_fPacketwait >= 0.f; }
    int32_t m_iReconnects = 0;

    // The exit leaves the invasion through the lobby (its leave request).
    void OnClickedExit() override;
    // Shown again after it was hidden with its loop running or after the war: it enters again.
    void OnShow() override;
    // Hidden: its loop ends (the connection is dropped when it still read).
    void OnHide() override;

    void FixedUpdate() override;
    void Update() override;

    // Each message of a batch the loop read, by opcode (the physics step's dispatch).
    void Dispatch(const PacketEntry& reply);

private:
    void BuildPlanets(const ZGS_ENTER_INVASION_SUCC_U& rec);
    void ShowInvadeAll(bool shown);
    void ShowLightning();
    void ShowMoney();
    void ApplyLeaveM(const ZGS_LEAVE_INVASION_M& rec);
    void SetMyplanet(const CooltimePlanetRecord& rec, int32_t group);
    void RecvInvasion(const ZGS_RECV_INVASION_SUCC_U& rec);
    void ShowUserinfo(const ZGS_WAR_GETUSERINFO_SUCC_U& rec);
    void StartWar(const ZGS_WAR_INVASION_SUCC_U& rec);
    void HandOnSenior(const PacketEntry& reply);
    void HandOnGongji(const PacketEntry& reply, bool content);
    static std::string AlimText(const InvasionAlimRecord& alim);
    eng::Task CoShowAlims(std::vector<InvasionAlimRecord> alims);
    // ENTER_INVASION again (after dropping the connection one frame before, for a reconnect), its
    // batch walked as the lobby's is.
    eng::Task CoEnterinvasion(bool drop);

    std::unique_ptr<csInvasionNetwork> m_Loop;
    std::vector<PacketEntry> m_arrDrained;
    std::vector<InvasionAlimRecord> m_arrKeptalims;
    std::vector<std::string> m_arrShownalims;
    ZGS_WAR_GETUSERINFO_SUCC_U m_Warholder;  // the fleet looked at last, for the war's start
    int32_t m_iLightningcount = 0;
    float m_fLightningtime = 0.f;
    int32_t m_iGroupindex = 0;
    int32_t m_iMyplanet = 0;
    float m_fPacketwait = -1.f;                      // below 0: not waiting
    std::array<char, 24> m_Countbuf{}, m_Timebuf{};  // the lightning's labels, redrawn each second
    bool m_bEntered = false;                         // built from an enter reply and not closed since
    bool m_bEntering = false;                        // an enter request is on its way
};
