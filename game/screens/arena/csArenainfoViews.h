#pragma once
// The arena's information screens: the league tables of both arenas and the three-on-three
// ranking reward bands, each with the tickets and the season time counting down while shown.

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class Slider;
class Text;
}  // namespace eng

// One reward band row.
class csRankingrewarditem : public eng::Component {
public:
    eng::Ref<eng::GameObject> m_objHere;
    eng::Ref<eng::Text> m_strMyRanking, m_strCrystal, m_strGold;
    eng::Ref<eng::Image> m_imgCrystalicon;

    void InitRewarditem(const std::string& label, const csRow& row, int32_t rank, bool here);
};

class csArena3on3RankingrewardView : public csUIView {
public:
    // The first rank of each band; a band runs to the next one's first rank minus one.
    static constexpr std::array<int32_t, 7> kBandStarts = {1, 2, 3, 4, 11, 26, 51};

    std::array<eng::Ref<csRankingrewarditem>, 6> m_Rankingitems;
    eng::Ref<eng::Text> m_str3on3tickettime, m_str3on3ticketcount, m_strRemainday, m_strRemaintime;
    int32_t m_iTicketseconds = 0;
    int64_t m_lRemainseconds = 0;

    void OnShow() override;
    void OnHide() override;
    void InitRewardview(int32_t totalrank);
    // The band that holds the rank, or -1 (no rank, or beyond the last band).
    static int32_t Band(int32_t rank);

private:
    eng::Task CoRemaintime();
};

// Both league tables share their shape; `Mode` 1 is the solo series, 2 the three-on-three tiers.
// What each screen holds of its own arena (its marks, tickets and points) it hands over by Own.
class csArenaLeagueviewBase : public csUIView {
public:
    std::array<eng::Ref<eng::Text>, 3> m_strLeaguenames, m_strLeaguescores, m_strStartCrystals,
        m_strStartPvpcoins, m_strFinishCrystals, m_strFinishPvpcoins;
    eng::Ref<eng::Slider> m_sldProgress;
    eng::Ref<eng::GameObject> m_objLastLeagueinfo, m_objLastScore;
    eng::Ref<eng::Text> m_strRemainday, m_strRemaintime;
    int64_t m_lRemainseconds = 0;

    void OnShow() override;
    void OnHide() override;

protected:
    struct Arenafields {
        std::array<eng::Ref<eng::Image>, 3>& marks;
        eng::Ref<eng::Text>& tickettime;
        eng::Ref<eng::Text>& ticketcount;
        eng::Ref<eng::Text>& score;
        int32_t& ticketseconds;
    };
    virtual int32_t Mode() const = 0;
    virtual Arenafields Own() = 0;

private:
    eng::Task CoRemaintime();
};

class csArena3on3Leagueview : public csArenaLeagueviewBase {
public:
    std::array<eng::Ref<eng::Image>, 3> m_img3on3marks;
    eng::Ref<eng::Text> m_str3on3tickettime, m_str3on3ticketcount, m_str3on3score;
    int32_t m_iTicketseconds = 0;

protected:
    int32_t Mode() const override { return 2; }
    Arenafields Own() override {
        return {m_img3on3marks, m_str3on3tickettime, m_str3on3ticketcount, m_str3on3score, m_iTicketseconds};
    }
};

class csArenasoloLeagueinfoview : public csArenaLeagueviewBase {
public:
    std::array<eng::Ref<eng::Image>, 3> m_imgLeaguemarks;
    eng::Ref<eng::Text> m_strSolotickettime, m_strSoloticketcount, m_strSoloscore;
    int32_t m_iSoloTicketseconds = 0;

protected:
    int32_t Mode() const override { return 1; }
    Arenafields Own() override {
        return {m_imgLeaguemarks, m_strSolotickettime, m_strSoloticketcount, m_strSoloscore,
                m_iSoloTicketseconds};
    }
};
