/*
 * Previews a batch level-up and passes the player's consent on. InitLevelupView works out one
 * batch, kept in m_Batch, and derives from it the target ship, the cost cells and the cover on the
 * confirm button. OnClickedLevelup reads that cover as its gate, closes the screen and leaves the
 * level-up itself to the opener's BatchLevelup. Init therefore has to run before a click can mean
 * anything.
 */
#include "game/screens/spaceship/csBattleshipLevelupView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/spaceship/csBattleshipinfo.h"
#include "game/screens/spaceship/csSpaceshipScreens.h"
#include "game/screens/spaceship/csSpaceshipStatus.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csSpaceshipicon.h"

using namespace spaceship;

namespace {

// A cost cell: the item's picture, the amount asked, the check mark and the amount held.
void FillCell(eng::GameObject* cell, int32_t item, int64_t asked, int64_t held, bool enough) {
    // The parts are found by name and skipped when absent, so a cell with fewer children is still
    // filled as far as it goes.
    if (cell == nullptr) return;
    SetItemSprite(ChildImage(cell, "itemicon"), item);
    if (eng::Text* tag = ChildText(cell, "tagname")) {
        tag->SetText(std::to_string(asked));
        tag->SetColor(enough ? kWhite : kRed);
    }
    SetChildActive(cell, "itemicon/check", enough);
    eng::GameObject* count = Child(cell, "itemicon/Count");
    if (count != nullptr) {
        count->SetActive(true);
        if (eng::Text* t = ChildText(count->GetChild(0), "")) t->SetText(std::to_string(held));
    }
}

}  // namespace

void csBattleshipLevelupView::InitLevelupView(const ZGS_MYSPACESHIP& record, csBattleshipinfo* opener) {
    m_Myspaceship = record;
    m_lpBattleshipinfo = opener;
    const csUserManager* um = csUserManager::INSTANCE.get();
    const std::string rank = Rank(record.m_strRank);
    const auto row = SpaceshipRow(record.m_iSpaceshipindex);
    const auto tier = TierRow(rank);
    const auto levelup = LevelupRow(rank);
    // Without a tier row the maximum is 0. Without a level-up row needs stays null, and the list
    // shows gold alone.
    const int32_t maxlevel = tier ? tier->MAXLEVEL : 0;
    const std::vector<jsNeeditem>* needs = levelup && levelup->NEEDITEM ? &*levelup->NEEDITEM : nullptr;
    // Static, so that the reference below has an empty set to bind to when there is no user
    // manager.
    static const Holdings kNone;
    const Holdings& items = um != nullptr ? um->m_hashMyitems : kNone;
    m_Batch = BatchCount(record.m_iLevel, maxlevel, csIcon::Gold(), items, needs,
                         GoldUnit(csJsondatas::INSTANCE.get()));
    eng::GameObject* confirm = m_btnRankup.get();
    // The first child is the cover that marks the button as blocked; it shows when the batch is
    // not affordable.
    if (confirm != nullptr && confirm->GetChild(0) != nullptr)
        confirm->GetChild(0)->SetActive(!m_Batch.affordable);

    // A copy of the record with only the level raised: level 5 and a batch of 3 give 8. With a
    // batch of 0 both sides show the same level.
    ZGS_MYSPACESHIP target = record;
    target.m_iLevel = record.m_iLevel + m_Batch.levels;
    if (csSpaceshipicon* icon = m_LeftSpaceshipicon.get())
        icon->InitIcon(nullptr, record, row, false, 0, std::u16string(), false);
    if (csSpaceshipicon* icon = m_RightSpaceshipicon.get())
        icon->InitIcon(nullptr, target, row, false, 0, std::u16string(), true);
    if (csSpaceshipStatus* left = m_LeftStatus.get()) {
        left->InitSpaceshipStatus(record, row.get());
        csIcon::SetText(left->m_strLevellimit,
                        Popuptext("csBattleshipLevleupView1-1") + " " + std::to_string(record.m_iLevel));
    }
    if (csSpaceshipStatus* right = m_RightStatus.get()) {
        right->InitSpaceshipStatus(target, row.get());
        right->SetNewData(record, target);
        csIcon::SetText(right->m_strLevellimit,
                        Popuptext("csBattleshipLevleupView1-2") + " " + std::to_string(target.m_iLevel));
    }

    eng::GameObject* list = m_tfItemlist.get();
    // The two named children belong to the list and stay. The others are cells of an earlier call,
    // which would pile up if Init ran again.
    ClearChildren(list, {"TABLELEFT", "LEVEL"});
    if (eng::GameObject* level = Child(list, "LEVEL")) {
        if (eng::Text* t = ChildText(level->GetChild(0), ""))
            t->SetText("<size=40>" + std::to_string(record.m_iLevel) + "</size>LEVEL");
        if (eng::Text* t = ChildText(level->GetChild(1), "")) {
            // Red while the ship is below its maximum, for example 5 of 10, and white once it is
            // reached.
            t->SetColor(record.m_iLevel < maxlevel ? kRed : kWhite);
            t->SetText("<size=40>" + std::to_string(maxlevel) + "</size>LEVEL");
        }
    }
    const int64_t gold = csIcon::Gold();
    FillCell(AddCell(list, m_pfGameicon.get()), IT_GOLD, m_Batch.gold, gold, gold >= m_Batch.gold);
    if (needs != nullptr)
        for (const jsNeeditem& need : *needs) {
            // Item needs are per level, so 3 levels at COUNT 2 ask for 6, whereas m_Batch.gold is
            // used above as the total. The cast comes before the product to keep it from
            // overflowing 32 bits.
            const int64_t asked = static_cast<int64_t>(m_Batch.levels) * need.COUNT;
            const int64_t held = Owned(items, need.ITEMINDEX);
            eng::GameObject* cell = AddCell(list, m_pfGameicon.get());
            FillCell(cell, need.ITEMINDEX, asked, held, held >= asked);
            BindItemshortcut(cell, need.ITEMINDEX);  // the gold cell above stays unbound
        }
}

void csBattleshipLevelupView::OnClickedLevelup() {
    eng::GameObject* confirm = m_btnRankup.get();
    const eng::GameObject* cover = confirm != nullptr ? confirm->GetChild(0) : nullptr;
    // A visible cover swallows the click; a missing button or cover does not block it.
    if (cover != nullptr && cover->activeSelf()) return;
    // Fetched before closing, because this view's members should not be relied on once CloseScreen
    // has run.
    csBattleshipinfo* opener = m_lpBattleshipinfo.get();
    CloseScreen(gameObject());
    if (opener != nullptr) opener->BatchLevelup();
}

void csBattleshipLevelupView::OnClickedExit() { CloseScreen(gameObject()); }

void csBattleshipLevelupView::Start() {
    FitHeight(gameObject());
    // This override replaces the base Start, so it has to be called explicitly.
    csUIView::Start();
}
