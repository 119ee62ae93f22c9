#include "engine/ui/Look.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "testkit/EngineTest.h"

namespace eng {
namespace {

// Roles by name, as a screen kit gives them: "*View" screens, "*Popup" popups, "Exit" exits,
// "On" faces, "Free*" placed by their transforms.
LookRole ByName(const GameObject& g) {
    const std::string& n = g.name();
    auto ends = [&](const char* s) {
        const std::string e = s;
        return n.size() >= e.size() && n.compare(n.size() - e.size(), e.size(), e) == 0;
    };
    if (ends("View")) return LookRole::Screen;
    if (ends("Popup")) return LookRole::Popup;
    if (n == "Exit") return LookRole::Exit;
    if (n == "On") return LookRole::Overlay;
    if (n == "Mark") return LookRole::Badge;
    if (n.rfind("Free", 0) == 0) return LookRole::Free;
    if (n.rfind("Pinned", 0) == 0) return LookRole::Pinned;
    if (n.rfind("Mapped", 0) == 0) return LookRole::Mapped;
    if (n == "Menu") return LookRole::DockBottom;
    return LookRole::Auto;
}

struct Box {
    float x, y, w, h;
};
Box BoxOf(const GameObject* g) { return {g->look().x, g->look().y, g->look().w, g->look().h}; }
bool Inside(const Box& inner, const Box& outer) {
    return inner.x >= outer.x - 0.01f && inner.y >= outer.y - 0.01f &&
           inner.x + inner.w <= outer.x + outer.w + 0.01f && inner.y + inner.h <= outer.y + outer.h + 0.01f;
}
bool Overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class LookTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Look::Reset();
        Look::SetSpeaker({&ByName, nullptr, nullptr});
        Screen::SetResolution(1280, 720);
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        Look::Reset();
        EngineTest::TearDown();
    }
    GameObject* Node(const char* name, GameObject* parent) { return GameObject::CreateUI(name, parent); }
    Text* Label(const char* name, GameObject* parent, const char* text) {
        Text* t = Node(name, parent)->AddComponent<Text>();
        t->SetText(text);
        return t;
    }
    Button* MakeButton(const char* name, GameObject* parent, const char* caption = nullptr) {
        GameObject* b = Node(name, parent);
        Button* button = b->AddComponent<Button>();
        if (caption) Label("Text", b, caption);
        return button;
    }
    // The object a tap at the centre of g's box reaches, through the ray cast.
    static GameObject* TapTarget(const GameObject* g) {
        const LookState& l = g->look();
        GameObject* hit = EventSystem::RaycastAt({l.x + l.w * 0.5f, 720.f - (l.y + l.h * 0.5f)});
        while (hit && !hit->GetComponent<Button>()) hit = hit->parent();
        return hit;
    }

    GameObject* canvas = nullptr;
};

TEST_F(LookTest, AScreenFillsTheCanvasWithItsExitOnTheHeaderAndItsContentInWrappedLines) {
    GameObject* view = Node("MailView", canvas);
    MakeButton("Exit", view);
    GameObject* bar = Node("Bar", view);
    std::vector<Button*> buttons;
    for (int i = 0; i < 30; ++i)
        buttons.push_back(MakeButton(("Item" + std::to_string(i)).c_str(), bar, "Claim"));
    Label("Count", view, "3 mails");
    Look::Flush();

    const Box screen = BoxOf(view);
    EXPECT_EQ(screen.w, 1280.f);
    EXPECT_EQ(screen.h, 720.f);
    const Box exit = BoxOf(view->FindChild("Exit"));
    EXPECT_GT(exit.x, 1000.f) << "the exit sits at the right of the header";
    EXPECT_LT(exit.y + exit.h, view->look().innerY + 0.5f) << "above the body";
    // Thirty buttons cannot share one line: they wrap, none overlapping another, all inside.
    float lowest = 0.f;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Box b = BoxOf(buttons[i]->gameObject());
        EXPECT_TRUE(Inside(b, screen)) << i;
        for (std::size_t k = 0; k < i; ++k)
            EXPECT_FALSE(Overlap(b, BoxOf(buttons[k]->gameObject()))) << i << " " << k;
        lowest = std::max(lowest, b.y);
        EXPECT_EQ(TapTarget(buttons[i]->gameObject()), buttons[i]->gameObject()) << i;
    }
    EXPECT_GT(lowest, BoxOf(buttons[0]->gameObject()).y) << "wrapped onto more than one line";
    // The caption label fills its button's caption; the label after the bar starts below it.
    const Box caption = BoxOf(buttons[0]->gameObject()->FindChild("Text"));
    EXPECT_TRUE(Inside(caption, BoxOf(buttons[0]->gameObject())));
    EXPECT_GT(BoxOf(view->FindChild("Count")).y, lowest);
}

