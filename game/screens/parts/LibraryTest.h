/*
 * Builds the data and recorders on which the library tests run. The fixture first lets the parts
 * fixture fill its tables, then adds operators, skins, missions and the player's operators to the
 * same store. Its hub becomes the current lobby hub on construction, so requests that screens make
 * through it end up in counters and lists a test can read.
 */
#pragma once
// What the library tests share: operators 1..5 (elements 1, 2, 1, 3, 5) with skin rows for
// operator 3 (item 901 of kind 1, 902 of kind 2, 903 a transform skin whose two forms share
// their first 19 characters), mission skins 1 (mission 1010) and 7 (1020) of operator 3, the
// player 42 owning operators 501 (number 3) and 502 (number 5), a lobby hub that records what
// the library asks of it, and an arrangement editor that records its picks.

#include <string>
#include <utility>
#include <vector>

#include "engine/render/SkeletonAnimationData.h"
#include "game/screens/parts/PartsTest.h"
#include "game/ui/csLibraryLinks.h"

namespace librarytest {

// Stores each pick as unique index and skin, in call order, so a test can check repeats as well as
// the last pick.
class EditorRecorder : public csLobbyOperatoreditBase {
public:
    std::vector<std::pair<int32_t, int32_t>> picks;
    void SelectOperator(int32_t uniq, int32_t skin) override { picks.emplace_back(uniq, skin); }
};

class LibraryHub : public partstest::HubRecorder {
public:
    void SetSenioroperator() override { ++leadRedraws; }
    void RefreshMainlobby(int32_t mode) override { refreshes.push_back(mode); }
    // The three flags are dropped; a test sees only the operator, the skin and the latest opener.
    void ShowOperatorView(eng::GameObject* opener, int32_t operatorindex, int32_t skin, bool, bool,
                          bool) override {
        fullviews.push_back({operatorindex, skin});
        fullviewOpener = opener;
    }
    void ShowLobbyeditView(eng::GameObject* opener) override {
        ++lobbyedits;
        lobbyeditOpener = opener;
    }
    eng::GameObject* HubObject() override { return hubObject.get(); }
    eng::GameObject* LobbyOperatoreditView() override { return editScreen.get(); }
    int leadRedraws = 0;
    int lobbyedits = 0;
    std::vector<int32_t> refreshes;
    std::vector<std::pair<int32_t, int32_t>> fullviews;
    eng::GameObject* fullviewOpener = nullptr;
    eng::GameObject* lobbyeditOpener = nullptr;
    eng::Ref<eng::GameObject> hubObject;
    eng::Ref<eng::GameObject> editScreen;
};

inline ZGS_MYOPERATOR Operator(int32_t uniq, int32_t number, int32_t skin = 0) {
    ZGS_MYOPERATOR op;
    op.m_iUniqindex = uniq;
    op.m_iOperatorindex = number;
    op.m_iSkin = skin;
    return op;
}

class LibraryTest : public partstest::PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        csJsondatas& db = Store();
        const int32_t elements[] = {1, 2, 1, 3, 5};
        for (int32_t n = 1; n <= 5; ++n) {
            auto row = std::make_shared<jsOperatordata>();
            row->UNIQINDEX = n;
            row->NAME = "Op" + std::to_string(n);
            row->ELEMENT = elements[n - 1];
            db.m_hashOperators[n] = row;
        }
        db.m_strOperatorbackcolors =
            std::vector<std::string>{"#102030", "#405060", "#ff8000", "bad", "#000000"};
        Item(901, 1);
        Item(902, 2);
        Item(903, 10);
        auto skins = std::make_shared<std::vector<jsSkinResources>>();
        skins->push_back(Skin(901, "Operator003_Skin4"));
        skins->push_back(Skin(902, "Operator003_Skin5"));
        skins->push_back(Skin(903, kFormA, kFormB));
        db.m_hashOperatorSkindatas[3] = skins;
        // The entry's inner table has to be created by emplace before operator 3 can be written
        // into it.
        db.m_hashMissionBossses[1].emplace()[3] = 1010;
        db.m_hashMissionBossses[7].emplace()[3] = 1020;
        um->m_iUserindex = 42;
        // The map key is the unique index, not the operator number: 501 is the player's copy of
        // operator 3.
        um->m_hashMyoperators[501] = Operator(501, 3);
        um->m_hashMyoperators[502] = Operator(502, 5);
        hub.hubObject = eng::GameObject::Create("Hub");
    }

    static constexpr const char* kFormA = "Operator003_Transf_A";
    static constexpr const char* kFormB = "Operator003_Transf_B";

    void Item(int32_t index, int32_t kind) {
        auto item = std::make_shared<jsIteminfo>();
        item->INDEX = index;
        item->DATA2 = kind;
        Store().m_hashIteminfo[index] = item;
    }
    static jsSkinResources Skin(int32_t item, std::string prefab, std::string prefab2 = {}) {
        jsSkinResources s;
        s.SKININDEX = item;
        s.PREFAB = std::move(prefab);
        s.PREFAB2 = std::move(prefab2);
        return s;
    }
    // SetUp defines items 901 to 903 but gives the player none, so a test that needs an owned skin
    // calls this.
    void Own(int32_t item) { um->m_hashMyitems[item] = ZGS_MYITEM{item, 1}; }

    // Hides the base fixture's hub of the same name. Both exist, and since the base member is
    // built first, this one is the last to set CURRENT. It is also destroyed first and clears
    // CURRENT, which the base hub then leaves alone.
    LibraryHub hub;
};

}  // namespace librarytest
