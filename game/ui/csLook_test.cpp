#include "game/ui/csLook.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csPictureStandins.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csStrikericon.h"
#include "testkit/EngineTest.h"
#include "testkit/IconTest.h"

namespace {

class csLookTest : public testkit::EngineTest {};

// What a template's root is taken for, by its name alone (no view component on it).
TEST_F(csLookTest, ATemplateRootIsAScreenOrAPopupByItsName) {
    struct Case {
        const char* name;
        eng::LookRole role;
    };
    const Case cases[] = {
        {"Inventoryview", eng::LookRole::Screen},
        {"Strikerstatuspopup", eng::LookRole::Popup},
        // Outcomes are shown over the battle or the draw that led to them.
        {"Battleclear", eng::LookRole::Popup},
        {"Battlefail", eng::LookRole::Popup},
        {"SweepClear", eng::LookRole::Popup},
        {"Gachyaresult", eng::LookRole::Popup},
        // What an outcome holds is laid out where it is put.
        {"Victory", eng::LookRole::Auto},
        {"Abyssresultitems", eng::LookRole::Auto},
        {"ResultPartsicon", eng::LookRole::Auto},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("Prefabs/UI/") + c.name;
        const std::string name = c.name;
        eng::Resources::RegisterTemplate(
            path, [name](eng::GameObject* parent) { return eng::GameObject::CreateUI(name, parent); });
        eng::GameObject* made = eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(path), nullptr);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(csLook::RoleOf(*made), c.role);
        // The same name on a node that no template made is laid out as any other.
        EXPECT_EQ(csLook::RoleOf(*eng::GameObject::CreateUI(name, nullptr)), eng::LookRole::Auto);
    }
}

// The art's second copy of a label (its shadow, its other layout) says nothing more: a label named
// as its sibling with a "2" that shows the same words takes no room; one showing other words does.
TEST_F(csLookTest, ALabelsSecondCopyWithTheSameWordsIsLeftOut) {
    eng::GameObject* icon = eng::GameObject::CreateUI("Spaceshipicon", nullptr);
    auto label = [&](const char* name, const char* text) {
        eng::Text* t = eng::GameObject::CreateUI(name, icon)->AddComponent<eng::Text>();
        t->SetText(text);
        return t;
    };
    eng::Text* level = label("Level", "Lv.1");
    eng::Text* copy = label("Level2", "Lv.1");
    EXPECT_EQ(csLook::RoleOf(*level->gameObject()), eng::LookRole::Auto);
    EXPECT_EQ(csLook::RoleOf(*copy->gameObject()), eng::LookRole::Skip);
    copy->SetText("1,200");  // the price, in the library's layout
    EXPECT_EQ(csLook::RoleOf(*copy->gameObject()), eng::LookRole::Auto);
    level->gameObject()->SetActive(false);
    copy->SetText("Lv.1");
    EXPECT_EQ(csLook::RoleOf(*copy->gameObject()), eng::LookRole::Auto) << "the first copy is hidden";

    // A button's enabled face repeats its caption: "Rank up" is read once.
    eng::GameObject* button = eng::GameObject::CreateUI("Rankup", nullptr);
    eng::Text* text = eng::GameObject::CreateUI("text", button)->AddComponent<eng::Text>();
    eng::Text* face = eng::GameObject::CreateUI("text", eng::GameObject::CreateUI("enable", button))
                          ->AddComponent<eng::Text>();
    text->SetText("Rank up");
    face->SetText("Rank up");
    EXPECT_EQ(csLook::RoleOf(*face->gameObject()), eng::LookRole::Skip);
    EXPECT_EQ(csLook::RoleOf(*text->gameObject()), eng::LookRole::Auto);
    face->SetText("Awaken");
    EXPECT_EQ(csLook::RoleOf(*face->gameObject()), eng::LookRole::Auto);
}

