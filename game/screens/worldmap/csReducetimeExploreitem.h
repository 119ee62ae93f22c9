#pragma once
// One entry of the reduce-time screen: a reduction item the player holds, with the number of it
// to use, or the advert reduction, which hears the advert's result.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class csReducetimeExploreview;

class csReducetimeExploreitem : public eng::Component {
    ENG_MESSAGES(csReducetimeExploreitem, ENG_MSG(OnAdRewarded))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Reducetimeexploreitem";

    eng::Ref<csReducetimeExploreview> m_lpParent;
    eng::Ref<eng::Image> m_imgIcon;
    eng::Ref<eng::Text> m_strName, m_strHave, m_strCount, m_strTime;

    int32_t m_iItemindex = 0;
    int32_t m_iHave = 0;
    int32_t m_iCount = 0;    // chosen, 0 to m_iHave
    int32_t m_iSeconds = 0;  // taken off by one

    void InitReducetimeitem(csReducetimeExploreview* parent, int32_t itemindex, int32_t have,
                            int32_t seconds);
    // A new kind is refused once the screen has its most kinds chosen.
    void OnClickedPlus();
    void OnClickedMinus();

    // The advert entry: shows the advert; its reward pays the reduction once the advert is over.
    void OnClickedAdver();
    void OnAdRewarded(bool rewarded);

private:
    void ShowCount();
    eng::Task CoAdverreduce();
    bool m_bRewarded = false;
};
