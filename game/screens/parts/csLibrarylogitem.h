#pragma once
// One row of the story log: an unlocked episode's number, title and mission; a tap replays it.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/csJsondatas.h"

namespace eng {
class Text;
}
class csLibraryLogView;

class csLibrarylogitem : public eng::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Librarylogitem";
    static constexpr int32_t kTutorialMission = 10001;

    eng::Ref<eng::Text> m_strTitle;
    eng::Ref<eng::Text> m_strMissionnumber;
    eng::Ref<eng::Text> m_strNumber;
    int32_t m_iUniqindex = 0;
    eng::Ref<csLibraryLogView> m_LogView;

    void InitLibrarylogitem(csLibraryLogView* view, int32_t mission, const csRow& row);
    void OnClickeditem();
};