// A chosen tab's face repeats the tab's caption beside it: the caption is read once and the face
// takes no room (the neighbours stay where they were); a face that says more is shown.
TEST_F(csLookTest, AChosenFaceThatRepeatsItsControlsCaptionIsLeftOut) {
    eng::GameObject* tab = eng::GameObject::CreateUI("Leftmenu3", nullptr);
    eng::GameObject::CreateUI("title", tab)->AddComponent<eng::Text>()->SetText("Packages");
    eng::GameObject* face = eng::GameObject::CreateUI("Selected", tab);
    eng::Text* copy = eng::GameObject::CreateUI("title", face)->AddComponent<eng::Text>();
    copy->SetText("Packages");
    EXPECT_EQ(csLook::RoleOf(*face), eng::LookRole::Skip);
    copy->SetText("");  // the mark before a tab is chosen: nothing of its own
    EXPECT_NE(csLook::RoleOf(*face), eng::LookRole::Skip);
    copy->SetText("Chosen");
    EXPECT_EQ(csLook::RoleOf(*face), eng::LookRole::Auto);
    copy->SetText("Packages");
    eng::GameObject::CreateUI("Badge", face)->AddComponent<eng::Image>();  // something else in the face
    EXPECT_EQ(csLook::RoleOf(*face), eng::LookRole::Auto);
}

}  // namespace

namespace {

// Icons and pictures of what the tables name, on a canvas laid out by the look.
class csLookWordsTest : public IconTest {
protected:
    void SetUp() override {
        IconTest::SetUp();
        csLook::Install();
        eng::Screen::SetResolution(1280, 720);
        canvas = eng::GameObject::CreateUI("Canvas");
        canvas->AddComponent<eng::Canvas>();
        op = std::make_shared<jsOperatordata>();
        op->UNIQINDEX = 12;
        op->STAR = 3;
        op->NAME = "Aria";
        db->m_hashOperators.emplace(12, op);
        auto striker = std::make_shared<jsStrikerdata>();
        striker->UNIQINDEX = 4;
        striker->STAR = 1;
        striker->NAME = "Wasp";
        striker->ICON = "wasp";
        db->m_hashStrikers.emplace(4, striker);
        auto ship = std::make_shared<jsSpaceship>();
        ship->UNIQINDEX = 3;
        ship->NAME = "Vanguard";
        ship->TAGIMG = "tag_003";
        db->m_hashSpaceships.emplace(3, ship);
        auto parts = std::make_shared<jsParts>();
        parts->UNIQINDEX = 30;
        parts->NAME = "Shield core";
        parts->ICON = "p30";
        db->m_hashPartses.emplace(30, parts);
        auto item = std::make_shared<jsIteminfo>();
        item->INDEX = 100;
        item->NAME = "Energy cell";
        item->ICON = "GameItem/icon-item-energy";
        db->m_hashIteminfo.emplace(100, item);
        auto tier = std::make_shared<jsPartsUIinfo>();
        tier->TYPE = "RANK";
        tier->INDEX = 2;
        tier->ICON = "Parts/rank-2";
        tier->NAME_ENG = "Rare";
        db->m_hashPartsdescripts2.emplace(2, tier);
        db->m_hashStrikerlevelupinfo.emplace("C+", std::make_shared<jsStrikerlevelupinfo>());
        RegisterPictureStandins(*db);
    }
    void TearDown() override {
        eng::Look::Reset();
        IconTest::TearDown();
    }
    template <class T>
    T* Icon(const char* path) {
        eng::GameObject* obj = eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(path), canvas);
        return obj == nullptr ? nullptr : obj->GetComponent<T>();
    }
    eng::GameObject* canvas = nullptr;
    std::shared_ptr<jsOperatordata> op;
};

