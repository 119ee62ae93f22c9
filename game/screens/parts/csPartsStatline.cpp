/*
 * Turns a part record and the table rows behind it into what the screens draw: coloured stat
 * lines, range-checked tier and shape numbers, and sprite paths. Lookups start from the shared
 * table store and give null when the store or the row is missing. Tier and Shape fold bad values
 * to 0, which the tier and shape setters answer by clearing the picture. Nothing is cached, so a
 * call reflects the tables as they are at that moment.
 */
#include "game/screens/parts/csPartsStatline.h"

#include <array>

#include "engine/debug/Debug.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csIcon.h"
#include "game/ui/csResourcename.h"

namespace csPartsStatline {

namespace {

// Works for tables whose values are pointers: a missing key gives null, and a found one a copy of
// the pointer.
template <class Table>
auto Find(const Table& table, int32_t key) -> typename Table::mapped_type {
    const auto it = table.find(key);
    return it == table.end() ? nullptr : it->second;
}

// Can be null, which the row lookups below check before they touch a table.
const csJsondatas* Store() { return csJsondatas::INSTANCE.get(); }

}  // namespace

std::string_view GradeColor(int32_t grade) {
    static constexpr std::array<std::string_view, 4> kColors{"#00cb05", "#0081cb", "#cb00e9", "#ff8a00"};
    // Grade 3 reads element 2. The empty view for other grades is what StatLine takes as a sign to
    // refuse the slot.
    return grade >= 1 && grade <= 4 ? kColors[static_cast<size_t>(grade - 1)] : std::string_view();
}

bool IsPercentKind(int32_t kind) {
    switch (kind) {
        case 1:
        case 2:
        case 3:
        case 8:
        case 9:
        case 14:
        case 15:
        case 16:
            return true;
        default:
            return false;
    }
}

std::string GeneralNumber(float value) { return eng::ToString(value, "G7"); }

std::optional<std::string> StatLine(const ZGS_MYPART& part, int32_t slot, Percent percent,
                                    Coloring coloring) {
    if (slot < 0 || slot >= kSlots) {
        eng::Debug::LogError("parts: no stat slot {}", slot);
        return std::nullopt;
    }
    const auto s = static_cast<size_t>(slot);
    const int32_t kind = part.m_arrOptionkinds[s];
    // Leaves before the table lookup, because a closed slot is an ordinary state and must not be
    // logged as an error.
    if (kind == 0) return std::nullopt;
    const jsReinforceinfo* row = ReinforceRow(kind);
    // With FirstTwoByGrade, slot 3 of grade 9 gets the top colour and is drawn; with Grade the
    // same slot has no colour and is refused.
    const bool byGrade = coloring == Coloring::Grade || slot < 2;
    const std::string_view color = byGrade ? GradeColor(part.m_arrOptiongrades[s]) : kTopcolor;
    if (row == nullptr || color.empty()) {
        eng::Debug::LogError("parts {}: stat slot {} has kind {} grade {}, which the tables do not draw",
                             part.m_iUniqindex, slot, kind, part.m_arrOptiongrades[s]);
        return std::nullopt;
    }
    const float value = part.m_arrOptionvalues[s];
    const bool pct = IsPercentKind(kind);
    std::string text = "<color=";
    text += color;
    text += '>';
    text += row->ABILITYDESC_ENG.value_or("");
    text += " +";
    // Kind 2 with 12.5 gives 12.50 under Fixed2 and 12.5 under General. Kind 4 with 35 gives 35
    // under both, as it is no percent kind.
    text += pct && percent == Percent::Fixed2 ? eng::ToString(value, "F2") : GeneralNumber(value);
    if (pct) text += '%';
    text += "</color>";
    return text;
}

std::shared_ptr<const jsParts> PartsRow(int32_t partsindex) {
    const csJsondatas* db = Store();
    return db ? Find(db->m_hashPartses, partsindex) : nullptr;
}

std::shared_ptr<const jsPartsTierinfo> TierRow(int32_t tier) {
    const csJsondatas* db = Store();
    return db && tier >= 1 && tier <= kMaxTier ? Find(db->m_hashPartsTierinfos, tier) : nullptr;
}

// Points into the store's own list, so unlike the shared pointers of the other lookups it does not
// keep the row alive. Use it at once and do not store it.
const jsReinforceinfo* ReinforceRow(int32_t kind) {
    const csJsondatas* db = Store();
    if (db == nullptr || !db->m_PartsReinforceinfo) return nullptr;
    for (const jsReinforceinfo& r : *db->m_PartsReinforceinfo) {
        if (r.ABILITYINDEX == kind) return &r;
    }
    return nullptr;
}

std::shared_ptr<const jsPartsUIinfo> RankRow(int32_t tier) {
    const csJsondatas* db = Store();
    return db && tier >= 1 && tier <= kMaxTier ? Find(db->m_hashPartsdescripts2, tier) : nullptr;
}

std::shared_ptr<const jsPartsUIinfo> ShapeRow(int32_t partsindex) {
    const csJsondatas* db = Store();
    return db ? Find(db->m_hashPartsdescripts1, partsindex) : nullptr;
}

int32_t Tier(const ZGS_MYPART& part) {
    const int32_t t = part.m_arrTier[0];
    return t >= 1 && t <= kMaxTier ? t : 0;
}

int32_t Shape(const ZGS_MYPART& part) {
    const auto row = PartsRow(part.m_iPartindex);
    return row && row->SLOTSHAPE >= 1 && row->SLOTSHAPE <= 5 ? row->SLOTSHAPE : 0;
}

// An empty name (no picture) stays at the folder itself.
bool IsSafeName(std::string_view name) { return name.empty() || csIsResourcename(name); }

std::optional<std::string> Resource(std::string_view root, std::string_view name) {
    if (!IsSafeName(name)) {
        eng::Debug::LogError("parts: refused the resource name '{}' under {}", name, root);
        return std::nullopt;
    }
    // Nothing is put between the two parts, so root has to bring its trailing slash.
    std::string path(root);
    path += name;
    return path;
}

void SetResourceSprite(const eng::Ref<eng::Image>& img, std::string_view root, std::string_view name) {
    if (!img) return;
    if (const auto path = Resource(root, name)) {
        csIcon::SetSprite(img, *path);
    } else {
        img->SetSprite(nullptr);
    }
}

void SetPartsSprite(const eng::Ref<eng::Image>& img, const ZGS_MYPART& part) {
    const auto row = PartsRow(part.m_iPartindex);
    // A missing row or ICON is an empty name, which passes the check and leaves the bare folder
    // path. The sprite is not cleared in that case.
    SetResourceSprite(img, "Images/UI/Parts/Icon/", row ? row->ICON.value_or("") : std::string());
}

void SetTierSprite(const eng::Ref<eng::Image>& img, const ZGS_MYPART& part) {
    const auto row = RankRow(Tier(part));
    // Tier 10 becomes 0 in Tier, RankRow then finds nothing and the picture is cleared.
    if (!row) {
        if (img) img->SetSprite(nullptr);
        return;
    }
    SetResourceSprite(img, "Images/UI/", row->ICON.value_or(""));
}

void SetShapeSprite(const eng::Ref<eng::Image>& img, const ZGS_MYPART& part) {
    const int32_t shape = Shape(part);
    if (shape == 0) {
        if (img) img->SetSprite(nullptr);
        return;
    }
    // Two digits with a leading zero: shape 3 gives parts-03.
    csIcon::SetSprite(img, eng::Format("Images/UI/Mission/parts-{0:D2}", shape));
}

std::string_view GradeLabel(int32_t tier) {
    static constexpr std::array<std::string_view, 5> kLabels{
        "efftext-NORMAL", "efftext-UNCOMMON", "efftext-RARE", "efftext-EPIC", "efftext-LEGENDARY"};
    // Labels end at tier 5 although kMaxTier is 9, so callers must expect an empty label for tiers
    // 6 to 9.
    return tier >= 1 && tier <= 5 ? kLabels[static_cast<size_t>(tier - 1)] : std::string_view();
}

}  // namespace csPartsStatline
