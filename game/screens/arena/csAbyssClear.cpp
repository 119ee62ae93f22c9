/*
 * Fills the abyss result from one csAbyssResultArgs and leads the player out. The battle's message
 * reaches OnStartCompleteAbyss, which hands the data to StartCompleteAbyss; that writes the
 * labels, ships, rewards and bars, taking its reward rows from AddItemRow. A repeated fill clears
 * the old rows first. The screen sends no request, and only OnClickedExit touches the navigator.
 */
#include "game/screens/arena/csAbyssClear.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/arena/csAbyssUtil.h"
#include "game/screens/arena/csResultBars.h"
#include "game/ui/csIcon.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csUIView.h"

void csAbyssClear::OnCreate() {
    csPrefabEng::OnCreate();
    if (eng::GameObject* front = gameObject()->FindChild("Front")) RefitTitle(front);
}

// A message without data leaves the screen as its template has it.
void csAbyssClear::OnStartCompleteAbyss(const csAbyssResultArgs* args) {
    if (args != nullptr) StartCompleteAbyss(*args);
}

void csAbyssClear::StartCompleteAbyss(const csAbyssResultArgs& a) {
    csIcon::SetActive(m_objHighscore, a.newrecord);
    csIcon::SetText(m_strMyscore, std::to_string(a.points) + "<size=30>pt</size>");
    // Minutes are not carried into hours: 3600 seconds read "60:00". A negative time counts as 0.
    const int32_t t = std::max(a.time, 0);
    csIcon::SetText(m_strTime, eng::Format("{0:D2}:{1:D2}", t / 60, t % 60));

    // No hit points (broken data) shows an undamaged boss rather than dividing by 0.
    const double f = a.bosshp != 0 ? static_cast<double>(a.bossdamage) / static_cast<double>(a.bosshp) : 0.0;
    if (eng::Slider* s = m_sldBosshp.get()) {
        s->SetMaxValue(1.f);
        s->SetValue(static_cast<float>(f));
    }
    csIcon::SetText(m_strCurscore, eng::Format("{0:N2}", f * 100.0) + "<size=15>%</size>");
    csIcon::SetText(m_strCurwave, std::to_string(a.boss) + "<size=30>th</size>");
    if (m_imgBossicon) m_imgBossicon->SetSprite(abyss::LoadUnder(abyss::kAbyssFolder, a.bossimage));

    const csJsondatas* db = csJsondatas::INSTANCE.get();
    for (size_t i = 0; i < 3; ++i) {
        const ZGS_MYSPACESHIP& ship = a.battleships[i];
        // A team needs both a ship and an operator to be shown; its bars and icon follow together.
        const bool shown = ship.m_iSpaceshipindex != 0 && a.operators[i] != 0;
        for (const auto* bars : {&m_sldMyHitdatas, &m_sldMyDamagedatas, &m_sldMyHealdatas})
            if (eng::Slider* s = (*bars)[i].get()) s->gameObject()->SetActive(shown);
        csSpaceshipicon* icon = m_MySpaceshipicons[i].get();
        if (icon == nullptr) continue;
        icon->gameObject()->SetActive(shown);
        if (!shown) continue;
        // Stays null when the tables are not loaded or do not know the ship; the icon is still
        // initialised.
        std::shared_ptr<const jsSpaceship> row;
        if (db != nullptr)
            if (const auto it = db->m_hashSpaceships.find(ship.m_iSpaceshipindex);
                it != db->m_hashSpaceships.end())
                row = it->second;
        icon->InitIcon(gameObject(), ship, row, false, 0, u"", false);
    }

    csUIView::DestroyChildren(m_tfItemsparent.get());
    // The first row exists even without rewards; the ninth reward opens the second.
    eng::GameObject* cells = AddItemRow();
    for (const ZGS_MYITEM& reward : a.rewards) {
        if (cells != nullptr && static_cast<size_t>(cells->childCount()) >= kCellsPerRow)
            cells = AddItemRow();
        eng::GameObject* cell = csUIView::PlaceUnder(m_pfGameitem, cells);
        if (cell == nullptr) continue;
        if (auto* rect = cell->GetComponent<eng::RectTransform>()) rect->SetSizeDelta({120.f, 120.f});
        if (eng::GameObject* item = cell->FindChild("Item"))
            if (auto* img = item->GetComponent<eng::Image>())
                img->SetSprite(abyss::ItemIcon(reward.m_iItemindex));
        if (eng::GameObject* count = cell->FindChild("Count")) {
            count->SetActive(true);
            if (eng::GameObject* text = count->GetChild(0))
                if (auto* label = text->GetComponent<eng::Text>())
                    label->SetText(std::to_string(reward.m_iCount));
        }
    }

    // The order must match the second index of figures: 0 hits, 1 damage, 2 healing.
    const std::array<const std::array<eng::Ref<eng::Slider>, 3>*, 3> stats = {
        &m_sldMyHitdatas, &m_sldMyDamagedatas, &m_sldMyHealdatas};
    for (size_t s = 0; s < 3; ++s) {
        // One scale for the three teams, hidden ones included: hits of 10.5, 30 and 99 give bars
        // from 0 to 99. Starting at 0 leaves a statistic nobody scored in at 0 to 0.
        float top = 0.f;
        for (size_t i = 0; i < 3; ++i) top = std::max(top, a.figures[i][s]);
        for (size_t i = 0; i < 3; ++i) resultbars::Fill((*stats[s])[i], 0.f, top, a.figures[i][s]);
    }
}

// The container lies three first children below the row; a missing level gives null.
eng::GameObject* csAbyssClear::AddItemRow() {
    eng::GameObject* row = csUIView::PlaceUnder(m_pfBattleresultitems, m_tfItemsparent.get());
    eng::GameObject* a = row != nullptr ? row->GetChild(0) : nullptr;
    eng::GameObject* b = a != nullptr ? a->GetChild(0) : nullptr;
    return b != nullptr ? b->GetChild(0) : nullptr;
}

// The battle is destroyed and ended before the game mode and lobby are refreshed; a test fixes
// this order. Without a navigator the screen still closes.
void csAbyssClear::OnClickedExit() {
    if (csNavigator* nav = csNavigator::CURRENT) {
        nav->DestroyGame();
        nav->BattleEnd(false);
        nav->RefreshGamemode(false);
        nav->RefreshMainlobby(1);
    }
    eng::Destroy(gameObject());
}