// Each kind of icon is captioned with its unit's name, rank and stars from the tables (a part
// with its tier); an icon whose unit the tables lack is told as drawing its object's name.
TEST_F(csLookWordsTest, AUnitsIconSaysItsUnitFromTheTables) {
    ZGS_MYOPERATOR owned;
    owned.m_iUniqindex = 501;
    owned.m_iOperatorindex = 12;
    SetRank(owned.m_strRank, u"B");
    owned.m_iLevel = 4;
    auto* ownedIcon = Icon<csOperatoricon>(iconpaths::kOperatoricon);
    ownedIcon->InitIcon(parent, owned, op, false, false);
    auto* notOwned = Icon<csOperatoricon>(iconpaths::kOperatoricon);
    notOwned->InitIcon(parent, op, false);
    // A copy (the healing popup's) holds the operator without its row, and marks nothing.
    auto* copied = Icon<csOperatoricon>(iconpaths::kOperatoricon);
    copied->CopyIcon(ownedIcon);
    ZGS_MYSTRIKER striker;
    striker.m_iStrikerindex = 4;
    SetRank(striker.m_strRank, u"A");
    auto* strikerIcon = Icon<csStrikericon>(iconpaths::kStrikericon);
    strikerIcon->InitIcon(parent, striker);
    ZGS_MYSPACESHIP ship;
    ship.m_iUniqindex = 70;
    ship.m_iSpaceshipindex = 3;
    SetRank(ship.m_strRank, u"S");
    auto* shipIcon = Icon<csSpaceshipicon>(iconpaths::kSpaceshipicon);
    shipIcon->InitIcon(parent, ship, db->m_hashSpaceships[3], false, 0, u"", true);
    ZGS_MYPART part;
    part.m_iUniqindex = 8;
    part.m_iPartindex = 30;
    part.m_arrTier[0] = 2;
    auto* partsIcon = Icon<csPartsicon>(iconpaths::kPartsicon);
    partsIcon->InitIcon(parent, part);
    ZGS_MYPART unknown = part;
    unknown.m_iPartindex = 31;
    auto* unknownIcon = Icon<csPartsicon>(iconpaths::kPartsicon);
    unknownIcon->InitIcon(parent, unknown);
    eng::Look::Flush();

    struct Case {
        const char* what;
        const csIcon* icon;
        const char* words;
        eng::LookSource from;
    };
    const Case cases[] = {
        {"owned operator", ownedIcon, "Aria B \u2605\u2605\u2605", eng::LookSource::Tables},
        {"operator not owned: no rank", notOwned, "Aria \u2605\u2605\u2605", eng::LookSource::Tables},
        {"a copy of an owned operator's icon", copied, "Aria B \u2605\u2605\u2605", eng::LookSource::Tables},
        {"striker", strikerIcon, "Wasp A \u2605", eng::LookSource::Tables},
        {"spaceship", shipIcon, "Vanguard S", eng::LookSource::Tables},
        {"part with its tier", partsIcon, "Shield core (tier 2)", eng::LookSource::Tables},
        {"a part the tables lack", unknownIcon, "Partsicon", eng::LookSource::Name},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const eng::LookWords w = eng::Look::WordsOf(*c.icon->gameObject());
        EXPECT_EQ(w.text, c.words);
        EXPECT_EQ(w.from, c.from);
    }
    EXPECT_FALSE(copied->m_objClaimtag->activeSelf()) << "a copy says nothing of ownership";
    // The level shows once, and the portrait is not drawn: the caption says whom it shows.
    EXPECT_TRUE(eng::Look::Placed(*ownedIcon->m_strLevel[0]->gameObject()));
    auto drawn = [](const eng::GameObject& g) { return eng::Look::Placed(g) && g.look().w > 0.f; };
    EXPECT_FALSE(drawn(*ownedIcon->m_strLevel[1]->gameObject()));
    EXPECT_FALSE(drawn(*ownedIcon->m_imgOperator->gameObject()));
}

