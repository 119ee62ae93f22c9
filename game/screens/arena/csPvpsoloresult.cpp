/*
 * Shows the end of an arena battle from one csPvpResultArgs. The message handlers drop a null
 * argument and pass the rest to StartCompleteSolo or StartComplete3on3, which switch the shared
 * panel to their arena and fill it through common helpers for the ladder, rewards, mails and
 * items. Mode 1 means solo and mode 2 three-on-three; the number selects the league table, the
 * grade names and whether coins appear. OnClickedExit, also reached by the back key, ends the
 * battle through the navigator and hides the panel.
 */
#include "game/screens/arena/csPvpsoloresult.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Color.h"
#include "engine/text/Format.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/arena/csAbyssUtil.h"
#include "game/screens/arena/csArenaUtil.h"
#include "game/screens/arena/csResultBars.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csUIView.h"

namespace {

// The league row of the mode under its row number, or none.
csRow LeagueRow(int32_t mode, int32_t key) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    // The mode is a direct index into the tables. The negative test has to come before the cast
    // below, which would turn -1 into a huge index.
    if (mode < 0 || mode >= static_cast<int32_t>(db->m_hashPvpCsvs.size())) return nullptr;
    const auto& table = db->m_hashPvpCsvs[static_cast<size_t>(mode)];
    if (!table) return nullptr;
    const auto row = table->find(key);
    return row == table->end() ? nullptr : row->second;
}

// Mode 1 names grades by series and any other mode by tier; both read the same LEAGUE and LEVEL
// columns.
std::string GradeName(int32_t mode, const csRow& row) {
    const int32_t league = arena::IntColumn(row, "LEAGUE");
    const std::string level = arena::Column(row, "LEVEL");
    if (mode == 1) return "SERIES " + std::string(arena::SeriesName(league)) + " - Lv." + level;
    return std::string(arena::TierName(league)) + " - Lv." + level;
}

std::shared_ptr<const jsSpaceship> ShipRow(int32_t spaceshipindex) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashSpaceships.find(spaceshipindex);
    return it == db->m_hashSpaceships.end() ? nullptr : it->second;
}

void SetColor(const eng::Ref<eng::Text>& label, std::string_view html) {
    eng::Color c;
    // A string that does not parse leaves the label's present colour untouched.
    if (eng::Text* t = label.get(); t != nullptr && eng::ParseHtmlString(html, c)) t->SetColor(c);
}

}  // namespace

void csPvpsoloresult::OnCreate() {
    csPrefabEng::OnCreate();
    if (eng::GameObject* front = gameObject()->FindChild("Front")) RefitTitle(front);
}

void csPvpsoloresult::FixedUpdate() {
    if (csUIView::TakeBackKey()) OnClickedExit();
}

void csPvpsoloresult::OnStartCompleteSolo(const csPvpResultArgs* args) {
    if (args != nullptr) StartCompleteSolo(*args);
}

void csPvpsoloresult::OnStartComplete3on3(const csPvpResultArgs* args) {
    if (args != nullptr) StartComplete3on3(*args);
}

// Neighbours are found by adding to the reached row's UNIQINDEX, so the tables must number their
// grades consecutively. With 7 reached, element 0 shows row 6, element 2 row 8 and element 3 row
// 9.
void csPvpsoloresult::ShowLadder(int32_t mode, const csRow& reached) {
    csIcon::SetText(m_strLeaguenames[1], GradeName(mode, reached));
    csIcon::SetText(m_strLeaguescores[1], arena::Column(reached, "LEAGUEPOINT") + "PT");
    const int32_t u = arena::IntColumn(reached, "UNIQINDEX");
    for (const auto& [element, offset] : {std::pair{0, -1}, std::pair{2, 1}, std::pair{3, 2}}) {
        // With no reached row the index u is no real position, so no lookup is made and all three
        // neighbours are hidden.
        const csRow row = reached ? LeagueRow(mode, u + offset) : nullptr;
        eng::Text* name = m_strLeaguenames[static_cast<size_t>(element)].get();
        eng::GameObject* parent = name != nullptr ? name->gameObject()->parent() : nullptr;
        // The label's parent is switched, not the label, so the whole entry disappears past either
        // end of the table. Setting it to true as well brings back an entry hidden by an earlier
        // fill.
        if (parent != nullptr) parent->SetActive(row != nullptr);
        if (!row) continue;
        csIcon::SetText(m_strLeaguenames[static_cast<size_t>(element)], GradeName(mode, row));
        csIcon::SetText(m_strLeaguescores[static_cast<size_t>(element)],
                        arena::Column(row, "LEAGUEPOINT") + "PT");
    }
}

void csPvpsoloresult::CountNewmails(int32_t newmails) {
    if (newmails < 1) return;
    if (csUserManager* um = csUserManager::INSTANCE.get()) um->m_iNewmailcount += newmails;
}

