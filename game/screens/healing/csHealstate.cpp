/*
 * Turns the game's tables and a bed's start stamp into what the healing screens show. The table
 * readers supply seconds per mental point, seconds per heart and the full mental, and the longer
 * Heal overload feeds them with the elapsed time into the shorter one, which does all the
 * arithmetic. Nothing is stored between calls, and missing tables come out as 0, which the
 * arithmetic takes as no healing.
 */
#include "game/screens/healing/csHealstate.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Format.h"
#include "game/data/csJsondatas.h"

namespace csHealstate {

int32_t HealSeconds(const csJsondatas& db, std::u16string_view abilitylevels) {
    if (!db.m_Services || !db.m_Services->HEALING) return 0;
    int32_t h = db.m_Services->HEALING->HEALTIME;
    if (abilitylevels.size() <= kResearch) return h;
    const char16_t c = abilitylevels[kResearch];
    if (c < u'1' || c > u'9') return h;
    // Digit '1' maps to entry 0 of the research row, so '3' reads the third percent.
    const auto level = static_cast<size_t>(c - u'1');
    if (!db.m_Userinfos || !db.m_Userinfos->ABILITYINFO || db.m_Userinfos->ABILITYINFO->size() <= kResearch)
        return h;
    const auto& datas = (*db.m_Userinfos->ABILITYINFO)[kResearch].DATAS;
    if (!datas || level >= datas->size()) return h;
    // The cut is truncated to whole seconds before it is taken off: 25 percent of 60 removes 15
    // and leaves 45.
    h -= static_cast<int32_t>((*datas)[level] * 0.01f * static_cast<float>(h));
    return h;
}

int32_t HeartSeconds(const csJsondatas& db, bool premium) {
    if (!db.m_Services || !db.m_Services->HEALING) return 0;
    int32_t t = db.m_Services->HEALING->HEARTTIME;
    if (premium && db.m_Services->PREMIUMMONTHLYPAYMENT)
        t -=
            static_cast<int32_t>(static_cast<double>(db.m_Services->PREMIUMMONTHLYPAYMENT->SERVICEHEARTTIME) *
                                 0.01 * static_cast<double>(t));
    return t;
}

int32_t MaxFatigue(const csJsondatas& db) { return db.m_Services ? db.m_Services->MAXFATIGUE : 0; }

int64_t Elapsed(int64_t starttime, eng::DateTime now) {
    const auto start = eng::DateTime::FromDigits(starttime);
    if (!start) return 0;
    // Ticks are 100 nanoseconds, so ten million make a second.
    const int64_t seconds = (now.Ticks() - start->Ticks()) / 10'000'000;
    return std::max<int64_t>(0, seconds);
}

State Heal(int32_t fatigue, int64_t elapsed, int32_t healseconds, int32_t heartseconds, int32_t maxfatigue) {
    State s;
    const int64_t e = std::max<int64_t>(0, elapsed);
    // Widened to 64 bits before multiplying. Fatigue 40 of 100 at 60 seconds a point needs 3600
    // seconds; fatigue above the maximum makes this negative, which the clamps on left and hearts
    // absorb.
    const int64_t total =
        healseconds > 0 && maxfatigue > 0 ? static_cast<int64_t>(healseconds) * (maxfatigue - fatigue) : 0;
    s.left = std::max<int64_t>(0, total - e);
    s.time = eng::Format("{0:D2}:{1:D2}:{2:D2}", s.left / 3600, s.left / 60 % 60, s.left % 60);
    if (healseconds > 0 && maxfatigue > 0) {
        float g = static_cast<float>(fatigue) / static_cast<float>(maxfatigue);
        // Elapsed time counts as a share of a whole 0-to-full heal, added to the starting share:
        // 600 / (60 x 100) + 0.4 = 0.5.
        g = std::min(
            1.f,
            static_cast<float>(e) / (static_cast<float>(healseconds) * static_cast<float>(maxfatigue)) + g);
        s.gauge = std::max(0.f, g);
    }
    s.percent = static_cast<int32_t>(std::floor(s.gauge * 100.f));
    // Time past the full mental earns no hearts, hence the smaller of elapsed and total.
    if (heartseconds > 0 && healseconds > 0 && maxfatigue > 0)
        s.hearts =
            std::max<int64_t>(0, static_cast<int64_t>(std::floor(static_cast<float>(std::min(e, total)) /
                                                                 static_cast<float>(heartseconds))));
    return s;
}

State Heal(const ZGS_MYHEALSLOT& bed, int32_t fatigue, const csJsondatas& db,
           std::u16string_view abilitylevels, bool premium, eng::DateTime now) {
    return Heal(fatigue, Elapsed(bed.m_lStarttime, now), HealSeconds(db, abilitylevels),
                HeartSeconds(db, premium), MaxFatigue(db));
}

// Not capped at the full mental; a caller that needs a limit applies it.
float MentalNow(int32_t fatigue, int64_t elapsed, int32_t healseconds) {
    if (healseconds <= 0) return static_cast<float>(fatigue);
    return static_cast<float>(std::max<int64_t>(0, elapsed)) / static_cast<float>(healseconds) +
           static_cast<float>(fatigue);
}

std::string CountText(int64_t count) {
    return count < 1 ? std::string("0") : eng::Format("{0:#,###}", count);
}

std::string HeartRateText(int32_t heartseconds) {
    return "+1 / <size=24>" + std::to_string(heartseconds / 60) + "min</size>";
}

}  // namespace csHealstate