// The cells of a row built from a template with no art (page marks, empty slots) each take room for
// the words they show, side by side, where a bare image only backs its parent.
TEST_F(LookTest, ATemplatesBarePictureTakesRoomInTheFlowForItsWords) {
    Resources::RegisterTemplate("Prefabs/UI/Pagemark", [](GameObject* parent) {
        GameObject* root = GameObject::CreateUI("Pagemark", parent);
        root->AddComponent<Image>();
        return root;
    });
    const auto* tmpl = Resources::Load<ObjectTemplate>("Prefabs/UI/Pagemark");
    ASSERT_NE(tmpl, nullptr);
    GameObject* view = Node("PagesView", canvas);
    GameObject* marks = Node("Marks", view);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(Instantiate(tmpl, marks));
    GameObject* backed = Node("Backed", view);
    Label("Text", backed, "Page");
    Node("Back", backed)->AddComponent<Image>();
    Look::Flush();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Box b = BoxOf(cells[i]);
        EXPECT_GT(b.w, 0.f) << i;
        EXPECT_GT(b.h, 0.f) << i;
        if (i > 0) {
            EXPECT_GE(b.x, BoxOf(cells[i - 1]).x + BoxOf(cells[i - 1]).w) << "side by side";
        }
    }
    const Box back = BoxOf(backed->FindChild("Back"));
    const Box holder = BoxOf(backed);
    EXPECT_EQ(back.w, holder.w) << "a bare image still covers what holds it";
    EXPECT_EQ(back.h, holder.h);
}

// A person's question typed into an entry shows every line of it inside the entry's frame.
TEST_F(LookTest, AnEntryGrowsToTheLinesItsTextWrapsTo) {
    const struct {
        const char* text;
        bool taller;
    } cases[] = {
        {"", false},
        {"Short", false},
        {"The hangar lights flicker after a battle, and again after the next one, all night.", true}};
    GameObject* view = Node("FormView", canvas);
    std::vector<GameObject*> entries;
    for (const auto& c : cases) {
        GameObject* e = Node("Entry", view);
        Text* shown = Label("Text", e, "");
        InputField* field = e->AddComponent<InputField>();
        field->SetTextComponent(shown);
        field->SetText(c.text);
        entries.push_back(e);
    }
    Look::Flush();
    const float plain = BoxOf(entries[0]).h;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Box b = BoxOf(entries[i]);
        if (cases[i].taller) {
            const Vector2 need = Look::Measure(cases[i].text, false, 15.f, b.w - 12.f);
            EXPECT_GE(b.h, need.y) << i;
            EXPECT_GT(b.h, plain) << i;
        } else {
            EXPECT_EQ(b.h, plain) << i;
        }
    }
}

TEST_F(LookTest, APopupCentresItsPanelOverADimmedCanvasAndTakesTheTapsBehindIt) {
    Button* behind = MakeButton("Behind", canvas, "Tap me");
    GameObject* popup = Node("AskPopup", canvas);
    Label("Message", popup, "Are you sure you want to leave the battle now?");
    GameObject* row = Node("Buttons", popup);
    Button* ok = MakeButton("OK", row, "OK");
    MakeButton("Cancel", row, "Cancel");
    Look::Flush();

    const LookState& l = popup->look();
    EXPECT_EQ(l.w, 1280.f);
    EXPECT_NEAR(l.innerX + l.innerW * 0.5f, 640.f, 1.f);
    EXPECT_NEAR(l.innerY + l.innerH * 0.5f, 360.f, 1.f);
    EXPECT_TRUE(Inside(BoxOf(ok->gameObject()), {l.innerX, l.innerY, l.innerW, l.innerH}));
    EXPECT_EQ(TapTarget(ok->gameObject()), ok->gameObject());
    // The button behind the dimmed backdrop is covered.
    EXPECT_NE(TapTarget(behind->gameObject()), behind->gameObject());
}