void csPvpsoloresult::StartCompleteSolo(const csPvpResultArgs& a) {
    csIcon::SetActive(m_objSoloback, true);
    csIcon::SetActive(m_obj3on3back, false);
    // The demotion message belongs to the three-on-three, so its panel is switched off here in
    // case it was left on.
    if (eng::Text* t = m_strDegrademessage.get())
        if (eng::GameObject* panel = t->gameObject()->parent()) panel->SetActive(false);
    csIcon::SetText(m_strMyscore, std::to_string(a.newpoints) + "<size=30>PT</size>");
    const csRow reached = arena::League(1, a.newpoints);
    csIcon::SetText(m_strSoloLevel, arena::Column(reached, "LEVEL"));
    if (m_imgMymark) m_imgMymark->SetSprite(arena::SeriesMark(arena::IntColumn(reached, "LEAGUE")));
    csIcon::SetActive(m_objMark[1], true);
    csIcon::SetActive(m_objMark[2], false);
    ShowLadder(1, reached);
    // The point change goes in whole here, whereas StartComplete3on3 takes the streak points out
    // first.
    ShowRewards(1, a.won, a.pointchange, a.coins, a.streakkind, a.streakpoints, a.streakcoins);
    // Figures are rounded up, so 12.1 is shown as 13. The labels set the loop's length, so
    // battlefigures needs at least as many entries.
    for (size_t i = 0; i < m_strBattledatas.size(); ++i)
        csIcon::SetText(m_strBattledatas[i], eng::Format("{0}", std::ceil(a.battlefigures[i])));
    CountNewmails(a.newmailcount);
    ShowRewarditems(a.rewards);
}

void csPvpsoloresult::StartComplete3on3(const csPvpResultArgs& a) {
    csIcon::SetActive(m_objSoloback, false);
    csIcon::SetActive(m_obj3on3back, true);
    // A negative value hides the warning. 0 and 1 put 3 and 2 into the first message, 2 selects
    // the second message, and anything higher the third.
    const int32_t d = a.demotion;
    if (eng::Text* t = m_strDegrademessage.get()) {
        if (eng::GameObject* panel = t->gameObject()->parent()) panel->SetActive(d >= 0);
        if (d == 0 || d == 1)
            t->SetText(eng::Format(arena::Popupcode("csPvpsoloresult1-1"), 3 - d));
        else if (d == 2)
            t->SetText(arena::Popupcode("csPvpsoloresult1-2"));
        else if (d > 2)
            t->SetText(arena::Popupcode("csPvpsoloresult1-3"));
    }
    // Other players' names are shown escaped.
    csIcon::SetText(m_strMyname, eng::EscapeRichText(a.myname));
    csIcon::SetText(m_strEnemyname, eng::EscapeRichText(a.enemyname));

    // The player's ships come as a plain list of three, while the enemy's are the first ship of
    // three separate teams.
    for (size_t i = 0; i < 3; ++i) {
        if (csSpaceshipicon* icon = m_MySpaceshipicons[i].get()) {
            const ZGS_MYSPACESHIP& ship = a.mybattleships[i];
            icon->InitIcon(gameObject(), ship, ShipRow(ship.m_iSpaceshipindex), false, 0, u"", false);
        }
        if (csSpaceshipicon* icon = m_EnemySpaceshipicons[i].get()) {
            const ZGS_MYSPACESHIP& ship = a.enemyteams[i].SPACESHIP[0];
            icon->InitIcon(gameObject(), ship, ShipRow(ship.m_iSpaceshipindex), false, 0, u"", false);
        }
    }

    // The order hit, damage, heal must match the order of the figures within a shipfigures entry,
    // because k indexes both.
    const std::array<const std::array<eng::Ref<eng::Slider>, 3>*, 3> mine = {
        &m_sldMyHitdatas, &m_sldMyDamagedatas, &m_sldMyHealdatas};
    const std::array<const std::array<eng::Ref<eng::Slider>, 3>*, 3> theirs = {
        &m_sldEnemyHitdatas, &m_sldEnemyDamagedatas, &m_sldEnemyHealdatas};
    for (size_t k = 0; k < 3; ++k) {
        // One range is taken across both sides so that their bars can be compared. Figures 100,
        // 400, 250, 50, 300 and 200 give bottom 50 and top 400. The start values let the first
        // ship set the bottom and keep the top from falling below 0.
        float top = 0.f, bottom = 1e9f;
        for (const auto& ship : a.shipfigures) {
            top = std::max(top, ship[k]);
            bottom = std::min(bottom, ship[k]);
        }
        for (size_t i = 0; i < 3; ++i) {
            // Entries 0 to 2 of shipfigures are the player's ships and 3 to 5 the enemy's, hence
            // the offset of 3 on the next line.
            resultbars::Fill((*mine[k])[i], bottom, top, a.shipfigures[i][k]);
            resultbars::Fill((*theirs[k])[i], bottom, top, a.shipfigures[i + 3][k]);
        }
    }

    csIcon::SetText(m_strMyscore, std::to_string(a.newpoints) + "<size=30>PT</size>");
    const csRow reached = arena::League(2, a.newpoints);
    csIcon::SetText(m_str3on3Level, arena::Column(reached, "LEVEL"));
    if (m_imgMy3on3mark) m_imgMy3on3mark->SetSprite(arena::TierMark(arena::IntColumn(reached, "LEAGUE")));
    csIcon::SetActive(m_objMark[1], false);
    csIcon::SetActive(m_objMark[2], true);
    ShowLadder(2, reached);
    // The streak part is shown on its own line.
    ShowRewards(2, a.won, a.pointchange - a.streakpoints, a.coins, a.streakkind, a.streakpoints,
                a.streakcoins);
    CountNewmails(a.newmailcount);
    ShowRewarditems(a.rewards);
}

