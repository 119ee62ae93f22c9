/*
 * Fills the status block of one spaceship and marks what an upgrade improved. InitSpaceshipStatus
 * writes the figures, level cap and rank image and has BuildPartsslots draw the slot strip.
 * SetNewData comes after it, on a panel already showing the new ship: it recolours the first four
 * figures, rewrites the cap if it grew and replaces the strip. Both draw slots through
 * AddPartsslot into the same parent, so the strip is emptied before it is drawn again.
 */
#include "game/screens/spaceship/csSpaceshipStatus.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/spaceship/csSpaceshipFigures.h"
#include "game/screens/spaceship/csSpaceshipRules.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"

namespace {

constexpr eng::Color kGold{1.f, 0.7678805f, 0.f, 1.f};
using eng::kWhite;
constexpr eng::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};

// The index is the slot's position, which is how ranks are compared with one another; a value of 0
// or less means the rank has no slot there.
std::array<int32_t, 4> Shapes(const jsSpaceshiprank& r) {
    return {r.PARTSSLOT1, r.PARTSSLOT2, r.PARTSSLOT3, r.PARTSSLOT4};
}

void ShowUp(eng::GameObject* obj, bool show) {
    if (obj == nullptr) return;
    if (eng::GameObject* up = obj->FindChild("Up")) up->SetActive(show);
}

}  // namespace

void csSpaceshipStatus::SetStatus(size_t i, std::string_view text) const {
    if (i < m_strStatus.size()) csIcon::SetText(m_strStatus[i], text);
}

void csSpaceshipStatus::ClearPartsslots() {
    eng::GameObject* parent = m_tfPartsslotparent.get();
    if (parent == nullptr) return;
    // Detaching is what lowers childCount and ends this loop; destroying alone takes effect later,
    // so the same child would be found again and again.
    while (parent->childCount() > 0) {
        eng::GameObject* child = parent->GetChild(parent->childCount() - 1);
        child->transform()->SetParent(nullptr, false);
        eng::Destroy(child);
    }
}

eng::GameObject* csSpaceshipStatus::AddPartsslot(int32_t shape) {
    eng::GameObject* parent = m_tfPartsslotparent.get();
    const eng::ObjectTemplate* tmpl = m_pfPartsslot.get();
    if (parent == nullptr || tmpl == nullptr) return nullptr;
    eng::GameObject* slot = eng::Instantiate(tmpl, parent);
    if (slot == nullptr) return nullptr;
    slot->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    slot->transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (auto* img = slot->GetComponent<eng::Image>()) {
        // The shape number picks the picture, padded to two digits: shape 3 loads parts-03. The
        // native size is taken after the sprite is set, because it depends on it.
        img->SetSprite(csIcon::LoadSprite(eng::Format("Images/UI/Mission/parts-{0:D2}", shape)));
        img->SetNativeSize();
    }
    return slot;
}

// Relies on the rows standing in ladder order: those before the ship's rank are passed over, its
// own row draws the open slots, and later rows add the locked ones. For a ship with shapes
// {3,1,0,0} and a next rank with {3,1,2,0}, the third slot appears grey with that next rank on its
// label. A rank not found in the table leaves the strip as it was.
void csSpaceshipStatus::BuildPartsslots(const jsSpaceship& row, std::string_view rank) {
    if (!row.RANK) return;
    bool seen = false;
    std::array<bool, 4> shown{};
    for (const jsSpaceshiprank& r : *row.RANK) {
        const std::array<int32_t, 4> shapes = Shapes(r);
        if (!seen && r.RANKING && *r.RANKING == rank) {
            ClearPartsslots();
            for (size_t j = 0; j < shapes.size(); ++j)
                if (shapes[j] > 0) {
                    AddPartsslot(shapes[j]);
                    shown[j] = true;
                }
            seen = true;
        } else if (seen) {
            for (size_t j = 0; j < shapes.size(); ++j) {
                // A position is drawn once, so the label names the first rank that opens it. A
                // later rank giving another shape to an open position changes nothing here.
                if (shown[j] || shapes[j] <= 0) continue;
                shown[j] = true;
                eng::GameObject* slot = AddPartsslot(shapes[j]);
                if (slot == nullptr) continue;
                if (auto* img = slot->GetComponent<eng::Image>()) img->SetColor(kGrey);
                if (eng::GameObject* unlock = slot->FindChild("unlock")) {
                    unlock->SetActive(true);
                    if (eng::GameObject* label = unlock->GetChild(0))
                        if (auto* text = label->GetComponent<eng::Text>())
                            text->SetText(eng::Format(spaceship::Popuptext("csSpaceshipStatuis1-1"),
                                                      r.RANKING.value_or("")));
                }
            }
        }
    }
}