TEST_F(LookTest, AScreenOpenedInsideAnotherCoversItAndIsHitAboveItsLaterSiblings) {
    GameObject* list = Node("ListView", canvas);
    GameObject* detail = Node("DetailView", list);
    Button* inDetail = MakeButton("Receive", detail, "Receive");
    // Later in the tree than the detail screen, under its parent: covered all the same.
    Button* later = MakeButton("Later", list, "Later");
    Look::Flush();
    EXPECT_GT(detail->look().order, later->gameObject()->look().order);
    EXPECT_EQ(BoxOf(detail).w, BoxOf(list).w);
    EXPECT_EQ(TapTarget(inDetail->gameObject()), inDetail->gameObject());
    EXPECT_NE(TapTarget(later->gameObject()), later->gameObject());

    // Hidden again, its opener takes the taps.
    detail->SetActive(false);
    Loop::Tick(1.f / 60.f);
    EXPECT_EQ(TapTarget(later->gameObject()), later->gameObject());
}

TEST_F(LookTest, FacesMarksFreeObjectsAndDocksStayOutOfTheFlow) {
    GameObject* view = Node("HubView", canvas);
    Button* tab = MakeButton("Tab", view, "Fleet");
    Node("On", tab->gameObject())->AddComponent<Image>();
    Node("Mark", tab->gameObject())->AddComponent<Image>();
    GameObject* free = Node("FreeArrow", view);
    Label("Text", free, "here");
    free->transform()->SetLocalPosition({100.f, 50.f, 0.f});
    GameObject* menu = Node("Menu", view);
    Button* home = MakeButton("Home", menu, "Home");
    Look::Flush();

    const Box t = BoxOf(tab->gameObject());
    EXPECT_EQ(BoxOf(tab->gameObject()->FindChild("On")).w, t.w) << "the face covers its button";
    const Box mark = BoxOf(tab->gameObject()->FindChild("Mark"));
    EXPECT_TRUE(Inside(mark, t));
    EXPECT_GT(mark.x, t.x + t.w * 0.5f) << "on the right";
    // The free label is centred where its transform says, from its parent's centre.
    const Box f = BoxOf(free);
    EXPECT_NEAR(f.x + f.w * 0.5f, 640.f + 100.f, 1.f);
    EXPECT_NEAR(f.y + f.h * 0.5f, 360.f - 50.f, 1.f);
    // The docked menu runs along the bottom of the body.
    const Box m = BoxOf(menu);
    EXPECT_NEAR(m.y + m.h, view->look().innerY + view->look().innerH, 1.f) << "at the bottom of the body";
    EXPECT_LE(view->look().viewY + view->look().viewH, m.y) << "the flow stops above it";
    EXPECT_EQ(TapTarget(home->gameObject()), home->gameObject());
}

// A mapped object is drawn where its transforms put it in the canvas's world, scale and all, under
// points that are no boxes; a panel of it grows down to what it holds.
TEST_F(LookTest, AMappedObjectIsDrawnWhereItsWorldRectIs) {
    MakeButton("Skill", canvas, "Skill");  // the flow's own content does not move it
    GameObject* map = Node("MappedMap", canvas);
    map->rectTransform()->SetSizeDelta({});
    GameObject* tile = Node("MappedTile", map);
    tile->rectTransform()->SetSizeDelta({100.f, 50.f});
    Label("Text", tile, "Fire");
    struct Case {
        Vector3 at;   // the map's local position
        float scale;  // the map's scale
        Box box;      // the tile's, window pixels (y down)
    };
    const Case cases[] = {
        {{0.f, 0.f, 0.f}, 1.f, {590.f, 335.f, 100.f, 50.f}},
        {{100.f, 100.f, 0.f}, 1.f, {690.f, 235.f, 100.f, 50.f}},
        {{0.f, 0.f, 0.f}, 2.f, {540.f, 310.f, 200.f, 100.f}},
    };
    for (const Case& c : cases) {
        map->transform()->SetLocalPosition(c.at);
        map->transform()->SetLocalScale({c.scale, c.scale, 1.f});
        Look::MarkDirty();
        Look::Flush();
        const Box b = BoxOf(tile);
        EXPECT_NEAR(b.x, c.box.x, 0.5f) << c.scale;
        EXPECT_NEAR(b.y, c.box.y, 0.5f) << c.scale;
        EXPECT_NEAR(b.w, c.box.w, 0.5f) << c.scale;
        EXPECT_NEAR(b.h, c.box.h, 0.5f) << c.scale;
        EXPECT_EQ(tile->look().kind, static_cast<std::uint8_t>(LookKind::Panel));
        EXPECT_TRUE(Inside(BoxOf(tile->GetChild(0)), b)) << c.scale;
    }
    // Holding more than its rect: as tall as what it holds, from the same top.
    map->transform()->SetLocalScale({1.f, 1.f, 1.f});
    map->transform()->SetLocalPosition({});
    tile->rectTransform()->SetSizeDelta({100.f, 4.f});
    Look::MarkDirty();
    Look::Flush();
    EXPECT_NEAR(BoxOf(tile).y, 358.f, 0.5f);
    EXPECT_GT(BoxOf(tile).h, 10.f);
}