// A spaceship's icon of a kind not owned shows its price where an owned one's level stands: the
// figure is called a price, in the money its mark shows, in either layout.
TEST_F(csLookWordsTest, AShipNotOwnedShowsItsPriceNotALevel) {
    auto kind = std::make_shared<jsSpaceship>(*db->m_hashSpaceships[3]);
    kind->PRICE = 10000;
    struct Case {
        const char* what;
        int32_t money;
        bool library;
        const char* words;
    };
    const Case cases[] = {
        {"in the list's layout, for crystals", 1, true, "Price (crystal)"},
        {"in the list's layout, for gold", 0, true, "Price (gold)"},
        {"in the item layout", 0, false, "Price (gold)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kind->MONEYTYPE = c.money;
        auto* icon = Icon<csSpaceshipicon>(iconpaths::kSpaceshipicon);
        icon->InitIcon(parent, kind, c.library);
        eng::Look::Flush();
        const eng::Text* shown = c.library ? icon->m_strLevel[1].get() : icon->m_strLevel[0].get();
        EXPECT_EQ(shown->text(), "10,000");
        EXPECT_EQ(eng::Look::WordsOf(*shown->gameObject()).text, c.words);
    }
    ZGS_MYSPACESHIP ship;
    ship.m_iUniqindex = 70;
    ship.m_iSpaceshipindex = 3;
    SetRank(ship.m_strRank, u"C");
    ship.m_iLevel = 4;
    auto* owned = Icon<csSpaceshipicon>(iconpaths::kSpaceshipicon);
    owned->InitIcon(parent, ship, kind, false, 0, u"", true);
    eng::Look::Flush();
    EXPECT_EQ(eng::Look::WordsOf(*owned->m_strLevel[0]->gameObject()).text, "");  // "Lv." says it
}

// A picture the tables name (an item's icon, a part's tier mark, a ship's name art) says what it is of; a
// number on a screen says what it is of from the stand-in captions; one nothing says is told as the object's
// name.
TEST_F(csLookWordsTest, PicturesAndFiguresSayWhatTheyAreOf) {
    eng::GameObject* view = eng::GameObject::CreateUI("TotalStatus", canvas);
    eng::Image* item = eng::GameObject::CreateUI("itemicon", view)->AddComponent<eng::Image>();
    item->SetSprite(eng::Resources::Load<eng::Sprite>("Images/UI/GameItem/icon-item-energy"));
    eng::Image* tier = eng::GameObject::CreateUI("Tierimg", view)->AddComponent<eng::Image>();
    tier->SetSprite(eng::Resources::Load<eng::Sprite>("Images/UI/Parts/rank-2"));
    eng::Image* shipName = eng::GameObject::CreateUI("Nameimg", view)->AddComponent<eng::Image>();
    shipName->SetSprite(eng::Resources::Load<eng::Sprite>("Images/UI/Spaceship/Names/tag_003"));
    // A rank the ladder names, in both spellings of its mark.
    eng::Image* rankMark = eng::GameObject::CreateUI("Rank", view)->AddComponent<eng::Image>();
    rankMark->SetSprite(eng::Resources::Load<eng::Sprite>("Images/UI/Operator/text-C+"));
    eng::Image* stepMark = eng::GameObject::CreateUI("Steprank", view)->AddComponent<eng::Image>();
    stepMark->SetSprite(eng::Resources::Load<eng::Sprite>("Images/UI/Operator/text-rank-c+"));
    auto label = [&](const char* name, const char* text) {
        eng::Text* t = eng::GameObject::CreateUI(name, view)->AddComponent<eng::Text>();
        t->SetText(text);
        return t->gameObject();
    };
    eng::GameObject* speed = label("Status4", "4.5");
    eng::GameObject* unnamed = label("Mystery", "12");
    eng::GameObject* words = label("Status5", "2 seconds");
    eng::GameObject* blank = label("Status7", "%");          // a percentage whose number formats as nothing
    eng::GameObject* points = label("Soloscore", "120 PT");  // a figure with its unit
    eng::GameObject* times = label("FinishCrystal", "X30");  // a count with its times sign
    eng::GameObject* place = label("Curranking", "3 <size=25>rd</size>");
    eng::GameObject* close = label("3on3score", "60<size=30>PT</size>");  // its unit written close
    eng::Text* resets =
        eng::GameObject::CreateUI("Resetcount", eng::GameObject::CreateUI("Arenasoloview", view))
            ->AddComponent<eng::Text>();
    resets->SetText("3\t");  // a count the screen writes with a tab after it
    eng::Text* last = eng::GameObject::CreateUI("Lastscore", eng::GameObject::CreateUI("AbyssView", view))
                          ->AddComponent<eng::Text>();
    last->SetText("4000<size=12>pt</size>");  // a unit of its own case, written close
    // A result's bar, drawn whole: its caption carries the value its own label writes.
    eng::GameObject* bar = eng::GameObject::CreateUI("Hit", eng::GameObject::CreateUI("Mine0", view));
    bar->AddComponent<eng::Slider>();
    eng::GameObject::CreateUI("Name", bar)->AddComponent<eng::Text>()->SetText("1,234");
    // Prices whose shown mark (a bare node in place of its art) says the money they are in.
    auto price = [&](const char* holder, bool crystal) {
        eng::GameObject* at = eng::GameObject::CreateUI(holder, view);
        eng::Text* t = eng::GameObject::CreateUI("Price", at)->AddComponent<eng::Text>();
        t->SetText("1,200");
        eng::GameObject::CreateUI("Money", t->gameObject())->SetActive(!crystal);
        eng::GameObject::CreateUI("Crystal", t->gameObject())->SetActive(crystal);
        return t->gameObject();
    };
    eng::GameObject* inGold = price("Item0", false);
    eng::GameObject* inCrystal = price("Item1", true);
    // A rank-up's level row, its unit written close in capitals: the level now, the cap it needs.
    eng::GameObject* levels = eng::GameObject::CreateUI("LEVEL", eng::GameObject::CreateUI("Itemlist", view));
    auto level = [&](eng::GameObject* at, const char* name, const char* text) {
        eng::Text* t = eng::GameObject::CreateUI(name, at)->AddComponent<eng::Text>();
        t->SetText(text);
        return t->gameObject();
    };
    eng::GameObject* now = level(levels, "Now", "<size=40>2</size>LEVEL");
    eng::GameObject* cap = level(levels, "Max", "<size=40>10</size>LEVEL");
    eng::GameObject* needed = level(view, "Needlevel", "<size=40>3</size>LEVEL");
    eng::Look::Flush();

    struct Case {
        const eng::GameObject* g;
        const char* words;
        eng::LookSource from;
    };
    const Case cases[] = {
        {item->gameObject(), "Energy cell", eng::LookSource::Tables},
        {tier->gameObject(), "Tier 2 Rare", eng::LookSource::Tables},   // a part's tier mark
        {shipName->gameObject(), "Vanguard", eng::LookSource::Tables},  // a ship's name art
        {rankMark->gameObject(), "Rank C+", eng::LookSource::Captions},
        {stepMark->gameObject(), "Rank C+", eng::LookSource::Captions},
        {speed, "Speed", eng::LookSource::Captions},
        {unnamed, "Mystery", eng::LookSource::Name},
        {blank, "Critical damage", eng::LookSource::Captions},
        {points, "Solo arena points", eng::LookSource::Captions},
        {times, "Season-end crystals", eng::LookSource::Captions},
        {place, "Current rank", eng::LookSource::Captions},
        {close, "Three-on-three points", eng::LookSource::Captions},
        {resets->gameObject(), "Refreshes left", eng::LookSource::Captions},
        {bar, "Hits 1,234", eng::LookSource::Captions},
        {last->gameObject(), "Last score", eng::LookSource::Captions},
        {inGold, "Price (gold)", eng::LookSource::Captions},
        {inCrystal, "Price (crystal)", eng::LookSource::Captions},
        {now, "Level now", eng::LookSource::Captions},
        {cap, "Level cap", eng::LookSource::Captions},
        {needed, "Level needed", eng::LookSource::Captions},
        {words, "", eng::LookSource::None},  // a label with words needs no name before it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.g->name());
        EXPECT_EQ(eng::Look::WordsOf(*c.g).text, c.words);
        EXPECT_EQ(eng::Look::WordsOf(*c.g).from, c.from);
    }
}

}  // namespace
