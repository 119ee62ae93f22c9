#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsMail.h"
#include "game/ui/csPrefabEng.h"
#include "game/ui/csUIView.h"

namespace eng {
class Button;
class ObjectTemplate;
class Text;
}  // namespace eng
struct ZGS_GET_MYMAILS_U;
struct ZGS_GET_MYMAIL_RECVALL_SUCC_U;
struct ZGS_GET_MYMAIL_RECVITEM_SUCC_U;
struct ZGS_SET_MYMAIL_DEL_SUCC_U;
struct ZGS_SET_MYMAIL_DELALL_SUCC_U;
class csMaillistView;
class csMailcontentView;

// One mail of the mailbox: title, date and time left, reward icons, receive button.
class csMailitem : public csPrefabEng {
public:
    eng::Ref<eng::GameObject> m_tfItemparent;
    eng::Ref<eng::ObjectTemplate> m_pfGameitem;
    eng::Ref<eng::GameObject> m_objNewtag;
    eng::Ref<eng::GameObject> m_Operatoricon;
    eng::Ref<eng::Text> m_strSendnick;
    eng::Ref<eng::Text> m_strTitle;
    eng::Ref<eng::Text> m_strDate;
    eng::Ref<eng::Button> m_btnRecv;                     // child "Recvcomplete"
    std::array<eng::Ref<eng::GameObject>, 2> m_objBack;  // [0] not received, [1] received
    ZGS_MYMAIL m_Mailinfo;
    eng::Ref<csMaillistView> m_Maillist;

    int32_t MAILINDEX() const { return m_Mailinfo.m_iUniqindex; }
    bool ISCHECK() const { return m_Mailinfo.m_iCheck == 1; }

    void InitMailitem(csMaillistView* owner, const ZGS_MYMAIL& mail);
    // Marks the row received; false (nothing changes) when it already was.
    bool Checkmail();
    void OnClickedRecv();
    void OnClickedList();

    // The date line of a mail (row and content panel): sent date and the time left.
    static std::string DateText(int64_t senddate, int32_t keepdays);

private:
    void ShowReceived();
};

// The player's mails: unreceived first, then received, each in the server's order.
class csMaillistView : public csUIView {
    ENG_MESSAGES(csMaillistView, ENG_MSG(InitMaillistView))

public:
    static constexpr const char* kTemplate = "Prefabs/UI/Maillistview";
    static constexpr const char* kItemTemplate = "Prefabs/UI/Mailitem";
    static constexpr const char* kGameitemTemplate = "Prefabs/UI/Mailgameitem";

    eng::Ref<eng::GameObject> m_tfMaillist;
    eng::Ref<eng::Text> m_strMailcount;
    eng::Ref<eng::ObjectTemplate> m_pfMailitem;
    eng::Ref<csMailcontentView> m_MailcontentView;
    eng::Ref<eng::GameObject> m_btnRecvall;  // first child: nothing left to receive

    void InitMaillistView();
    void OnClickedList(int32_t mailindex);
    void RecvMail(int32_t mailindex);
    void RecvMail(csMailitem* row);
    void Delmail(int32_t mailindex);
    void OnClickedRecvall();
    void OnClickedDelall();
    void OnClickedExit() override;
    void OnClickedCategorymail(int32_t) {}
    void OnClickedTotalmail() {}
    void FixedUpdate() override;

    void ProcessLoadmails(const std::vector<const ZGS_GET_MYMAILS_U*>& lists);
    void ProcessRecvmail(const ZGS_GET_MYMAIL_RECVITEM_SUCC_U& rec, csMailitem* row);
    void ProcessRecvallmail(const ZGS_GET_MYMAIL_RECVALL_SUCC_U& rec);
    // A deletion the server made: the row (or the checked rows) leave the list.
    void ProcessDelmail(const ZGS_SET_MYMAIL_DEL_SUCC_U& rec, csMailitem* row);
    void ProcessDelallmail(const ZGS_SET_MYMAIL_DELALL_SUCC_U& rec);

    // "<unreceived><size=60> / <all></size>".
    static std::string CountText(int32_t unreceived, int32_t total);
    std::vector<csMailitem*> Rows() const;

private:
    void RefreshCount();
    eng::Task CoLoadmails();
    eng::Task CoRecvmail(eng::Ref<csMailitem> row);
    eng::Task CoRecvallmail();
    eng::Task CoDelmail(eng::Ref<csMailitem> row);
    eng::Task CoDelallmail();
};
