/*
 * Exercises the resource store from path checks up to object creation. Assets go in by path
 * through Register, RegisterText or RegisterTemplate, or lie as text files below the folder given
 * to SetRoot, and come back through the typed Load. A loaded template is then handed to
 * Instantiate, which builds a new object tree under the chosen parent. Refusals and misses are
 * expected as null pointers.
 */
#include "engine/resources/Resources.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "testkit/EngineTest.h"

namespace {

using eng::GameObject;
using eng::Resources;

// Counts its Awake calls, so a test can see that a copy was woken exactly once.
struct LoadedPopup : eng::Component {
    int awakeCount = 0;
    void Awake() override { ++awakeCount; }
};

using ResourcesTest = testkit::EngineTest;

TEST_F(ResourcesTest, RefusesEscapingPaths) {
    struct Case {
        const char* path;
        bool safe;
    };
    // ".." is refused as a whole path segment: "a..b/c" passes, while "a/.." fails even though it
    // would not climb above its start. A backslash counts as a separator too.
    for (const Case& c : {Case{"Prefabs/UI/Messagepopup", true}, Case{"a..b/c", true}, Case{"..", false},
                          Case{"../secret", false}, Case{"Prefabs/../../etc/passwd", false},
                          Case{"a/..", false}, Case{"a\\..\\b", false}, Case{"/etc/passwd", false},
                          Case{"\\share", false}, Case{"C:/Windows", false}, Case{"", false}}) {
        EXPECT_EQ(Resources::IsSafePath(c.path), c.safe) << c.path;
    }
    // The explicit length 3 keeps the NUL inside the view; built from the bare literal, the view
    // would end after "a".
    EXPECT_FALSE(Resources::IsSafePath(std::string_view("a\0b", 3)));
    Resources::RegisterText("../x", "nope");
    EXPECT_EQ(Resources::Load<eng::TextAsset>("../x"), nullptr);
}

TEST_F(ResourcesTest, LoadsByPathAndTypeMissingIsNone) {
    Resources::Register("Images/UI/icon-001",
                        std::make_shared<eng::Sprite>("icon-001", eng::Vector2{64, 64}));
    Resources::Register("Sound/Click", std::make_shared<eng::AudioClip>("Click", 0.25f));
    Resources::RegisterText("Data/AccessList", "[]");
    ASSERT_NE(Resources::Load<eng::Sprite>("Images/UI/icon-001"), nullptr);
    EXPECT_EQ(Resources::Load<eng::Sprite>("Images/UI/icon-001")->size.x, 64.f);
    EXPECT_EQ(Resources::Load<eng::AudioClip>("Images/UI/icon-001"), nullptr);  // other type
    EXPECT_FLOAT_EQ(Resources::Load<eng::AudioClip>("Sound/Click")->length, 0.25f);
    EXPECT_EQ(Resources::Load<eng::TextAsset>("Data/AccessList")->text(), "[]");
    // The asset's name is the last segment of its path.
    EXPECT_EQ(Resources::Load<eng::TextAsset>("Data/AccessList")->name(), "AccessList");
    EXPECT_EQ(Resources::Load<eng::Material>("Missing/Path"), nullptr);
}

TEST_F(ResourcesTest, InstantiateBuildsAFreshCopyNamedClone) {
    Resources::RegisterTemplate("Prefabs/UI/Messagepopup", [](GameObject* parent) {
        GameObject* root = GameObject::Create("Messagepopup", parent);
        GameObject::Create("Text", GameObject::Create("Frame", root));
        root->AddComponent<LoadedPopup>();
        return root;
    });
    const auto* tmpl = Resources::Load<eng::ObjectTemplate>("Prefabs/UI/Messagepopup");
    ASSERT_NE(tmpl, nullptr);
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* a = eng::Instantiate(tmpl, canvas);
    GameObject* b = eng::Instantiate(tmpl, canvas, {3, 4, 0});
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name(), "Messagepopup(Clone)");
    EXPECT_EQ(a->parent(), canvas);
    EXPECT_NE(a->FindChild("Frame/Text"), nullptr);
    EXPECT_EQ(a->GetComponent<LoadedPopup>()->awakeCount, 1);
    EXPECT_NE(a->GetComponent<LoadedPopup>(), b->GetComponent<LoadedPopup>());
    EXPECT_EQ(b->transform()->position(), eng::Vector3(3, 4, 0));
    // A live copy is made again from its template, not cloned from its state.
    a->FindChild("Frame")->SetName("Changed");
    // Frame is now called "Changed" in the source, so finding "Frame/Text" in the new copy shows
    // that the builder ran again.
    GameObject* c = eng::Instantiate(a, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c->FindChild("Frame/Text"), nullptr);
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_EQ(eng::Instantiate(canvas), nullptr);  // not from a template
    // The cast selects the overload that takes a template.
    EXPECT_EQ(eng::Instantiate(static_cast<const eng::ObjectTemplate*>(nullptr)), nullptr);
}

TEST_F(ResourcesTest, TextAssetsResolveBelowTheRootOnly) {
    namespace fs = std::filesystem;
    // The process id in the folder name keeps test runs that overlap in time apart.
    const fs::path base = fs::path(::testing::TempDir()) / ("wex_res_" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base / "root" / "Data");
    // The stream is a temporary that closes at the end of the statement, so the text is written
    // out before Load reads it.
    std::ofstream(base / "root" / "Data" / "Waves.txt") << "wave-1";
    std::ofstream(base / "outside.txt") << "secret";
    // With an error code, create_symlink reports failure instead of throwing; where links cannot
    // be made, the link check below is skipped.
    std::error_code ec;
    fs::create_symlink(base / "outside.txt", base / "root" / "Data" / "Link.txt", ec);
    Resources::SetRoot(base / "root");
    ASSERT_NE(Resources::Load<eng::TextAsset>("Data/Waves"), nullptr);
    EXPECT_EQ(Resources::Load<eng::TextAsset>("Data/Waves")->text(), "wave-1");
    // outside.txt does exist one level above the root, so the null does not come from an absent
    // file.
    EXPECT_EQ(Resources::Load<eng::TextAsset>("../outside"), nullptr);
    EXPECT_EQ(Resources::Load<eng::TextAsset>("Data/Missing"), nullptr);
    if (!ec) {
        EXPECT_EQ(Resources::Load<eng::TextAsset>("Data/Link"), nullptr)
            << "a link out of the root is refused";
    }
    fs::remove_all(base);
}

}  // namespace
