/*
 * Fills the placement screen for one decoy and area, and places that decoy without spending
 * materials. The Init call draws the card, rewards, tiles and match panel, and keeps the decoy,
 * area, map stamp and tiles that the place and level buttons use later, so it must run before
 * them. The level button hands the same values to the level screen, and the catalogue opens over
 * this one. csDecoyinfoitem separately draws one decoy's row from its table rows.
 */
#include "game/screens/homeworld/csDecoybatchview.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsDecoy.h"
#include "game/screens/homeworld/csDecoyPlacement.h"
#include "game/screens/homeworld/csDecoylevelview.h"
#include "game/screens/homeworld/csDecoypopups.h"
#include "game/screens/homeworld/csMosungview.h"
#include "game/state/csUserManager.h"
#include "game/ui/csRequestTask.h"

// Can be called again on the same screen for another decoy or area. The table row describes the
// decoy, while the area's tiles decide the gold and the match panel.
void csDecoybatchview::InitDecoybatchview(eng::GameObject* map, int32_t decoyindex, bool showlevel,
                                          int32_t levelcap, int32_t mapstamp, int32_t area,
                                          const decoy::Tiles& tiles) {
    m_Mosungview = map;
    m_iHomeworldindex = decoyindex;
    m_iTilecenterindex = area;
    m_iMapstamp = mapstamp;
    m_arrTiles = tiles;
    const csRowlist* rows = decoy::Rows(decoyindex);
    const csTablerow* row = decoy::FirstRow(decoyindex);
    // The shown level is capped: LEVEL 10 with a cap of 4 reads "4". Without a level the text is
    // "1", whatever the row says.
    if (m_strLevel)
        m_strLevel->SetText(showlevel ? std::to_string(std::min(decoy::ColInt(row, "LEVEL"), levelcap))
                                      : "1");
    if (m_strName) m_strName->SetText(decoy::Col(row, "NAME_ENG"));
    decoy::DrawPlane(m_objDecoy.get(), "hurt");
    decoy::DrawBadges(row, m_imgRank.get(), m_imgClass.get(), 0.3f);
    if (m_strChance) m_strChance->SetText(decoy::Col(row, "TRYCOUNT"));

    decoy::DrawPossibleDrops(m_tfDropparent.get(), m_pfGameitem, rows);

    decoy::DrawMissionRewards(m_tfMissionDropparent.get(), m_pfGameitem, row);
    // One tally serves both the gold range here and the match panel at the end, so the two cannot
    // disagree about the area.
    const auto tally = decoy::ElementTally(area, tiles);
    const csUserManager* um = csUserManager::INSTANCE.get();
    // The reward grows with the player's last normal mission. Without a user manager that counts
    // as 0.
    const int64_t gold =
        decoy::GoldReward(decoyindex, decoy::MostMatched(tally), um ? um->NORMALLASTMISSION() : 0);
    // The gold is shown as a range up to the computed reward, such as "1 ~ 1400", and a reward of
    // 0 adds no icon.
    if (gold > 0) {
        const std::string text = "1 ~ " + std::to_string(gold);
        decoy::RewardIcon(m_tfMissionDropparent.get(), m_pfGameitem, decoy::kGoldItem, &text);
    }

    // The old icons go first, or filling the screen again would add to them.
    csUIView::DestroyChildren(m_tfSurvavalDropparent.get());
    const std::vector<std::string> survivecounts = decoy::Split(decoy::Col(row, "DATA14"));
    const std::vector<std::string> survive = decoy::Split(decoy::Col(row, "SURVIVEREWARD"));
    // Items and counts are paired by position. A skipped entry still advances the index, so later
    // counts stay with their items, and an item past the end of the count list gets an empty
    // count.
    for (size_t i = 0; i < survive.size(); ++i) {
        const std::string count = decoy::At(survivecounts, i);
        if (const int32_t item = decoy::ToInt(survive[i]); item > 0)
            decoy::RewardIcon(m_tfSurvavalDropparent.get(), m_pfGameitem, item, &count);
    }

    // The area's tile cards show their elements.
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db != nullptr)
        if (const auto it = db->m_hashMosungTileindexes.find(area); it != db->m_hashMosungTileindexes.end())
            for (size_t i = 0; i < it->second.size() && i < m_Mosungtiles.size(); ++i) {
                const int32_t tile = it->second[i];
                // The tile number comes from the table and indexes the map's array, so it is
                // range-checked first. A skipped tile leaves its card as it was.
                if (tile < 0 || static_cast<size_t>(tile) >= tiles.size() || !m_Mosungtiles[i]) continue;
                // The sprite name ends in the element number: element 2 loads tile-elemental-02.
                if (eng::GameObject* el = m_Mosungtiles[i]->FindChild("Element"))
                    if (auto* img = el->GetComponent<eng::Image>())
                        img->SetSprite(eng::Resources::Load<eng::Sprite>(
                            "Images/UI/Mosung/tile-elemental-0" +
                            std::to_string(tiles[static_cast<size_t>(tile)].m_iElement)));
            }
    // The counts belong to this screen's match icons; the level screen passes none. An element
    // beyond the end of the list has no count.
    const std::vector<std::string> matchcounts = decoy::Split(decoy::Col(row, "DATA13"));
    const auto icons = decoy::MatchIcons(tally, decoy::Split(decoy::Col(row, "MATCHINDEX")), &matchcounts);
    decoy::BuildMatchPanel(m_tfBossDropparent.get(), m_pfGameitem, m_pfPlus, icons, true);
}

