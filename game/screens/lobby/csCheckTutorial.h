#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

// The lobby's tutorial check, on the main-scene controller's m_objTutorialCheck: each time its
// object is activated (back from a battle, or a tutorial group handing over) it starts the
// main-tutorial step that begins in the lobby; when none starts and no overlay runs, it opens the
// attendance board of a day not shown yet and reminds of a monthly pass about to run out (the
// market's monthly tab on yes). The object goes inactive once the checks are done, so it is busy
// exactly while it is active.
class csCheckTutorial : public eng::Component {
public:
    // The main-tutorial steps that begin in the lobby rather than on a screen of their own.
    static constexpr int32_t kLobbysteps[] = {30001, 40001, 50001, 50012, 60001, 70001, 80001};
    static constexpr int32_t kPremiumdays = 30;  // a monthly pass lasts this long
    static constexpr int32_t kRemindfrom = 7;    // reminded on each of its last days
    static constexpr int32_t kMarketMonthly = 5;

    void OnEnable() override;

    // The step the lobby starts for a stored main-tutorial step, or 0.
    static int32_t LobbyStep(int32_t stored);
    // The main-tutorial step the lobby would start now for the signed-in player, or 0.
    static int32_t DueStep();
    // Whole days left of a pass started at a yyyyMMddHHmmss stamp; none for a stamp that is no
    // date.
    static std::optional<int32_t> Daysleft(int64_t starttime);

    // The checks, in the order they run; true when they did something.
    bool CheckTutorial();
    bool CheckAttendance();
    // Both passes; true when a reminder was shown.
    bool CheckPremium();

private:
    eng::Task CoCheckTutorial();
    bool RemindPremium(bool active, int64_t starttime, const char* prefix, const char* textkey);
};
