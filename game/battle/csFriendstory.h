#pragma once
// The friend's talk panel of story battles: the friend's figure and its lines,
// one per touch once typed; after the last one the friend's ship joins.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}
class csSpeech;

class csFriendstory : public eng::Component {
public:
    eng::Ref<csSpeech> m_Speech;
    eng::Ref<eng::GameObject> m_objOperator;
    int32_t m_iOperatorindex = 0;
    std::vector<std::string> m_lstLines;  // the lines not shown yet

    void InitFriendstory(std::vector<std::string> lines, int32_t operatorindex);
    // Types the next line; false when none is left.
    bool NextSpeech();
    void FixedUpdate() override;

private:
    bool m_bSpoken = false;  // a line has been typed
};