// A pinned object sits on the whole window wherever its parent is laid out: its parent's rect
// stands for the canvas, and its own rect gives its box.
TEST_F(LookTest, APinnedObjectIsPlacedOnTheWholeWindowByItsParentsRect) {
    GameObject* bar = Node("Bar", canvas);
    MakeButton("Skill", bar, "Skill");
    bar->rectTransform()->SetSizeDelta({1920.f, 3240.f});
    GameObject* pad = Node("PinnedPad", bar);
    pad->rectTransform()->SetSizeDelta({200.f, 200.f});
    GameObject* knob = Node("FreeKnob", pad);
    Label("Text", knob, "+");
    struct Case {
        Vector2 at;      // the pad's local position
        Vector2 centre;  // its box's centre, window pixels
    };
    const Case cases[] = {
        {{0.f, 0.f}, {640.f, 360.f}},
        {{-600.f, -1000.f}, {640.f - 400.f, 360.f + 1000.f / 3240.f * 720.f}},
        {{960.f, 1620.f}, {1280.f, 0.f}},  // a corner of the window
    };
    for (const Case& c : cases) {
        pad->transform()->SetLocalPosition({c.at.x, c.at.y, 0.f});
        knob->transform()->SetLocalPosition({30.f, -20.f, 0.f});
        Look::MarkDirty();  // a move alone asks for no new pass
        Look::Flush();
        const Box b = BoxOf(pad);
        EXPECT_NEAR(b.x + b.w * 0.5f, c.centre.x, 0.5f);
        EXPECT_NEAR(b.y + b.h * 0.5f, c.centre.y, 0.5f);
        EXPECT_NEAR(b.w, 200.f, 0.01f);
        EXPECT_NEAR(b.h, 200.f, 0.01f);
        // What it holds is laid out from its own box.
        const Box k = BoxOf(knob);
        EXPECT_NEAR(k.x + k.w * 0.5f, c.centre.x + 30.f, 0.5f);
        EXPECT_NEAR(k.y + k.h * 0.5f, c.centre.y + 20.f, 0.5f);
    }
    // It takes no room in its parent's flow.
    EXPECT_LT(BoxOf(bar).w, 200.f);
}

TEST_F(LookTest, ATallBodyScrollsAndAControlBelowTheEdgeIsScrolledIntoView) {
    GameObject* view = Node("LongView", canvas);
    std::vector<GameObject*> rows;
    for (int i = 0; i < 60; ++i) {
        GameObject* row = Node("Row", view);
        Label("Title", row, "A long row title that needs most of a line to itself, with more words");
        MakeButton("Go", row, "Go");
        rows.push_back(row);
    }
    Look::Flush();
    const LookState& l = view->look();
    ASSERT_GT(l.content, l.innerH);
    GameObject* last = rows.back()->FindChild("Go");
    EXPECT_GT(last->look().y, 720.f) << "beyond the bottom edge";
    EXPECT_NE(TapTarget(last), last);
    EXPECT_TRUE(Look::ScrollIntoView(*last));
    EXPECT_GT(view->look().scroll, 0.f);
    EXPECT_LE(last->look().y + last->look().h, 720.f);
    EXPECT_EQ(TapTarget(last), last);
    // The first row went above the body and is cut off: not hit.
    GameObject* first = rows.front()->FindChild("Go");
    EXPECT_NE(TapTarget(first), first);
}

