#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsQuest.h"
#include "game/screens/story/csStoryscript.h"
#include "game/ui/csPrefabEng.h"

namespace eng {
class Image;
class Text;
class ObjectTemplate;
}  // namespace eng
class csSpeech;

// A story player that reads the Korean columns, keys its characters by skeleton name and, when a
// story ends for the first time, reports it to the server and shows the story's rewards.
class csEventView : public csPrefabEng {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Event/EventView";

    eng::Ref<eng::Image> m_imgBackground;
    eng::Ref<eng::Text> m_strOperatorname;
    eng::Ref<csSpeech> m_Speech;
    eng::Ref<eng::GameObject> m_btnNext;
    const eng::ObjectTemplate* m_pfVideoplayer = nullptr;
    eng::Ref<eng::GameObject> m_tfLeftparent;
    eng::Ref<eng::GameObject> m_tfRightparent;
    eng::Ref<eng::GameObject> m_tfCenterparent;
    const eng::ObjectTemplate* m_pfCharacter = nullptr;

    using csCharacters = std::map<std::string, eng::Ref<eng::GameObject>>;
    csCharacters m_hashLeftcharacters, m_hashRightcharacters, m_hashCentercharacters;
    int32_t m_iEventindex = 0;
    float m_fLinetime = 0.f;
    float m_fMintime = 0.f;
    bool m_bMusicchanged = false;

    void InitEventView(int32_t eventindex);
    void InitStotytest(csStoryscript::Rows rows);
    void OnClickedNext();
    void OnClickedSkip();
    bool PlayNextline();
    bool ProcessEventline(const csTablerow& line);
    void ArrangeCharacters();
    // The popup shown for the story's rewards, or none.
    // The items a completion brought, once the reply table applied it; the popup or none.
    eng::GameObject* ProcessEventComplete(const ZGS_EVENT_COMPLETE_SUCC_U& rec);

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Reset();
    eng::Task CoMintime(float mintime);
    eng::Task CoEventComplete(int32_t eventindex);

    csStoryscript::Rows m_Rows;
    std::vector<const csTablerow*> m_arrEventlines;
    size_t m_iNextline = 0;
    bool m_bReporting = false;
};
