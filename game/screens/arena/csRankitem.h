#pragma once
// One row of a ranking list (rank, nickname, score); a tap opens that player's user info.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

class csReplyAnswer;
namespace eng {
class Text;
}

class csRankitem : public eng::Component {
public:
    eng::Ref<eng::Text> m_strNumber, m_strName, m_strScore;
    int32_t m_iUsernumber = 0;

    // The nickname is the player's own text (UTF-8); it is shown escaped.
    void InitRankitem(int32_t usernumber, int32_t rank, const std::string& nickname, int32_t score);
    void OnClickedItem();

private:
    static eng::Task CoGetUserinfo(int32_t user);
    // Walks the whole batch: the user record, the teams, and the end message opens the screen.
    static void ProcessGetUserinfo(const csReplyAnswer& answer);
};
