/*
 * Shows one part in the dismantle dialog and sends the request that removes it. InitDropparts
 * keeps a copy of the record and the opener; confirming sends the copy's unique index, and a
 * successful reply closes the dialog and hides the opener. After any other outcome the dialog
 * stays open.
 */
#include "game/screens/parts/csDropparts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsParts.h"
#include "game/screens/parts/csPartsStatline.h"
#include "game/screens/parts/csPartsdroplist.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csRequestTask.h"

using namespace csPartsStatline;

void csDropparts::InitDropparts(const ZGS_MYPART& record, eng::GameObject* parent) {
    m_Partsdata = record;
    m_objParent = parent;
    if (csPartsicon* icon = m_Partsicon.get()) icon->InitIcon(gameObject(), record);
    SetResourceSprite(m_imgTier, "Images/UI/Parts/", GradeLabel(Tier(record)));
    SetShapeSprite(m_imgShape, record);
    for (int32_t s = 0; s < kSlots; ++s) {
        const auto line = StatLine(record, s, Percent::Fixed2, Coloring::FirstTwoByGrade);
        // A slot without a line gets an empty text, which clears what an earlier part left there.
        if (eng::Text* t = m_strStatuses[static_cast<size_t>(s)].get()) t->SetText(line.value_or(""));
    }
}

void csDropparts::OnClickConfirm() { StartCoroutine(CoDropparts(), "CoDropparts"); }

eng::Task csDropparts::CoDropparts() {
    // Copied out so that the request holds the index itself and does not read the dialog's member
    // when it is sent.
    const int32_t uniq = m_Partsdata.m_iUniqindex;
    // A refusal or a foreign reply shows nothing here.
    eng::TaskOf<csOutcome<ZGS_DROP_PARTS_SUCC_U>> call = csRequestTask::Call<ZGS_DROP_PARTS_SUCC_U>(
        [uniq](csNetworkManager& n) { return n.SendDropParts(1, {uniq}); },
        {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_DROP_PARTS_SUCC_U> outcome = co_await call;
    if (outcome.ok()) ReceiveDropparts(outcome.value());
}

void csDropparts::ReceiveDropparts(const ZGS_DROP_PARTS_SUCC_U& rec) {
    csPartsdroplist::ShowDropSuccess(rec);
    gameObject()->SetActive(false);
    // The opener is optional; without one only the dialog closes.
    if (eng::GameObject* parent = m_objParent.get()) parent->SetActive(false);
}
