#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/ui/csTouchpopup.h"

namespace eng {
class Text;
class Button;
class Transform;
class SkeletonGraphic;
struct Material;
}  // namespace eng
class csSpeech;

// Shows a newly received operator (or skin) full-size with a line of text and
// then a speech balloon; closes on a tap after a minimum time or by itself.
class csOperatorrecvPopup : public csTouchpopup {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/Operatorrecvpopup";
    static constexpr float kMinOpentime = 4.17f;
    static constexpr float kAutoClose = 9.f;

    eng::Ref<eng::GameObject> m_objOperator;  // its first child carries the art
    eng::Ref<eng::Text> m_strContent;
    eng::Ref<csSpeech> m_Balloon;
    int32_t m_iOperatorindex = 0;
    eng::Ref<eng::Button> m_btnLobbyedit;
    eng::Ref<eng::Button> m_btnLibrary;
    float m_fOpentime = 0.f;
    eng::Ref<eng::Material> m_DefaultSkeleton;
    eng::Ref<eng::Material> m_Gray;

    // 0 after the three-argument fill, 4 after lobby edit, 5 after library.
    inline static int32_t RETTYPE = 0;

    static eng::GameObject* ShowOperatorrecvPopup(int32_t operatorindex, eng::Transform* parent);
    static eng::GameObject* ShowOperatorskinrecvPopup(int32_t operatorindex, int32_t skinindex,
                                                      eng::Transform* parent);
    static eng::GameObject* ShowOperatorDamagecutrecvPopup(int32_t operatorindex, int32_t unused,
                                                           eng::Transform* parent, bool flag = false);

    void InitOperatorrecvPopup(int32_t operatorindex);
    void InitOperatorskinrecvPopup(int32_t operatorindex, int32_t skinindex);
    void InitOperatorrecvPopup(int32_t operatorindex, int32_t unused, bool flag);

    void OnClickedExit();
    void OnClickedSkip();
    void OnClickedLobbyedit();
    void OnClickedLibrary();

    void Start() override;        // fits the popup to the scene canvas
    void FixedUpdate() override;  // the closing rule; the back key is not read

    // The art graphic (first child of m_objOperator), or none.
    eng::SkeletonGraphic* Art() const;

private:
    static csOperatorrecvPopup* Create(eng::Transform* parent);
    void BeginFill(int32_t operatorindex);
    bool LoadArt(const std::string& path);
    eng::Task CoOperatorspeech();
    void OperatorspeechStep();
};
