#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/ui/csUIView.h"

namespace eng {
class Button;
class ObjectTemplate;
class Text;
}  // namespace eng
struct ZGS_GET_MYMAIL_CONTENT_SUCC_U;
class csMaillistView;

// One mail in full, a hidden child of the mailbox; the mailbox receives and deletes.
class csMailcontentView : public csUIView {
public:
    eng::Ref<eng::GameObject> m_tfItemparent;
    eng::Ref<eng::ObjectTemplate> m_pfGameitem;  // first child: count badge, its first child the label
    eng::Ref<eng::GameObject> m_Operatoricon;
    eng::Ref<eng::Text> m_strSendnick;
    eng::Ref<eng::Text> m_strTitle;
    eng::Ref<eng::Text> m_strDate;
    eng::Ref<eng::Text> m_strContent;
    eng::Ref<eng::Button> m_btnRecv;
    eng::Ref<eng::Button> m_btnDel;
    int32_t m_iMailindex = 0;
    eng::Ref<csMaillistView> m_Maillist;

    // The panel's first show runs nothing of the screen base's.
    void Start() override {}
    void OnClickedExit() override;

    void InitMailcontentView(csMaillistView* owner, int32_t mailindex);
    void OnClickedRecvitem();
    void OnClickedDelmail();
    void ProcessMailcontent(const ZGS_GET_MYMAIL_CONTENT_SUCC_U& rec);
    // The mailbox's news that the mail's rewards were taken: it now offers deletion.
    void OnMailReceived(int32_t mailindex);

private:
    void ShowButtons(bool received);
    eng::Task CoGetMymailContent(int32_t mailindex);
};
