#pragma once
// The popups that announce a new three-on-three tier after a tier change; shown for at least two
// seconds, then closed by a touch or the back key.

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class csPvpgradeView : public eng::Component {
public:
    eng::Ref<eng::Image> m_imgMark;
    eng::Ref<eng::Text> m_strLeaguelevel, m_strContent;
    float m_fShowtime = 0.f;

    void FixedUpdate() override;

protected:
    void Fill(int32_t points, std::string_view key);
};

class csPvpgradeupView : public csPvpgradeView {
public:
    void InitPvpgradeupView(int32_t points) { Fill(points, "csPvpgradeupView1-1"); }
};

class csPvpgradedownview : public csPvpgradeView {
public:
    void InitPvpgradedownView(int32_t points) { Fill(points, "csPvpgradedowview1-1"); }
};
