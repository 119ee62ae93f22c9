#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsAttendance.h"
#include "game/ui/csUIView.h"

struct jsAttendance;

// The attendance board: a week of daily rewards stamped day by day and four cumulative rewards
// claimed once enough days are stamped. The daily check is the lobby's; the board shows its
// result, animates a new day's stamp and claims cumulative rewards (they go to the mailbox).
class csAttendanceView : public csUIView {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/Attendanceview";
    static constexpr const char* kStampAnimation = "Ani_UI_Attendance1";
    static constexpr const char* kStampSound = "Sound/VUZA_SE_LEVELUP";
    static constexpr const char* kAlreadyText = "이미 받은 보상입니다.";
    static constexpr const char* kExpiredText = "기한이 지났습니다. 다시 로그인해서 시도하세요.";

    eng::Ref<eng::GameObject> m_objOperator;
    eng::Ref<eng::GameObject> m_tfDailyrewarditems;  // 7 cells
    eng::Ref<eng::GameObject> m_tfCumulrewarditems;  // 4 cells
    const jsAttendance* m_Attendance = nullptr;      // the row shown (owned by the table store)
    int32_t m_iStamped = 0;                          // stamped days of the week shown

    void InitAttendanceView(const std::array<uint8_t, 7>& dailys, const std::array<uint8_t, 4>& cumuls,
                            bool longtimenosee, bool automatic);
    void OnClickedRecvCumulreward(int32_t index);
    void OnClickedExit() override;
    // What a claim brought, once the reply table applied it.
    void ProcessRecvCumulattendance(const ZGS_RECV_CUMULATTENDANCE_SUCC_U& rec);

    // The reward pair k of a row's list: item and count, 0 and 0 when the list is short.
    static std::array<int32_t, 2> Reward(const std::vector<std::string>* list, size_t k);

private:
    eng::Task CoRecvCumulattendance(int32_t index);
    void FillCell(eng::GameObject* cell, const std::vector<std::string>* list, size_t k);
};