void csDecoybatchview::InitFromMap(eng::Object* map) {
    const auto* view = dynamic_cast<const csMosungview*>(map);
    if (view == nullptr) return;
    // With no level shown, the cap of 0 is not used and the level text is "1".
    InitDecoybatchview(view->gameObject(), view->m_iChosendecoy, false, 0, view->m_iMapstamp,
                       view->m_iSelectedarea, view->m_arrTiles);
}

void csDecoybatchview::Startbatch() { StartCoroutine(CoPlaceDecoy(), "CoPlaceDecoy"); }

eng::Task csDecoybatchview::CoPlaceDecoy() {
    // The empty list means that no fuel is paid. The stamp is the one received with the map data
    // this screen was filled from.
    eng::TaskOf<csOutcome<ZGS_PLACEMENT_DECOY_SUCC_U>> place =
        decoyplace::Place(m_iTilecenterindex, m_iHomeworldindex, {}, m_iMapstamp);
    const csOutcome<ZGS_PLACEMENT_DECOY_SUCC_U> outcome = co_await place;
    // A failed placement leaves the screen open with its values unchanged, so the place button can
    // be pressed again.
    if (!ProcessPlaceDecoy(outcome)) co_return;
    gameObject()->SetActive(false);
    OnClickedExit();
}

bool csDecoybatchview::ProcessPlaceDecoy(const csOutcome<ZGS_PLACEMENT_DECOY_SUCC_U>& outcome) {
    // The map screen is passed along so the shared handler can act on it. The level screen uses
    // the same handler with the flag set to true.
    return decoyplace::Placed(outcome, false, m_Mosungview.get());
}

namespace {

// The level screen pays at most the levels its multiplier table knows.
constexpr int32_t kLevelcap = 4;

// An instance of a decoy screen's template under `parent`, made once and kept in `kept`.
eng::GameObject* Keep(eng::Ref<eng::GameObject>& kept, const char* path, eng::GameObject* parent) {
    // If nothing could be made, `kept` stays empty and the next press tries again. Callers have to
    // handle a null result.
    if (!kept) kept = csUIView::PlaceUnder(eng::Resources::Load<eng::ObjectTemplate>(path), parent);
    return kept.get();
}

}  // namespace