TEST_F(LookTest, ThePassRunsAtTheFrameEndOnlyAfterAChange) {
    Text* t = Label("Status", canvas, "short");
    Loop::Tick(1.f / 60.f);
    const std::uint32_t after = Look::pass();
    const float w = t->gameObject()->look().w;
    Loop::Tick(1.f / 60.f);
    EXPECT_EQ(Look::pass(), after) << "nothing changed: no pass";
    t->SetText("a much longer status text than before");
    EXPECT_EQ(t->gameObject()->look().w, w) << "not before the frame ends";
    Loop::Tick(1.f / 60.f);
    EXPECT_GT(Look::pass(), after);
    EXPECT_GT(t->gameObject()->look().w, w);
    // Showing and hiding relay out too.
    const std::uint32_t shown = Look::pass();
    t->gameObject()->SetActive(false);
    Loop::Tick(1.f / 60.f);
    EXPECT_GT(Look::pass(), shown);
    EXPECT_FALSE(Look::Placed(*t->gameObject()));
}

// A scene's root is a plain object: shown again (a battle's way back to the lobby), the canvas under
// it is laid out again, though nothing on the canvas itself changed.
TEST_F(LookTest, ACanvasShownAgainWithItsPlainParentIsLaidOutAgain) {
    GameObject* scene = GameObject::Create("LobbyScene");
    GameObject* lobby = GameObject::CreateUI("Canvas", scene);
    lobby->AddComponent<Canvas>();
    Button* entry = MakeButton("btnMail", lobby, "Mail");
    Loop::Tick(1.f / 60.f);
    ASSERT_TRUE(Look::Placed(*entry->gameObject()));
    scene->SetActive(false);
    Loop::Tick(1.f / 60.f);
    Label("Elsewhere", canvas, "another scene's change");  // a pass while the scene is away
    Loop::Tick(1.f / 60.f);
    scene->SetActive(true);
    Loop::Tick(1.f / 60.f);
    EXPECT_TRUE(Look::Placed(*entry->gameObject()));
    EXPECT_EQ(TapTarget(entry->gameObject()), entry->gameObject());
}

TEST_F(LookTest, ACanvasInWorldSpaceOrLeftToItsTransformsIsNotLaidOut) {
    GameObject* world = GameObject::CreateUI("World");
    world->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    Text* inWorld = Label("Name", world, "hero");
    GameObject* own = GameObject::CreateUI("Own");
    own->AddComponent<Canvas>();
    Look::Say(*own, LookRole::Skip);
    Text* inOwn = Label("Name", own, "placed");
    Look::Flush();
    EXPECT_FALSE(Look::Placed(*inWorld->gameObject()));
    EXPECT_FALSE(Look::Placed(*inOwn->gameObject()));
}

// Shrunk to nothing by their scale (hidden marks), objects take no room and no taps.
TEST_F(LookTest, AnObjectScaledToNothingIsLeftOut) {
    Button* b = MakeButton("Gone", canvas, "Gone");
    b->gameObject()->transform()->SetLocalScale({0.001f, 0.001f, 1.f});
    Look::Flush();
    EXPECT_FALSE(Look::Placed(*b->gameObject()));
}

// The screen kit's words, as a speaker says them: "Gold" figures, "Hub" titles, "Go" captions,
// "Hero" pictures; nothing else.
LookWords Words(const GameObject& g, LookAsk ask) {
    const std::string& n = g.name();
    if (ask == LookAsk::FigureName && n == "Gold") return {"Gold", LookSource::Captions};
    if (ask == LookAsk::Title && n == "HubView") return {"Hub", LookSource::Captions};
    if (ask == LookAsk::Caption && n == "btnGo") return {"Go", LookSource::Captions};
    if (ask == LookAsk::Picture && n == "Portrait") return {"Hero", LookSource::Tables};
    return {};
}

