#pragma once
// The values a battle hands to its result screen. The battle knows no screen class, so it
// creates the screen from its template and sends the screen's by-name message with one of
// these as the argument (a pointer the handler reads during the call only).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsPvpShapes.h"

// "StartCompleteAbyss": the abyss clear screen.
struct csAbyssResultArgs : eng::Object {
    int64_t points = 0;
    int32_t time = 0;  // seconds used
    bool newrecord = false;
    int32_t boss = 0;  // the boss reached
    int64_t bossdamage = 0;
    int64_t bosshp = 0;
    std::string bossimage;  // under "Images/UI/Lobby/Abyss/"
    // per member: hits, damage, healing
    std::array<std::array<float, 3>, 3> figures{};
    std::array<ZGS_MYSPACESHIP, 3> battleships{};
    std::array<int32_t, 3> operators{};
    std::vector<ZGS_MYITEM> rewards;
};

// "StartCompleteSolo" and "StartComplete3on3": the arena result screen.
struct csPvpResultArgs : eng::Object {
    int32_t newpoints = 0;
    bool won = false;
    int32_t pointchange = 0;
    int32_t coins = 0;
    int32_t streakkind = 0;
    int32_t streakpoints = 0;
    int32_t streakcoins = 0;
    std::array<float, 3> battlefigures{};  // solo
    // New mails the battle brought, added to the player's count (above 0 only). The arenas' end
    // replies carry no such count, so their battles hand 0.
    int32_t newmailcount = 0;
    std::vector<ZGS_MYITEM> rewards;  // the items the end reply gave
    // three-on-three: the player's ships 0..2 then the opponent's 0..2, each hits, damage, healing
    std::array<std::array<float, 3>, 6> shipfigures{};
    std::string myname, enemyname;
    std::array<ZGS_MYSPACESHIP, 3> mybattleships{};
    std::array<PvpTeamBlock, 3> enemyteams{};
    int32_t demotion = -1;  // below 0: no warning

    // The standing an arena end reply brings (solo and three-on-three alike).
    template <class EndReply>
    void TakeStanding(const EndReply& rec) {
        newpoints = rec.NEWSCORE;
        won = rec.ISWIN == 1;
        pointchange = rec.POINTS[0];
        coins = rec.COINREWARDS[0].m_iCount;
        streakkind = rec.STREAKBONUS;
        streakpoints = rec.POINTS[1];
        streakcoins = rec.COINREWARDS[1].m_iCount;
        rewards = rec.REWARDS;
    }
};
