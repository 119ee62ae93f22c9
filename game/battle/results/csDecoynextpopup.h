#pragma once
// The card the decoy result screen shows for the decoy that comes next: a new decoy at level 1
// or the same decoy at a higher level, what changes drawn in the highlight colour.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class csDecoynextpopup : public eng::Component {
public:
    eng::Ref<eng::Text> m_strName;
    eng::Ref<eng::Text> m_strChance;
    eng::Ref<eng::Text> m_strTime;
    eng::Ref<eng::Text> m_strContent;
    eng::Ref<eng::Text> m_strLevel;
    eng::Ref<eng::Image> m_imgDecoyicon;
    eng::Ref<eng::Image> m_imgRank;
    eng::Ref<eng::Image> m_imgClass;
    eng::Ref<eng::Image> m_imgLevel;
    eng::Ref<eng::Image> m_imgArea;

    // Adds the card and its pieces to the result screen's card object.
    static csDecoynextpopup* Build(eng::GameObject* card);

    void InitDecoynextpopup(int32_t decoyindex, int32_t level, bool newdecoy);
    void OnClickedOK() { gameObject()->SetActive(false); }
};
