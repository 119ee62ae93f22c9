// What the screens draw where they show a bare figure, a title or a control without a label of its
// own: words a person reads, never the object's name. Every template is opened and each of the
// figures below is given the kind of value its screen writes there.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Look.h"
#include "engine/ui/Text.h"
#include "game/flow/TemplatesTest.h"
#include "game/flow/csScenes.h"
#include "testkit/ScreenTest.h"

namespace {

// A figure's label by its name, with what its screen writes there.
struct Figure {
    const char* name;
    const char* shown;
};

constexpr Figure kFigures[] = {
    {"Curlevel", "3"},
    {"Nextlevel", "4"},
    {"Exptext", "10 / 20"},
    {"Mentalper", "50%"},
    {"Goldcount", "1,200"},
    {"Hardroncount", "3"},
    {"Levellimit", "30"},
    {"LeftLevellimit", "30"},
    {"RightLevellimit", "40"},
    {"Piececount", "3 / 10"},
    {"tagname", "2"},
    {"Curcount", "1"},
    {"Mincount", "1"},
    {"Maxcount", "10"},
    {"Ticketcount", "3/5"},
    {"Remainday", "3"},
    {"Coinup", "+10"},
    {"Operatorcount", "3/10"},
    {"Strikercount", "3/10"},
    {"Trycount", "x3"},
    {"SoloLevel", "2"},
    {"3on3Level", "2"},
    {"Myscore", "120<size=30>PT</size>"},
    {"Rewardpoint0", "+25<size=30>PT</size>"},
    {"Rewardpoint1", "+10<size=30>PT</size>"},
    {"Rewardcoin0", "+12"},
    {"Rewardcoin1", "+3"},
    {"Battledata0", "2"},
    {"Battledata1", "7"},
    {"Battledata2", "0"},
};

// Screens and controls that have no label of their own.
constexpr const char* kUnlabelled[] = {"Arenasoloview", "Arena3on3view", "Pvpenemyinfoview", "Leagueinfo",
                                       "Skillinfo"};

std::string PathOf(const eng::GameObject* g) {
    std::string path;
    for (; g; g = g->parent()) path = path.empty() ? g->name() : g->name() + "/" + path;
    return path;
}

void Find(eng::GameObject* g, std::string_view name, std::vector<eng::GameObject*>& out) {
    if (eng::Look::BareName(*g) == name) out.push_back(g);
    for (int i = 0; i < g->childCount(); ++i) Find(g->GetChild(i), name, out);
}

// Shows `g` and what holds it, up to `root`.
void ShowUpTo(eng::GameObject* g, const eng::GameObject* root) {
    for (; g && g != root->parent(); g = g->parent()) g->SetActive(true);
}

class ScreenWords : public testkit::ScreenTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterGameTemplates();
    }
    eng::GameObject* Open() {
        const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(GetParam());
        if (tmpl == nullptr) return nullptr;
        eng::GameObject* obj = eng::Instantiate(tmpl, canvas);
        if (obj) obj->SetActive(true);
        return obj;
    }
    // The words drawn for `g`: none that is its name.
    static void ExpectWords(eng::GameObject* g) {
        const eng::LookWords w = eng::Look::WordsOf(*g);
        EXPECT_NE(w.from, eng::LookSource::Name)
            << PathOf(g) << " is drawn as \"" << w.text << "\", its object's name";
    }
};

TEST_P(ScreenWords, AFigureSaysWhatItCountsAndNoTitleOrControlIsItsObjectsName) {
    eng::GameObject* obj = Open();
    ASSERT_NE(obj, nullptr);
    std::vector<eng::GameObject*> figures, unlabelled;
    for (const Figure& f : kFigures) {
        std::vector<eng::GameObject*> found;
        Find(obj, f.name, found);
        for (eng::GameObject* g : found)
            if (auto* t = g->GetComponent<eng::Text>()) {
                t->SetText(f.shown);
                ShowUpTo(g, obj);
                figures.push_back(g);
            }
    }
    for (const char* name : kUnlabelled) Find(obj, name, unlabelled);
    for (eng::GameObject* g : unlabelled) ShowUpTo(g, obj);
    eng::Look::Flush();
    for (eng::GameObject* g : figures) {
        if (!eng::Look::Placed(*g)) continue;  // inside what the look leaves out
        ExpectWords(g);
    }
    for (eng::GameObject* g : unlabelled)
        if (eng::Look::Placed(*g)) ExpectWords(g);
}

INSTANTIATE_TEST_SUITE_P(Templates, ScreenWords, ::testing::ValuesIn(flowtest::AllTemplates()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return flowtest::TemplateTestName(info.param);
                         });

}  // namespace
