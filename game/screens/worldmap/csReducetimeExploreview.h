#pragma once
// The reduce-time screen of a running exploration: the time still to run, the reduction items the
// player holds for it with the number of each to use, and the advert reduction when it is offered.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/worldmap/csExploretable.h"
#include "game/ui/csUIView.h"

namespace eng {
class ObjectTemplate;
class Text;
}  // namespace eng
class csReducetimeExploreitem;
struct jsIteminfo;

class csReducetimeExploreview : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Reducetimeexploreview";
    // Reduction items are the item indexes in this range.
    static constexpr int32_t kFirstReduceitem = 201;
    static constexpr int32_t kLastReduceitem = 299;
    // The request carries at most this many kinds.
    static constexpr int32_t kMaxKinds = 6;
    // The advert reduction's one payment record.
    static constexpr int32_t kAdveritem = 1;

    eng::Ref<eng::Text> m_strTime;    // still to run, "HH:MM:SS"
    eng::Ref<eng::Text> m_strReduce;  // what the chosen items take off
    eng::Ref<eng::GameObject> m_tfItemlist;
    eng::Ref<eng::ObjectTemplate> m_pfItem;
    eng::Ref<csReducetimeExploreitem> m_Adver;  // shown only while the advert is offered

    int32_t m_iExploreindex = 0;

    // False when the player runs no such exploration.
    bool InitReducetimeExploreview(int32_t exploreindex);
    void Update() override;

    // Sends the chosen items (kinds with a number above 0, none at all included).
    void OnClickedReqreducetime();
    // After a watched advert: the reduction paid by it.
    void ExcuteAdverreduce();
    // A chosen number changed: the total taken off is shown again.
    void RefreshReduce();
    // Kinds with a number above 0.
    int32_t ChosenKinds() const;

    // A reduction item for the exploration: its DATA2 to DATA9 hold the exploration or are all 0.
    static bool IsReduceitem(const jsIteminfo& row, int32_t exploreindex);
    // The advert is offered while the exploration has not used one, an advert is loaded and
    // today's adverts stay below the day's limit (one more with the monthly premium).
    static bool IsAdverOffered(int32_t adverflag);
    static std::string_view ReduceFailText(int32_t result);

private:
    eng::Task CoReducetime(std::vector<ZGS_MYITEM> payment);
    std::vector<csReducetimeExploreitem*> Entries() const;

    csExploreprogress m_Progress;
    int64_t m_lShownleft = -1;
    bool m_bSending = false;
    std::array<char, 24> m_Timebuf{};
};
