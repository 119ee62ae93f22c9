/*
 * Shows one operator's figure with its name and skin name, and registers the template the screen
 * is made from. InitOperatorview drives it: the skin number is turned into an item, the item into
 * a row of the operator's skin table, and that row supplies both the skin label and the art path.
 * If any link of that chain is missing, the label is empty and the operator's base art is used.
 * The template builder wires the holder and labels that the drawing code reads.
 */
#include "game/screens/lobby/csOperatorView.h"

#include "engine/core/GameObject.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csLibrarySkins.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

// The skin row of the skin item, when the operator's skins name it.
const jsSkinResources* SkinRow(int32_t operatorindex, int32_t item) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr || item <= 0) return nullptr;
    const auto it = db->m_hashOperatorSkindatas.find(operatorindex);
    if (it == db->m_hashOperatorSkindatas.end() || !it->second) return nullptr;
    // The result points into the loaded table, so it is for immediate use and must not be kept
    // beyond a reload.
    for (const jsSkinResources& row : *it->second)
        if (row.SKININDEX == item) return &row;
    return nullptr;
}

const jsSkinResources* SkinOf(int32_t operatorindex, int32_t skin) {
    // Skin 0 has no row, as it is the operator's own look. The upper bound is exclusive and keeps
    // the array index below in range.
    if (skin <= 0 || skin >= csLibrarySkins::kSkins) return nullptr;
    return SkinRow(operatorindex, csLibrarySkins::SkinItems(operatorindex)[static_cast<size_t>(skin)]);
}

}  // namespace

std::string csOperatorView::ArtPath(int32_t operatorindex, int32_t skin) {
    // A row without a prefab name, or with one that SafeName refuses, falls through to the base
    // art.
    if (const jsSkinResources* row = SkinOf(operatorindex, skin))
        if (row->PREFAB && csLibrarySkins::SafeName(*row->PREFAB)) return "Spine/Char/" + *row->PREFAB;
    // The index is padded to three digits, so operator 9 gives
    // "Spine/Char/Operator009_N_SkeletonData".
    return eng::Format("Spine/Char/Operator{0:D3}_N_SkeletonData", operatorindex);
}

eng::SkeletonGraphic* csOperatorView::Art() const {
    eng::GameObject* holder = m_objOperator.get();
    eng::GameObject* first = holder != nullptr ? holder->GetChild(0) : nullptr;
    return first != nullptr ? first->GetComponent<eng::SkeletonGraphic>() : nullptr;
}

void csOperatorView::InitOperatorview(int32_t operatorindex, int32_t skin, bool flag, bool badge,
                                      bool flag2) {
    m_iOperatorindex = operatorindex;
    m_iSkinindex = skin;
    m_bFlag = flag;
    m_bBadge = badge;
    m_bFlag2 = flag2;
    ++m_iInits;
    // Starts empty, so an operator the tables do not know clears the name left by the one shown
    // before.
    std::string name;
    if (const csJsondatas* db = csJsondatas::INSTANCE.get())
        if (const auto it = db->m_hashOperators.find(operatorindex);
            it != db->m_hashOperators.end() && it->second)
            name = it->second->NAME.value_or("");
    if (eng::Text* label = m_strName.get()) label->SetText(name);
    const jsSkinResources* row = SkinOf(operatorindex, skin);
    if (eng::Text* label = m_strSkinname.get())
        label->SetText(row != nullptr ? row->NAME_ENG.value_or("") : "");
    if (eng::SkeletonGraphic* art = Art()) {
        // The old animation tracks are dropped before the skeleton they belong to is replaced.
        art->ClearTracks();
        art->SetSkeletonDataPath(ArtPath(operatorindex, skin));
        art->initialSkinName = "default";
        art->Initialize(true);
        art->MatchRectTransformWithBounds();
    }
}

void csOperatorView::OnClickedExit() { gameObject()->SetActive(false); }

namespace {

eng::GameObject* BuildOperatorView(eng::GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "OperatorView");
    auto* view = b.Target<csOperatorView>();
    view->m_bHideback = true;
    csTreeBuilder holder = b.Node("Operator");
    // Must stay the first child of the holder, because Art() finds the figure by position and not
    // by name.
    holder.Node("Art").Add<eng::SkeletonGraphic>();
    view->m_objOperator = holder.obj();
    view->m_strName = b.Label("Name");
    view->m_strSkinname = b.Label("Skinname");
    b.Exit("Exit", &csOperatorView::OnClickedExit);
    // Built hidden, and InitOperatorview does not show it, so the opener has to activate it.
    b->SetActive(false);
    return b;
}

}  // namespace

void RegisterOperatorViewTemplate() {
    csUITemplates::Register(csOperatorView::kTemplatePath, BuildOperatorView);
}
