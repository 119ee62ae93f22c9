#pragma once
// The home-world map's small parts: a map tile, the element cycle on a lock cover, a tile of the
// stand-alone unlock screen, and the unlock confirmation. The tiles only pass their presses, with
// their tile number, to the screen that owns them, by name.

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace eng {
class Image;
class Text;
struct Sprite;
}  // namespace eng
class csMosungview;

class csMosungtile : public eng::Component {
public:
    eng::Ref<eng::GameObject> m_objOwner;
    int32_t m_iTileindex = 0;
    eng::Ref<eng::Text> m_strPrice;

    void InitMosungtile(eng::GameObject* owner, int32_t tileindex);
    void OnClickedBreakIcon();
    // Sent on; no screen answers it.
    void OnClickedElementIcon();
};

class csBlockarea : public eng::Component {
public:
    static constexpr float kInterval = 0.1f;
    eng::Ref<eng::Image> m_imgElement;
    float m_fElapsed = 0.f;
    int32_t m_iFrame = 1;

    void FixedUpdate() override;

private:
    // The four images, looked up once: the cycle runs every step.
    std::array<eng::Sprite*, 4> m_Sprites{};
    bool m_bLoaded = false;
};

class csBreakicon : public eng::Component {
public:
    eng::Ref<eng::GameObject> m_objOwner;
    int32_t m_iTileindex = 0;

    void InitBreakicon(eng::GameObject* owner, int32_t tileindex);
    void OnClickedIcon();
};

class csBreakconfirmview : public eng::Component {
    ENG_MESSAGES(csBreakconfirmview, ENG_MSG(RewardAdResult), ENG_MSG(OnAdRewarded))

public:
    eng::Ref<eng::Text> m_strPrice;
    eng::Ref<csMosungview> m_lpParent;
    eng::Ref<eng::GameObject> m_btnAdvertise;
    int32_t m_iTileindex = 0;
    bool m_bRewarded = false;

    void InitBreakconfirmview(int32_t tile, int32_t price, bool adver);
    void OnClickedOK();
    void OnClickedAdver();
    void OnClickedCancel();
    void RewardAdResult(bool rewarded);
    // The name the advert service calls: true once earned, then false when the advert is over
    // (false alone when it closed or failed without a reward).
    void OnAdRewarded(bool rewarded) { RewardAdResult(rewarded); }

private:
    eng::Task CoFinishAdvert();
    bool m_bAdverwaiting = false;  // the busy overlay of an advert is up
};