void csSpaceshipStatus::InitSpaceshipStatus(const ZGS_MYSPACESHIP& ship, const jsSpaceship* row) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    csUserManager* um = csUserManager::INSTANCE.get();
    // With any of these missing the block keeps its former contents, as nothing has been written
    // yet.
    if (row == nullptr || db == nullptr || um == nullptr) return;
    const spaceship::ShipFigures f = spaceship::ShipStatus(ship, *row, *db, *um);
    SetStatus(0, spaceship::Number(f.table[0]));
    SetStatus(1, spaceship::Number(f.table[1]));
    SetStatus(2, spaceship::Number(f.hp));
    SetStatus(3, spaceship::Number(f.reduce));
    SetStatus(4, spaceship::Number(f.speed));
    SetStatus(5, eng::Format("{0:F2}sec", f.dash));
    // The rate is held as a fraction, so 0.25 is shown as 25 percent.
    SetStatus(6, spaceship::Number(f.critical * 100.f) + "%");
    const std::string rank = spaceship::Rank(ship.m_strRank);
    BuildPartsslots(*row, rank);
    if (m_strLevellimit) {
        // A rank without a tier row shows a cap of 0.
        const auto tier = spaceship::TierRow(rank);
        m_strLevellimit->SetText(spaceship::Popuptext("csSpaceshipStatuis1-2") + " " +
                                 std::to_string(tier ? tier->MAXLEVEL : 0));
    }
    if (eng::Image* img = m_imgRank.get()) {
        // A rank text from the server must stay inside the folder.
        const auto path = spaceship::ResourcePath("Images/UI/Operator/text-rank-", rank);
        img->SetSprite(path ? csIcon::LoadSprite(*path) : nullptr);
        img->SetNativeSize();
    }
}

void csSpaceshipStatus::SetNewData(const ZGS_MYSPACESHIP& before, const ZGS_MYSPACESHIP& after) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return;
    // Both lookups use the kind of `before`, so a difference comes from the level alone. Equipment
    // and operators, which the shown figures include, play no part in the marking.
    const std::array<float, 4> a = spaceship::TableStats(*db, before.m_iSpaceshipindex, before.m_iLevel);
    const std::array<float, 4> b = spaceship::TableStats(*db, before.m_iSpaceshipindex, after.m_iLevel);
    for (size_t k = 0; k < 4; ++k) {
        eng::Text* text = m_strStatus[k].get();
        if (text == nullptr) continue;
        // White is set again for a figure that did not grow, which clears the gold left by an
        // earlier upgrade.
        text->SetColor(a[k] < b[k] ? kGold : kWhite);
        ShowUp(text->gameObject(), a[k] < b[k]);
    }
    const std::string rankBefore = spaceship::Rank(before.m_strRank);
    const std::string rankAfter = spaceship::Rank(after.m_strRank);
    if (eng::Text* limit = m_strLevellimit.get()) {
        const auto tb = spaceship::TierRow(rankBefore);
        const auto ta = spaceship::TierRow(rankAfter);
        const int32_t mb = tb ? tb->MAXLEVEL : 0;
        const int32_t ma = ta ? ta->MAXLEVEL : 0;
        // A missing tier row counts as 0. When the cap goes from 10 to 20, the text is rewritten
        // with 20 in colour; otherwise the text stays as InitSpaceshipStatus wrote it and just the
        // mark is hidden.
        if (mb < ma) {
            limit->SetText(spaceship::Popuptext("csSpaceshipStatuis1-2") + " <color=#FFC400>" +
                           std::to_string(ma) + "</color>");
            ShowUp(limit->gameObject(), true);
        } else {
            ShowUp(limit->gameObject(), false);
        }
    }
    // Drops the locked previews as well, since the strip drawn below holds the slots of the new
    // rank alone. Without a row it stays empty.
    ClearPartsslots();
    const auto row = spaceship::SpaceshipRow(before.m_iSpaceshipindex);
    if (!row || !row->RANK) return;
    std::array<int32_t, 4> shapesBefore{}, shapesAfter{};
    // Stops at the new rank, so the old one must stand at or before it in the table. If both ranks
    // are the same, one row fills both arrays and no slot counts as new. An old rank that is not
    // met leaves zeros, and then every slot drawn is marked.
    for (const jsSpaceshiprank& r : *row->RANK) {
        if (r.RANKING && *r.RANKING == rankBefore) shapesBefore = Shapes(r);
        if (r.RANKING && *r.RANKING == rankAfter) {
            shapesAfter = Shapes(r);
            break;
        }
    }
    for (size_t j = 0; j < 4; ++j) {
        if (shapesAfter[j] <= 0) continue;
        eng::GameObject* slot = AddPartsslot(shapesAfter[j]);
        // A slot is new when its position was empty before: from {3,0,0,0} to {3,2,0,0} the second
        // turns gold and shows its mark. A position whose shape merely changed is drawn plain.
        if (slot == nullptr || shapesBefore[j] != 0) continue;
        if (auto* img = slot->GetComponent<eng::Image>()) img->SetColor(kGold);
        ShowUp(slot, true);
    }
}