TEST_F(LookTest, WordsComeFromTheSpeakerElseTheEngineSaysWhatItDrewFrom) {
    Look::SetSpeaker({&ByName, nullptr, &Words});
    GameObject* view = Node("HubView", canvas);
    Button* go = MakeButton("btnGo", view);
    Button* other = MakeButton("btnOther", view);
    Sprite art;
    art.name = "Images/UI/icon-item-char-001";
    Image* portrait = Node("Portrait", view)->AddComponent<Image>();
    portrait->SetSprite(&art);
    Image* drawn = Node("Art", view)->AddComponent<Image>();
    drawn->SetSprite(&art);
    Text* gold = Label("Gold", view, "350");
    Text* words = Label("Note", view, "350 gold");
    GameObject* unnamed = Node("OtherView", canvas);
    Look::Flush();

    struct Case {
        const GameObject* g;
        const char* text;
        LookSource from;
    };
    const Case cases[] = {
        {view, "Hub", LookSource::Captions},
        {unnamed, "OtherView", LookSource::Name},  // nobody said: its name, and told so
        {go->gameObject(), "Go", LookSource::Captions},
        {other->gameObject(), "btnOther", LookSource::Name},
        {portrait->gameObject(), "Hero", LookSource::Tables},
        {drawn->gameObject(), "icon-item-char-001", LookSource::Sprite},
        {gold->gameObject(), "Gold", LookSource::Captions},
        {words->gameObject(), "", LookSource::None},  // a label needs no name before it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.g->name());
        EXPECT_EQ(Look::WordsOf(*c.g).text, c.text);
        EXPECT_EQ(Look::WordsOf(*c.g).from, c.from);
    }
    // The named figure is wider than its text alone by the name's room.
    Text* plain = Label("Text", view, "350");
    Look::Flush();
    EXPECT_FLOAT_EQ(BoxOf(gold->gameObject()).w,
                    BoxOf(plain->gameObject()).w + Look::FigureNameRoom("Gold", Look::TextPixels(*gold)));
}

// A role said by the screen kit holds whatever the object is renamed; a rule's guess follows what
// the object is now (its name, its picture).
TEST_F(LookTest, ASaidRoleHoldsAndAGuessFollowsTheObject) {
    GameObject* view = Node("MailView", canvas);
    Button* close = MakeButton("Exit", view, "Close");
    Button* said = MakeButton("Exit", view, "Leave");
    Look::Say(*said->gameObject(), LookRole::Flow);
    GameObject* face = Node("Face", view);
    Image* img = face->AddComponent<Image>();
    Look::Flush();
    EXPECT_EQ(Look::RoleOf(*close->gameObject()), LookRole::Exit);
    EXPECT_EQ(Look::RoleOf(*said->gameObject()), LookRole::Flow);
    EXPECT_EQ(static_cast<LookKind>(face->look().kind), LookKind::Backdrop);

    close->gameObject()->SetName("Claim");
    said->gameObject()->SetName("Claim");
    Sprite art;
    art.name = "portrait";
    img->SetSprite(&art);
    Loop::Tick(1.f / 60.f);
    EXPECT_EQ(Look::RoleOf(*close->gameObject()), LookRole::Flow) << "no longer named as an exit";
    EXPECT_LT(close->gameObject()->look().y, view->look().innerY + view->look().innerH);
    EXPECT_GE(close->gameObject()->look().y, view->look().innerY) << "in the body, not on the header";
    EXPECT_EQ(static_cast<LookKind>(face->look().kind), LookKind::Picture) << "it shows a picture now";

    Look::Say(*said->gameObject(), LookRole::Exit);
    Loop::Tick(1.f / 60.f);
    EXPECT_LT(said->gameObject()->look().y, view->look().innerY) << "on the header, as said";
    Look::Say(*said->gameObject(), LookRole::Auto);
    EXPECT_EQ(Look::RoleOf(*said->gameObject()), LookRole::Flow) << "forgotten: the rules again";
}

// A badge sits on its holder's corner: a count appearing or going moves nothing.
TEST_F(LookTest, ABadgeLeavesItsNeighboursWhereTheyWere) {
    GameObject* bar = Node("Bar", canvas);
    std::vector<Button*> buttons;
    for (const char* n : {"Mail", "Quest", "Chat"}) buttons.push_back(MakeButton(n, bar, n));
    Text* count = Label("Count", buttons[1]->gameObject(), "");
    Look::Say(*count->gameObject(), LookRole::Badge);
    Look::Flush();
    std::vector<Box> before;
    for (Button* b : buttons) before.push_back(BoxOf(b->gameObject()));
    EXPECT_FALSE(Look::Placed(*count->gameObject()) && count->gameObject()->look().w > 0.f &&
                 static_cast<LookKind>(count->gameObject()->look().kind) != LookKind::None)
        << "nothing to count: no badge";

    count->SetText("12");
    Look::Flush();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Box b = BoxOf(buttons[i]->gameObject());
        EXPECT_EQ(b.x, before[i].x) << i;
        EXPECT_EQ(b.w, before[i].w) << i;
    }
    const Box badge = BoxOf(count->gameObject());
    EXPECT_EQ(static_cast<LookKind>(count->gameObject()->look().kind), LookKind::Badge);
    EXPECT_EQ(Look::WordsOf(*count->gameObject()).text, "12");
    EXPECT_TRUE(Inside(badge, before[1]));
    EXPECT_GT(badge.x, before[1].x + before[1].w * 0.5f) << "on the right";
    EXPECT_FALSE(Overlap(badge, BoxOf(buttons[1]->gameObject()->FindChild("Text")))) << "over the caption";
}

