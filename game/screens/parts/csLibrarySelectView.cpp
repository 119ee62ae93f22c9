/*
 * Shows the hub's operator art and lights an alert for each of two relationship tables, by testing
 * the player's operators against the table rows. OnShow runs that test through HasCompletable,
 * which parses the text cells with the file's helpers and changes nothing, so the alerts reflect
 * the collection as it was at that moment. A click on an entry ends in OpenRelationship, which
 * instantiates the relationship screen under the scene canvas, tells it which object lies behind
 * it, activates it and then sends it the mode.
 */
#include "game/screens/parts/csLibrarySelectView.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "game/state/csPrefkeys.h"
#include "game/state/csUserManager.h"

namespace {

// The whole text must be one number: " 12 " gives 12, while "12a", "+3", an empty text or a value
// beyond 32 bits gives none.
std::optional<int32_t> Int(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    int32_t v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// Comma-separated numbers; none when any entry is not a number.
std::optional<std::vector<int32_t>> Ints(std::string_view s) {
    std::vector<int32_t> out;
    // The bound includes s.size() so that an empty last entry is still parsed: "3," yields 3, then
    // an empty piece that Int refuses, so the whole list is none. An empty text fails the same
    // way.
    for (size_t start = 0; start <= s.size();) {
        const size_t end = std::min(s.find(',', start), s.size());
        const auto v = Int(s.substr(start, end - start));
        if (!v) return std::nullopt;
        out.push_back(*v);
        start = end + 1;
    }
    return out;
}

// A missing column reads as empty text, which Int and Ints refuse, so HasCompletable skips such a
// row.
std::string_view Cell(const csRow& row, const char* column) {
    const auto it = row->find(column);
    return it == row->end() ? std::string_view() : std::string_view(it->second);
}

}  // namespace

bool csLibrarySelectView::HasCompletable(const csJsondatas& data, const csUserCollection& collection,
                                         int32_t table) {
    if (table < 0 || table > 1) return false;
    // One record per operator kind: the most awakened one when the player owns several.
    std::unordered_map<int32_t, int32_t> awaken;
    for (const auto& [uniq, op] : collection.m_hashMyoperators) {
        auto [it, added] = awaken.emplace(op.m_iOperatorindex, op.m_iAwaken);
        if (!added) it->second = std::max(it->second, op.m_iAwaken);
    }
    const auto& completed = collection.m_arrRelationCompleteindexes[static_cast<size_t>(table)];
    for (const csRow& row : data.m_lstRelationships[static_cast<size_t>(table)]) {
        if (!row) continue;
        const auto uniq = Int(Cell(row, "UNIQINDEX"));
        const auto kinds = Ints(Cell(row, "OPERATOR"));
        const auto steps = Ints(Cell(row, "AWAKEN"));
        // Steps are paired with kinds by position, so a shorter step list would be read past its
        // end below. Surplus steps are ignored.
        if (!uniq || !kinds || !steps || steps->size() < kinds->size()) continue;
        if (std::find(completed.begin(), completed.end(), *uniq) != completed.end()) continue;
        bool all = true;
        // With OPERATOR "3,7" and AWAKEN "1,2" the player needs kind 3 at step 1 or more and kind
        // 7 at step 2 or more. The first miss ends the loop.
        for (size_t j = 0; j < kinds->size() && all; ++j) {
            const auto owned = awaken.find((*kinds)[j]);
            all = owned != awaken.end() && owned->second >= (*steps)[j];
        }
        if (all) return true;
    }
    return false;
}

void csLibrarySelectView::OnShow() {
    // Without a stored preference the art keeps its colours; a stored false turns it into a black
    // silhouette.
    const bool colour = eng::PlayerPrefs::GetBool(csPrefkeys::ISVIEWOPERATOR.text, true);
    eng::GameObject* holder = m_objOperator.get();
    eng::GameObject* art = holder ? holder->GetChild(0) : nullptr;
    if (auto* g = art ? art->GetComponent<eng::SkeletonAnimation>() : nullptr)
        g->SetColor(colour ? eng::Color{1.f, 1.f, 1.f, 1.f} : eng::Color{0.f, 0.f, 0.f, 1.f});
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* um = csUserManager::INSTANCE.get();
    for (int32_t t = 0; t < 2; ++t) {
        const bool lit = db && um && HasCompletable(*db, *um, t);
        if (eng::GameObject* alim = m_objAlims[static_cast<size_t>(t)].get()) alim->SetActive(lit);
    }
    csUIView::OnShow();
}

void csLibrarySelectView::OpenRelationship(int32_t mode) {
    eng::GameObject* canvas = SceneCanvas();
    const eng::ObjectTemplate* tmpl = m_pfRelationshipView.get();
    eng::GameObject* obj = canvas && tmpl ? eng::Instantiate(tmpl, canvas) : nullptr;
    if (obj == nullptr) return;
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (eng::RectTransform* rt = obj->rectTransform()) {
        if (eng::RectTransform* crt = canvas->rectTransform()) rt->SetSizeDelta(crt->sizeDelta());
    }
    // The object to return to is set before the activation below, so the screen already knows it
    // when it is shown.
    if (auto* view = obj->GetComponent<csUIView>()) view->m_objHideBack = gameObject();
    obj->SetActive(true);
    obj->SendMessage("InitRelationshipView", mode);
}

void csLibrarySelectView::OnClickedExit() {
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}
