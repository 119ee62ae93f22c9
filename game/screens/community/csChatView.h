#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class InputField;
class ObjectTemplate;
class ScrollRect;
class Text;
}  // namespace eng
struct CHS_CHATLINE;
struct CHS_CHAT_M;
struct CHS_DELETE_CHAT_M;
struct CHS_GET_CHAT_HISTORY_SUCC_U;
struct PacketEntry;
class csReplyAnswer;

// One chat bubble.
class csChatitem : public eng::Component {
public:
    static constexpr float kMinHeight = 121.03f;
    static constexpr float kMaxBubbleWidth = 355.f;

    eng::Ref<eng::GameObject> m_objChatback;
    eng::Ref<eng::Text> m_strChat;
    eng::Ref<eng::Text> m_strNickname;
    eng::Ref<eng::Text> m_strTime;
    eng::Ref<eng::Text> m_strUserlvel;
    eng::Ref<eng::Image> m_imgIcon;
    eng::Ref<eng::GameObject> m_objFullawaken;
    eng::Ref<eng::Image> m_imgRankicon;
    int32_t m_iChatindex = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iOperatorindex = 0;

    void InitChat(int32_t isMine, int32_t chatIndex, int32_t userIndex, std::string_view nickname,
                  int32_t operatorIndex, int32_t spareA, std::string_view text, int32_t spareB, int32_t time,
                  int32_t level, bool fullAwaken, int32_t ranking);
    void InitChat(bool isMine, const CHS_CHATLINE& line);
    // The sender's overlay over the lobby.
    void OnClickedChat();

    // "[ HH:MM ]" of a time of day HHMMSS, as the server sent it.
    static std::string TimeText(int32_t time);
    // The arena medal of a ranking; empty for none (0 or less) and above 50 (the template's own).
    static std::string RankingIcon(int32_t ranking);
};

// The sender's portrait and level over a dark back, with the way to the sender's profile.
class csChatblackback : public csUIView {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/ChatView/Chatblackback";

    eng::Ref<eng::Text> m_strUserlvel;
    eng::Ref<eng::Image> m_imgIcon;
    eng::Ref<eng::GameObject> m_objFullawaken;
    int32_t m_iUserindex = 0;

    void Start() override {}
    void OnClickedExit() override;
    void InitChatblackback(int32_t userIndex, eng::Vector3 iconPosition, const eng::Image* iconImage,
                           std::string_view levelText, bool fullAwaken);
    void OnClickedViewinfo();
    void ProcessUserinfo(const csReplyAnswer& answer);

private:
    eng::Task CoViewinfo(int32_t userindex);
};

// The lobby's public chat: bubbles oldest at the top, newest at the bottom, older pages on a
// pull at the top, the player's own lines sent with a 60-character limit. It lives with the
// lobby scene, shown or not, so lines keep coming while it is closed.
class csChatView : public eng::Component {
    ENG_MESSAGES(csChatView, ENG_MSG(ClearAllChats), ENG_MSG(SetChatParent))

public:
    static constexpr const char* kTemplate = "Prefabs/UI/ChatView";
    static constexpr const char* kItemTemplate = "Prefabs/UI/ChatView/Chatitem";
    static constexpr const char* kMyItemTemplate = "Prefabs/UI/ChatView/Chatitemmine";
    static constexpr const char* kTooLong = "채팅은 최대 60글자까지 가능합니다.";
    static constexpr float kRowScale = 2.8f;

    eng::Ref<eng::ScrollRect> m_scrChatlist;  // vertical position 1 top, 0 bottom
    eng::Ref<eng::InputField> m_inpChat;
    eng::Ref<eng::Text> m_strChat;  // the input's displayed text, with its end mark
    std::array<eng::Ref<eng::ObjectTemplate>, 2> m_pfChatitem;  // [0] others, [1] own
    eng::Ref<eng::GameObject> m_tfChatparent;
    eng::Ref<eng::GameObject> m_lpParent;  // the lobby hub's object
    // By name from the battle's display, which opens the window over the battle.
    void SetChatParent(eng::GameObject* parent) { m_lpParent = parent; }
    eng::Ref<eng::GameObject> m_objNewtag;
    int32_t m_iOldestchatindex = 0;
    bool m_bPullhistory = false;
    bool m_bRequestinghistory = false;
    std::vector<int32_t> m_arrRequestedindexes;

    void OnEnable() override;
    void FixedUpdate() override;

    virtual void OnChatM(const CHS_CHAT_M& rec);
    virtual void OnDeleteChatM(const CHS_DELETE_CHAT_M& rec);
    virtual void OnGetChathistorySuccU(const CHS_GET_CHAT_HISTORY_SUCC_U& rec);
    // One page older than the oldest row (0: the newest page), each page once.
    virtual void RequestChathistory();
    virtual void ClearAllChats();

    void OnClickedSend();
    void OnClickedExit();

    std::vector<csChatitem*> Rows() const;

private:
    csChatitem* AddRow(const CHS_CHATLINE& line);
    eng::Task CoScrollbottom(bool isreqhistory);
    eng::Task CoShowlatest();
    float ScrollPosition() const;
    void SetScrollPosition(float v);
};
