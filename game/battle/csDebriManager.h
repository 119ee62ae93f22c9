#pragma once
// Debris-war layer of the mode chain (battle type 8): a sideways survival run
// through generated debris fields, line after line of the "debriwar" file.
// Its start and physics steps run in every mode (the templates load always).
// The lowest layer that reports a battle to the server, it also holds the one way every battle's
// requests go: sent until their answer came, a lost or unreadable answer asked again.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "game/battle/csTutorialManager.h"
#include "game/state/csOutcome.h"

namespace eng {
class GameObject;
class ObjectTemplate;
class Transform;
}  // namespace eng

class csNetworkManager;
class csWexnet;
struct ZGS_DEBRIWAR_START_SUCC_U;

class csDebriManager : public csTutorialManager {
public:
    // ---- fields, in declaration order ----
    int32_t m_iBattlekey = 0;                     // key of the running battle (debris: from the start reply)
    std::deque<jsDebriline> m_arrDebrilines;      // lines still to play
    std::optional<jsDebriline> m_lpCurdebriline;  // the line being played
    float m_fDebrispeed = 0;                      // current sideways speed
    std::array<eng::Ref<eng::ObjectTemplate>, 6> m_objDebris;  // "Prefabs/debris/debri1".."6"
    int32_t m_iDebrigold = 0;                                  // gold dropped by kills in this battle

    // ---- every battle's requests ----
    // Requests sent again after finding no connection, and re-logins after a lost one, over the
    // mode's life (the headless client prints each); and whether sends are failing now.
    int32_t m_iReconnectattempts = 0;
    bool m_bSendfailing = false;
    // Of those, the ones since the game server last answered.
    int32_t m_iFailedattempts = 0;
    void FailedAttempt() {
        ++m_iReconnectattempts;
        ++m_iFailedattempts;
    }
    // Each answer lost to a reply that cannot be read or a connection lost in its batch, in words
    // that name the reply; the request went again after each (the headless client prints them).
    std::vector<std::string> m_arrLostanswers;

    // How a request that found no connection, or lost its answer, goes again: after the reconnect
    // countdown from the second failure in a row on (missions and decoy battles), or on the next
    // frame (the other battles).
    enum class csResend : uint8_t { AfterCountdown, NextFrame };
    // Sends until an answer came back: the first failure to connect resends at once, later ones
    // as `resend` says; an answer lost (a reply that cannot be read, a connection lost before it)
    // counts as such a failure; an empty batch goes again `emptyframes` frames later. The batch is
    // applied by the reply table and read for a request that waits for `want` (given up: no
    // request client). A batch that lost its answer applies nothing, so that the answer asked
    // again is applied once. Should the task end before the batch, the table still applies it.
    using csBattlesender = std::function<eng::Ref<csWexnet>(csNetworkManager&)>;
    eng::TaskOf<csReplyAnswer> CoCallBattle(csBattlesender send, int32_t emptyframes,
                                            const std::type_info& want,
                                            csResend resend = csResend::AfterCountdown);
    template <class T>
    eng::TaskOf<csOutcome<T>> CoBattleCall(csBattlesender send, int32_t emptyframes,
                                           csResend resend = csResend::AfterCountdown) {
        eng::TaskOf<csReplyAnswer> call = CoCallBattle(std::move(send), emptyframes, typeid(T), resend);
        csReplyAnswer answer = co_await call;
        co_return csOutcome<T>(std::move(answer));
    }
    // A battle's end report (every battle but the mission's and the decoy's, which show their own
    // screens while they wait): under the busy overlay, a frame after it shows, and asked again
    // as CoCallBattle does, resent on the next frame. It ends with an answer (a success or a
    // refusal), or given up without a request client; the busy overlay goes with it.
    template <class T>
    eng::TaskOf<csOutcome<T>> CoReportEnd(csBattlesender send) {
        eng::TaskOf<csReplyAnswer> call = CoCallEnd(std::move(send), typeid(T));
        csReplyAnswer answer = co_await call;
        co_return csOutcome<T>(std::move(answer));
    }
    eng::TaskOf<csReplyAnswer> CoCallEnd(csBattlesender send, const std::type_info& want);
    // The busy overlay while a battle's start request waits, the parent's "Canvas" offered as its
    // place; null without a loading manager.
    eng::GameObject* ShowLoadingOnCanvas();
    // What lost the answer to request `asked`, in words that name the reply (a batch that ends
    // without it included); empty when the answer came (a success or a refusal). A batch that lost
    // its answer applies nothing: the one asked again brings it whole.
    static std::string LostAnswer(const csReplyAnswer& answer, int32_t asked);
    // The battle in the log's words: "mission 1001", "abyss battle".
    std::string BattleName() const;
    // Seconds of the reconnect countdown after `failures` sends without a connection (0: resend now).
    static int32_t ReconnectSeconds(int32_t failures);
    // The wait before the next try after `failures` in a row, as `resend` says.
    eng::Task CoResendWait(int32_t failures, csResend resend);
    eng::TaskOf<bool> CoReconnectCountdown(int32_t seconds);
    static std::string ReconnectText(int32_t seconds);
    static std::string CountdownText(int32_t seconds);  // the popup code's text, seconds left
    // The way out of a battle whose end came to no result screen (refused, or given up): the
    // refusal's popup, whose OK leaves the battle for where its result would have led.
    void ShowEndRefused(std::string_view text);
    // Leaves the battle for where its result screen leads: the lobby, or the arena (PvP and abyss).
    void LeaveEndedBattle();

    bool ISDEBRIWAR() const { return m_iBattletype == 8; }
    float TUNNEL() const { return m_fTunnel; }  // width of the shrinking tunnel

    // Starts the debris war for m_iMission (the argument is not used).
    void StartDebri(int32_t unused);
    // Called by the battle manager for every destroyed enemy.
    virtual void DeadMonster(eng::Transform* unit);

    // ---- chain operations ----
    void ShowStriker() override;
    bool DeadHero(csHero* hero, csCharacter* killer, float wavetime) override;
    eng::Task CoStartWhenLoaded() override;
    // Physics step: pushes the run sideways (type 8 only).
    void FixedUpdate() override;
    // Start step: loads the debris templates, in every mode.
    void Start() override;

protected:
    eng::Task CoStartDebri();
    // The start reply arrived: the battle is set up and its start task runs.
    void OnDebriStarted(int32_t mission, const ZGS_DEBRIWAR_START_SUCC_U& rec);
    // The "debriwar" file's lines; false (logged) when it cannot be read.
    bool ReadDebrilines(std::deque<jsDebriline>& lines);
    eng::Task CoDebriGenerator();
    eng::Task CoDeadHeroDebri();

    // ---- the generator's state, one run per battle ----
    void BeginDebriline();
    // One frame of the current line; false once the line's time is up.
    bool StepDebriline(float dt);
    void BuildColumn(float x, float width);
    void DropPickups(float from, float to, float dt);
    void SpawnLineMonster();
    void CleanDebris(float herox);
    bool InHole(float y, float width) const;
    std::array<float, 3> m_arrWay{};       // lane centres (y)
    std::array<int32_t, 3> m_arrWaydir{};  // lane drift directions
    float m_fTunnel = 20.f;                // tunnel width of mode 0
    float m_fCursor = 0.f;                 // x up to which columns exist
    float m_fNextmonster = 0.f;
    int32_t m_iMonstercounter = 0;
    float m_fLinetimer = 0.f;
    int32_t m_iLinesbegun = 0;  // the end report's wave reached
};