void csDecoybatchview::OnClickedLevel() {
    // The level screen is placed under the map, or beside this screen when no map is set, and not
    // under this screen, which exits below.
    eng::GameObject* parent = m_Mosungview ? m_Mosungview.get() : gameObject()->parent();
    eng::GameObject* obj = Keep(m_Levelview, csDecoylevelview::kTemplatePath, parent);
    auto* level = obj != nullptr ? obj->GetComponent<csDecoylevelview>() : nullptr;
    // Checked before the exit, so a missing level screen leaves the player here instead of with
    // neither screen.
    if (level == nullptr) return;
    OnClickedExit();
    // InitDecoylevelview does not take the map object, yet the level screen needs it when its
    // placement is answered.
    level->m_Mosungview = m_Mosungview;
    obj->SetActive(true);
    level->InitDecoylevelview(m_iHomeworldindex, kLevelcap, m_iTilecenterindex, m_arrTiles, m_iMapstamp);
}

void csDecoybatchview::OnClickedCatalogue() {
    // Unlike the level screen, the catalogue is a child of this screen, which stays open behind it
    // and is handed over as the screen to return a choice to.
    eng::GameObject* obj = Keep(m_Selectview, csDecoyselectview::kTemplatePath, gameObject());
    auto* select = obj != nullptr ? obj->GetComponent<csDecoyselectview>() : nullptr;
    if (select == nullptr) return;
    select->m_Decoybatchview = gameObject();
    obj->SetActive(true);
    select->InitDecoyselectview();
}

void csDecoyinfoitem::InitDecoyinfoitem(csDecoybatchview* owner, const csRowlist* rows, bool showlevel,
                                        int32_t levelcap) {
    m_Owner = owner;
    // A list that is empty or starts with a null row is left undrawn too. The owner is already set
    // by then.
    if (rows == nullptr || rows->empty() || !rows->front()) return;
    const csTablerow* row = rows->front().get();
    if (m_strName) m_strName->SetText(decoy::Col(row, "NAME_ENG"));
    decoy::DrawBadges(row, m_imgRank.get(), m_imgClass.get(), 0.3f);
    if (m_strChance) m_strChance->SetText(decoy::Col(row, "TRYCOUNT"));
    if (m_strTime) m_strTime->SetText(decoy::Col(row, "TIMELIMIT") + "min");
    if (m_objDisable) m_objDisable->SetActive(!showlevel);
    if (m_strLevel)
        m_strLevel->SetText(showlevel ? std::to_string(std::min(decoy::ColInt(row, "LEVEL"), levelcap))
                                      : "1");
    eng::GameObject* panel = m_tfDropparent.get();
    if (panel == nullptr) return;
    // "deco" is kept aside while the panel is emptied, then stands between the two groups.
    eng::GameObject* deco = panel->FindChild("deco");
    // Moved out to the row itself, because DestroyChildren would otherwise destroy it along with
    // the old icons.
    if (deco != nullptr) deco->transform()->SetParent(gameObject()->transform(), false);
    csUIView::DestroyChildren(panel);
    // Hides the count on each icon, since this row tells only what can drop.
    const auto icon = [&](int32_t item) {
        if (eng::GameObject* made = decoy::RewardIcon(panel, m_pfGameitem, item, nullptr))
            if (eng::GameObject* count = made->FindChild("Count")) count->SetActive(false);
    };
    // Possible drops are gathered from all the decoy's rows, whereas the card and the mission
    // rewards read just the first.
    for (const int32_t item : decoy::PossibleDrops(*rows)) icon(item);
    if (deco != nullptr) deco->transform()->SetParent(panel->transform(), false);
    // Blank or non-numeric entries read as 0 and add no icon.
    for (const std::string& e : decoy::Split(decoy::Col(row, "REWARDINDEX")))
        if (const int32_t item = decoy::ToInt(e); item > 0) icon(item);
}