// A held slot keeps its room while hidden, and draws and takes nothing there: what follows it
// stays where it was; a reserved slot only (not held) gives its room up when hidden.
TEST_F(LookTest, AHeldSlotKeepsItsRoomWhileHidden) {
    GameObject* bar = Node("Bar", canvas);
    GameObject* held = MakeButton("Held", bar, "A slot")->gameObject();
    GameObject* reserved = MakeButton("Reserved", bar, "Another")->gameObject();
    Button* after = MakeButton("After", bar, "Next");
    Look::Hold(*held, 150.f, 60.f);
    Look::Reserve(*reserved, 150.f, 60.f);
    Look::Flush();
    const Box first = BoxOf(after->gameObject());
    EXPECT_EQ(BoxOf(held).w, 150.f);
    held->SetActive(false);
    Look::Flush();
    EXPECT_EQ(BoxOf(after->gameObject()).x, first.x);
    EXPECT_EQ(BoxOf(after->gameObject()).y, first.y);
    EXPECT_FALSE(Look::Placed(*held));
    EXPECT_EQ(TapTarget(held), nullptr) << "nothing takes a tap there";
    reserved->SetActive(false);
    Look::Flush();
    EXPECT_LT(BoxOf(after->gameObject()).x, first.x);
}

// Held without a size, an object keeps the room it last took once it has shown; one hidden before
// it ever showed takes none.
TEST_F(LookTest, AHeldOfferKeepsTheRoomItTookOnceItGoes) {
    GameObject* bar = Node("Bar", canvas);
    GameObject* offer = MakeButton("Offer", bar, "Double the rewards with an advert")->gameObject();
    GameObject* never = MakeButton("Never", bar, "Not offered")->gameObject();
    Button* ok = MakeButton("OK", bar, "OK");
    Look::Hold(*offer);
    Look::Hold(*never);
    never->SetActive(false);
    Look::Flush();
    const Box before = BoxOf(ok->gameObject());
    const float offerW = BoxOf(offer).w;
    offer->SetActive(false);
    Look::Flush();
    EXPECT_EQ(BoxOf(ok->gameObject()).x, before.x);
    EXPECT_EQ(BoxOf(ok->gameObject()).y, before.y);
    EXPECT_GT(before.x, offerW) << "the offer's room is before it";
    EXPECT_LT(before.x, offerW + 30.f) << "and nothing kept for the one never shown";

    // Held as shown, one hidden from the first keeps its room too: showing it moves nothing.
    Look::Hold(*never, true);
    Look::Flush();
    const Box spaced = BoxOf(ok->gameObject());
    EXPECT_GT(spaced.x, before.x);
    never->SetActive(true);
    Look::Flush();
    EXPECT_EQ(BoxOf(ok->gameObject()).x, spaced.x);
    EXPECT_TRUE(Look::Placed(*never));
}

// A held panel keeps the line of its own it took: what followed it on the next line stays there.
TEST_F(LookTest, AHeldPanelKeepsItsOwnLineOnceItGoes) {
    GameObject* bar = Node("Bar", canvas);
    GameObject* offer = Node("Offer", bar);
    Label("Caption", offer, "Double the rewards");
    Look::Say(*offer, LookRole::Panel);
    Button* ok = MakeButton("OK", bar, "OK");
    Look::Hold(*offer);
    Look::Flush();
    const Box before = BoxOf(ok->gameObject());
    ASSERT_GE(before.y, BoxOf(offer).y + BoxOf(offer).h) << "the panel is alone on its line";
    offer->SetActive(false);
    Look::Flush();
    EXPECT_EQ(BoxOf(ok->gameObject()).x, before.x);
    EXPECT_EQ(BoxOf(ok->gameObject()).y, before.y);
}

