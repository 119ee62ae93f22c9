#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
enum class csTutorialPress : int32_t;

// The guided-tour overlay: darkens the screen, shows the guide's balloon with the step's text,
// cuts a hole over the object the step is about and, once the player taps it (or, on a timed
// step, anywhere after the delay), stores the progress, presses that control's own handler and
// goes on to the next step or closes.
class csTutorialView : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Ingame/TutorialView";
    static constexpr const char* kBalloonPath = "Prefabs/UI/Ingame/TutorialNew";
    static constexpr float kTouchInterval = 0.09f;
    // Unscaled seconds a step waits for its target before the overlay gives up.
    inline static float m_fWaitTimeout = 10.f;

    inline static bool m_bTutorialplayex = false;

    int32_t m_iTutorialindex = 0;
    bool m_bTutorialex = false;
    eng::Ref<eng::GameObject> m_objGuide;
    eng::Ref<eng::GameObject> m_objTarget;
    bool m_bTimed = false;
    float m_fRemaintime = 0.f;
    bool m_bPressed = false;
    eng::Ref<eng::Text> m_strPressanykey;
    std::array<eng::Ref<eng::GameObject>, 2> m_objHoles;
    eng::Ref<eng::Image> m_imgBlackback;

    int32_t TUTORIALINDEX() const { return m_iTutorialindex; }

    bool InitTutorialView(int32_t step, bool tutorialex, eng::GameObject* target);
    void OnClickedHole();
    void FinishTutorial();

    // The progress keys: per user for the main tutorial, device-wide per side group.
    static std::string MainKey();
    static std::string SideKey(int32_t step);
    // The step's row, or none.
    static csRow Row(int32_t step);
    // The object the row points at (PARENT, then CHILD when it is 0 or more and exists), or none.
    // With exactchild a CHILD that does not exist yields none rather than PARENT.
    static eng::GameObject* FindTarget(const csTablerow& row, bool exactchild = false);

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    eng::Task CoShowStep(csRow row, int32_t step);
    eng::Task CoWaitTarget(int32_t step, bool tutorialex);
    eng::Task CoLeaveBattleManage();
    // Runs the main tutorial's action; false when the common tail should not follow.
    bool MainAction(int32_t step);
    void ProcessTutorialex(int32_t step);
    bool Press(csTutorialPress press, int32_t arg = 0, int32_t arg2 = 0);
    void StartStep(int32_t step);
    void End();
    void WaitFor(int32_t step);
    void Tail(int32_t step);
    void Store(int32_t value) const;  // the gacha result's per-user side key

    csRow m_Row;
};
