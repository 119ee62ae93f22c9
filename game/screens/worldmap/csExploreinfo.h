#pragma once
// The set-up of an idle exploration slot: the exploration and how long it runs, its operator
// places filled from the player's operators, and its start.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/ui/csUIView.h"

namespace eng {
class Button;
class ObjectTemplate;
class Text;
}  // namespace eng
class csOperatoricon;
struct jsExploretable;

class csExploreinfo : public csUIView {
    ENG_MESSAGES(csExploreinfo, ENG_MSG(OnClickedIcon))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Exploreinfo";
    static constexpr int32_t kMaxPlaces = 3;

    eng::Ref<eng::Text> m_strTitle;
    eng::Ref<eng::Text> m_strTime;  // the exploration's length, "HH:MM:SS"
    // Each place: its operator's icon (hidden while empty) and a child "Empty".
    std::array<eng::Ref<eng::GameObject>, kMaxPlaces> m_objPlaces;
    std::array<eng::Ref<csOperatoricon>, kMaxPlaces> m_Placeicons;
    eng::Ref<eng::GameObject> m_tfOperatorlist;  // one icon per operator the player holds
    eng::Ref<eng::ObjectTemplate> m_pfOperatoricon;
    eng::Ref<eng::Button> m_btnStart;  // takes taps once an operator is placed

    int32_t m_iExploreindex = 0;
    int32_t m_iPlaces = kMaxPlaces;
    std::array<int32_t, kMaxPlaces> m_arrOperators{};  // operator ids by place, 0 for empty

    // False (and nothing shown) when the table has no such exploration.
    bool InitExploreinfo(int32_t exploreindex);
    // An operator's icon, in the list or in a place: placed in the first empty place, or taken
    // out again when it is placed already. One out on another exploration is refused here, with
    // the server's own text, rather than by the server at the start.
    void OnClickedIcon(eng::GameObject* icon);
    void OnClickedStartExplore();

    // Seconds as "{0:D2}:{1:D2}:{2:D2}" hours, minutes, seconds; below 0 reads as 0.
    static std::string FormatTime(int32_t seconds);
    // The places the row shows: one per entry of its OPERATORRANK, 1 to 3 (3 without a list).
    static int32_t PlacesOf(const jsExploretable& row);
    // The refusal texts by result code.
    static std::string_view StartFailText(int32_t result);
    // The exploration another one of the player's has the operator out on (0: none).
    static int32_t ExploringOf(int32_t operatorid);

private:
    void RefreshPlaces();
    eng::Task CoStartExplore();
    bool m_bSending = false;
};