// What the look leaves out (the art's second copy of a label, a portrait) takes no tap where its
// transform would put it: a button beside it still gets the tap.
TEST_F(LookTest, WhatIsLeftOutTakesNoTapWhereItsTransformWouldBe) {
    GameObject* bar = Node("Bar", canvas);
    Button* go = MakeButton("Go", bar, "Go");
    GameObject* icon = Node("Icon", bar);  // after the button: over it where both are
    Label("Level", icon, "Lv.3");
    Text* copy = Label("Level2", icon, "Lv.3");
    copy->rectTransform()->SetSizeDelta({4000.f, 4000.f});  // its rect covers the whole canvas
    Look::Say(*copy->gameObject(), LookRole::Skip);
    Look::Flush();
    EXPECT_EQ(TapTarget(go->gameObject()), go->gameObject());
}

// A mark keeps to a line of its own at the top of its holder, so that it covers none of what the
// holder shows (a level, a name), and showing or hiding it moves nothing, in any kind of holder.
TEST_F(LookTest, AMarkCoversNothingItsHolderShowsAndMovesNothingWhenItGoes) {
    struct Case {
        const char* what;
        bool button;  // else a row of words
    };
    for (const Case& c : {Case{"a button", true}, Case{"a row", false}}) {
        SCOPED_TRACE(c.what);
        GameObject* list = Node("Bar", canvas);
        GameObject* holder = c.button ? MakeButton("Icon", list)->gameObject() : Node("Icon", list);
        if (!c.button) Look::Say(*holder, LookRole::Row);
        Text* name = Label("Title", holder, "Nova C");
        Text* level = Label("Level", holder, "Lv.12");
        GameObject* mark = Node("Newmark", holder);
        mark->AddComponent<Image>();
        Look::Say(*mark, LookRole::Badge);
        GameObject* after = MakeButton("After", list, "Next")->gameObject();
        const std::vector<const GameObject*> others = {holder, name->gameObject(), level->gameObject(),
                                                       after};
        std::vector<Box> first;
        for (bool shown : {true, false, true}) {
            mark->SetActive(shown);
            Look::Flush();
            if (first.empty())
                for (const GameObject* o : others) first.push_back(BoxOf(o));
            for (std::size_t i = 0; i < others.size(); ++i) {
                EXPECT_EQ(BoxOf(others[i]).x, first[i].x)
                    << others[i]->name() << (shown ? " shown" : " hidden");
                EXPECT_EQ(BoxOf(others[i]).y, first[i].y)
                    << others[i]->name() << (shown ? " shown" : " hidden");
                EXPECT_EQ(BoxOf(others[i]).h, first[i].h)
                    << others[i]->name() << (shown ? " shown" : " hidden");
            }
            if (!shown) continue;
            const Box m = BoxOf(mark);
            EXPECT_EQ(static_cast<LookKind>(mark->look().kind), LookKind::Badge);
            EXPECT_TRUE(Inside(m, BoxOf(holder)));
            EXPECT_FALSE(Overlap(m, BoxOf(name->gameObject())));
            EXPECT_FALSE(Overlap(m, BoxOf(level->gameObject())));
        }
        DestroyImmediate(list);
        Look::Flush();
    }
}

// The look measures markup as the window draws it: <BR> and "\n" break lines, tags take no room.
TEST_F(LookTest, MarkupIsMeasuredAsItIsDrawn) {
    const float one = Look::Measure("Refused", true, 20.f, 0.f).y;
    EXPECT_FLOAT_EQ(Look::Measure("Refused<BR>for now", true, 20.f, 0.f).y, 2.f * one);
    EXPECT_FLOAT_EQ(Look::Measure("Refused\\nfor now", true, 20.f, 0.f).y, 2.f * one);
    EXPECT_FLOAT_EQ(Look::Measure("<b>10</b><size=20>%</font>", true, 20.f, 0.f).x,
                    Look::Measure("10%", true, 20.f, 0.f).x);
    EXPECT_GT(Look::Measure("a<BR>b", false, 20.f, 0.f).x, Look::Measure("ab", false, 20.f, 0.f).x)
        << "without rich text a tag is text";
}

}  // namespace
}  // namespace eng