void csPvpsoloresult::ShowRewarditems(const std::vector<ZGS_MYITEM>& items) {
    eng::GameObject* cells = m_tfRewarditems.get();
    if (cells == nullptr) return;
    // Cells of an earlier fill are removed first. Counting down keeps the remaining indexes valid
    // while children disappear.
    for (int i = cells->childCount() - 1; i >= 0; --i) eng::DestroyImmediate(cells->GetChild(i));
    int32_t shown = 0;
    for (const ZGS_MYITEM& item : items) {
        // Entries without a positive count get no cell and do not count towards showing the group.
        if (item.m_iCount < 1) continue;
        auto* cell = eng::GameObject::CreateUI("Item", cells);
        cell->AddComponent<eng::Image>()->SetSprite(abyss::ItemIcon(item.m_iItemindex));
        // A single item shows its icon alone; larger counts get a label with grouped thousands,
        // such as 1,500.
        if (item.m_iCount > 1)
            eng::GameObject::CreateUI("Count", cell)
                ->AddComponent<eng::Text>()
                ->SetText(eng::Format("{0:#,###}", item.m_iCount));
        ++shown;
    }
    if (eng::GameObject* group = cells->parent()) group->SetActive(shown > 0);
}

// In mode 2 points arrives without the streak part: a change of 25 with 5 streak points gives 20
// on the first line and 5 on the second. In mode 1 it is the full change.
void csPvpsoloresult::ShowRewards(int32_t mode, bool won, int32_t points, int32_t coins, int32_t streakkind,
                                  int32_t streakpoints, int32_t streakcoins) {
    if (m_imgVictory) m_imgVictory->gameObject()->SetActive(won);
    if (eng::GameObject* outcome = gameObject()->FindChild("Outcome"))
        if (auto* words = outcome->GetComponent<eng::Text>()) words->SetText(won ? "Won" : "Lost");
    if (eng::Image* streak = m_imgStreak.get()) {
        // Kind 2 shows the win bonus icon and kind 1 the lose bonus icon; any other value hides
        // the image.
        const bool any = streakkind == 1 || streakkind == 2;
        streak->gameObject()->SetActive(any);
        if (any)
            streak->SetSprite(csIcon::LoadSprite(streakkind == 2 ? "Images/UI/Arena/icon-winbonus"
                                                                 : "Images/UI/Arena/icon-losebonus"));
    }
    const char* colour = won ? "#FFB500" : "#D40008";
    // A negative number brings its own sign, so the plus is added from 1 upwards: 12 gives +12, 0
    // stays 0 and -8 stays -8.
    csIcon::SetText(m_strRewardpoint[0],
                    (points >= 1 ? "+" : "") + std::to_string(points) + "<size=30>PT</size>");
    SetColor(m_strRewardpoint[0], colour);
    csIcon::SetText(m_strRewardpoint[1], "+" + std::to_string(streakpoints) + "<size=30>PT</size>");
    // Three-on-three hides both coin images and labels, so the coin arguments have no effect in
    // that mode.
    const bool coinsShown = mode != 2;
    for (size_t i = 0; i < 2; ++i) {
        if (m_imgRewardpoint[i]) m_imgRewardpoint[i]->gameObject()->SetActive(coinsShown);
        if (m_strRewardcoin[i]) m_strRewardcoin[i]->gameObject()->SetActive(coinsShown);
    }
    if (coinsShown) {
        csIcon::SetText(m_strRewardcoin[0], "+" + std::to_string(coins));
        csIcon::SetText(m_strRewardcoin[1], "+" + std::to_string(streakcoins));
    }
}

void csPvpsoloresult::OnClickedExit() {
    // Without a navigator the battle is left as it is and the panel is just hidden.
    if (csNavigator* nav = csNavigator::CURRENT) {
        nav->DestroyGame();
        nav->BattleEnd(false);
        nav->RefreshGamemode(false);
        nav->RefreshMainlobby(1);
    }
    gameObject()->SetActive(false);
}
