/*
 * Draws one ship icon in two forms, owned with level and growth alert or for sale with a grey
 * portrait and a price, and keeps the record behind it in m_Myspaceshipdata. Both InitIcon forms
 * redraw the widgets that Build creates and wires, so one icon can go from one form to the other.
 * GrowthAlert is a static check of a record against the data tables and the player's gold and
 * items; the owned form runs it while drawing. CopyIcon and ChangeIcon pass sprites, level text
 * and record between two icons without a redraw.
 */
#include "game/ui/csSpaceshipicon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csTreeBuilder.h"

namespace {

// Both ends belong to the range. GrowthAlert counts owned pieces only for items inside it, so a
// need for item 50 is passed over.
bool InItemRange(int32_t item) { return item >= 100000 && item <= 299999; }

}  // namespace

csSpaceshipicon::csSpaceshipicon() = default;

void csSpaceshipicon::OnEnable() {
    // The type is set on the first enable only, so a value given to m_iIcontype later survives the
    // icon being switched off and on.
    if (!m_bTyped) {
        m_bTyped = true;
        m_iIcontype = 0;
    }
}

void csSpaceshipicon::InitIcon(eng::GameObject* parent, const ZGS_MYSPACESHIP& record,
                               std::shared_ptr<const jsSpaceship> data, bool noAlert, int32_t charIndex,
                               const std::u16string& skinRank, bool libraryStyle) {
    // Null data is drawn from an empty row, so the code below needs no further null checks; static
    // keeps the row alive for the reference.
    static const jsSpaceship kEmpty;
    const jsSpaceship& row = data ? *data : kEmpty;
    m_objParent = parent;
    m_Myspaceshipdata = record;
    m_strSpaceshipskinrank = skinRank;
    m_iSpaceshipcharindex = charIndex;
    // The for-sale form leaves a grey material on the portrait; an icon reused for an owned ship
    // must drop it.
    if (eng::Image* portrait = m_imgSpaceship.get()) portrait->SetMaterial(nullptr);

    // Library style writes the first label and the rank badge only; its second label is the one
    // the for-sale form uses for the price.
    if (libraryStyle) {
        SetText(m_strLevel[0], LevelText(record.m_iLevel));
        SetSprite(m_imgRank, "Images/UI/Operator/text-rank-" + LowerRank(record.m_strRank));
    } else {
        SetLevelTexts(LevelText(record.m_iLevel));
    }
    // An icon that showed a price before still has a money mark on.
    SetActive(m_objGold, false);
    SetActive(m_objCrystal, false);
    if (libraryStyle) {
        SetActive(m_objOutline, true);
        // No field holds the price box, so it is reached as the parent of the gold mark.
        if (eng::GameObject* gold = m_objGold.get(); gold != nullptr && gold->parent() != nullptr)
            gold->parent()->SetActive(false);
    }

    const std::string rank = Rank(record.m_strRank);
    const jsSpaceshiprank* rankRow = nullptr;
    if (row.RANK) {
        const auto it = std::find_if(row.RANK->begin(), row.RANK->end(),
                                     [&](const jsSpaceshiprank& r) { return r.RANKING == rank; });
        if (it != row.RANK->end()) rankRow = &*it;
    }
    bool alert = false;
    // Without a row for the ship's rank the portrait and shapes keep what they showed, and the
    // alert ends up off.
    if (rankRow != nullptr) {
        // The two styles take their number from different places: library style from the record
        // with two digits (3 gives bt03), the other from the data row with three (3 gives
        // ship-003).
        if (libraryStyle)
            SetSprite(m_imgSpaceship,
                      eng::Format("Images/UI/SkinLibrary/icon-lib-bt{0:D2}", record.m_iSpaceshipindex));
        else
            SetSprite(m_imgSpaceship, eng::Format("Images/UI/GameItem/icon-item-ship-{0:D3}", row.UNIQINDEX));
        const int32_t shapes[4] = {rankRow->PARTSSLOT1, rankRow->PARTSSLOT2, rankRow->PARTSSLOT3,
                                   rankRow->PARTSSLOT4};
        for (int k = 0; k < 4; ++k) {
            eng::Image* img = m_imgShapes[k].get();
            if (img == nullptr) continue;
            // A value below 1 is an empty slot: 1, 2, 0, -1 shows two shapes and hides two.
            if (shapes[k] < 1) {
                img->gameObject()->SetActive(false);
                continue;
            }
            img->gameObject()->SetActive(true);
            img->SetSprite(LoadSprite(eng::Format("Images/UI/Mission/parts-{0:D2}", shapes[k])));
            img->SetNativeSize();
            // SetNativeSize has just put the sprite's full size back, so 80 by 40 becomes 20 by 10
            // on every draw. Without that step each redraw would shrink the shape to a quarter
            // again.
            if (eng::RectTransform* rt = img->rectTransform()) rt->SetSizeDelta(rt->sizeDelta() * 0.25f);
        }
        alert = GrowthAlert(record, row);
    }
    // Set on each draw, also when no rank row was found, so a reused icon does not keep an old
    // alert.
    if (eng::Image* alim = m_imgAlimicon.get()) alim->gameObject()->SetActive(alert && !noAlert);
}

void csSpaceshipicon::InitIcon(eng::GameObject* parent, std::shared_ptr<const jsSpaceship> data,
                               bool libraryStyle) {
    static const jsSpaceship kEmpty;
    const jsSpaceship& row = data ? *data : kEmpty;
    m_objParent = parent;
    if (libraryStyle)
        SetSprite(m_imgSpaceship, eng::Format("Images/UI/SkinLibrary/icon-lib-bt{0:D2}", row.UNIQINDEX));
    else
        SetSprite(m_imgSpaceship, eng::Format("Images/UI/GameItem/icon-item-ship-{0:D3}", row.UNIQINDEX));
    // Stays on the portrait until the owned form clears it.
    if (eng::Image* portrait = m_imgSpaceship.get())
        portrait->SetMaterial(eng::Resources::Load<eng::Material>("Shader/GRAY"));
    // Shapes come from a rank row, which this form does not look up.
    for (const auto& shape : m_imgShapes) {
        if (shape) shape->gameObject()->SetActive(false);
    }
    if (libraryStyle) {
        SetActive(m_objOutline, false);
        if (eng::GameObject* gold = m_objGold.get(); gold != nullptr && gold->parent() != nullptr)
            gold->parent()->SetActive(true);
    }
    // Zero selects the gold mark and any other value the crystal.
    SetActive(row.MONEYTYPE != 0 ? m_objCrystal : m_objGold, true);
    // The pattern has no compulsory digit: 12345 becomes 12,345, while 0 becomes an empty text.
    const std::string price = eng::Format("{0:#,###}", row.PRICE);
    if (libraryStyle)
        SetText(m_strLevel[1], price);
    else
        SetLevelTexts(price);
    m_Myspaceshipdata.m_strRank.assign(1, u'C');  // assigning the literal trips a false -Wrestrict in GCC 12
    m_Myspaceshipdata.m_iSpaceshipindex = row.UNIQINDEX;
    m_Myspaceshipdata.m_iLevel = 1;
}

// Replaces the record and the level text only; the growth alert stays as last drawn until InitIcon
// runs again.
void csSpaceshipicon::SpaceshipLevelup(const ZGS_MYSPACESHIP& record) {
    m_Myspaceshipdata = record;
    SetLevelTexts(LevelText(record.m_iLevel));
}

// The rank badge, the shapes and the alert still show the old rank afterwards; the caller has to
// run InitIcon to redraw them.
void csSpaceshipicon::SpaceshipRankup(const ZGS_MYSPACESHIP& record) {
    m_Myspaceshipdata = record;
    SetLevelTexts(LevelText(record.m_iLevel));
}

// Any mark from 0 up shows the same sign and a negative one hides it; the four numbered signs go
// off either way.
void csSpaceshipicon::TeamCheck(int32_t mark) {
    SetActive(m_objTeamset, mark >= 0);
    for (const auto& t : m_objTeamsets) SetActive(t, false);
}

bool csSpaceshipicon::IsTeamsetting() const { return IsActive(m_objTeamset); }

// The handler is found on the parent by name and receives this icon's game object. Without a
// parent the click is dropped.
void csSpaceshipicon::OnClickedIcon() {
    if (eng::GameObject* parent = m_objParent.get())
        parent->SendMessage("OnClickedIcon", static_cast<eng::Object*>(gameObject()));
}

// Takes over what the other icon shows at this moment. An icon of another kind, or this one
// itself, changes nothing, and m_objParent is kept, so clicks still go to this icon's own parent.
void csSpaceshipicon::CopyIcon(csIcon* other) {
    csSpaceshipicon* src = other == nullptr ? nullptr : other->GetComponent<csSpaceshipicon>();
    if (src == nullptr || src == this) return;
    if (m_imgSpaceship && src->m_imgSpaceship) m_imgSpaceship->SetSprite(src->m_imgSpaceship->sprite());
    if (m_imgRank && src->m_imgRank) m_imgRank->SetSprite(src->m_imgRank->sprite());
    for (int k = 0; k < 4; ++k) {
        if (!m_imgShapes[k] || !src->m_imgShapes[k]) continue;
        m_imgShapes[k]->gameObject()->SetActive(src->m_imgShapes[k]->gameObject()->activeSelf());
        m_imgShapes[k]->SetSprite(src->m_imgShapes[k]->sprite());
    }
    SetLevelTexts(src->FirstLevelText());
    // A source without an alert image counts as having no alert.
    if (m_imgAlimicon)
        m_imgAlimicon->gameObject()->SetActive(src->m_imgAlimicon &&
                                               src->m_imgAlimicon->gameObject()->activeSelf());
    m_Myspaceshipdata = src->m_Myspaceshipdata;
}

// Trades sprites, level text and records with the other icon. A picture is traded only if both
// icons have it, and each icon keeps its own parent.
void csSpaceshipicon::ChangeIcon(csIcon* other) {
    csSpaceshipicon* o = other == nullptr ? nullptr : other->GetComponent<csSpaceshipicon>();
    if (o == nullptr || o == this) return;
    auto swapSprite = [](const eng::Ref<eng::Image>& a, const eng::Ref<eng::Image>& b) {
        if (!a || !b) return;
        eng::Sprite* s = a->sprite();
        a->SetSprite(b->sprite());
        b->SetSprite(s);
    };
    swapSprite(m_imgSpaceship, o->m_imgSpaceship);
    swapSprite(m_imgRank, o->m_imgRank);
    for (int k = 0; k < 4; ++k) swapSprite(m_imgShapes[k], o->m_imgShapes[k]);
    // Must be read before the next line overwrites it.
    const std::string mine = FirstLevelText();
    SetLevelTexts(o->FirstLevelText());
    o->SetLevelTexts(mine);
    std::swap(m_Myspaceshipdata, o->m_Myspaceshipdata);
}

// Answers whether the ship can grow right now. Below the tier's MAXLEVEL a level-up must be
// affordable; from MAXLEVEL on, the needs on the next rank's row decide. It changes nothing, so it
// can be called for any record.
bool csSpaceshipicon::GrowthAlert(const ZGS_MYSPACESHIP& record, const jsSpaceship& data) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return false;
    const std::string rank = Rank(record.m_strRank);
    const auto tier = db->m_hashSpaceshiptierinfo.find(rank);
    if (tier == db->m_hashSpaceshiptierinfo.end() || !tier->second) return false;  // incomplete table

    if (record.m_iLevel < tier->second->MAXLEVEL) {
        const int32_t unit = db->m_Services ? db->m_Services->SPACESHIPGOLDUNIT : 0;
        // Having exactly the cost is enough: with a cost of 2000, 2000 gold passes and 1999 does
        // not.
        if (Gold() < LevelupGoldCost(record.m_iLevel, unit)) return false;
        const auto needs = db->m_hashSpaceshiplevelup.find(rank);
        if (needs == db->m_hashSpaceshiplevelup.end() || !needs->second) return false;  // incomplete table
        if (needs->second->NEEDITEM) {
            for (const jsNeeditem& n : *needs->second->NEEDITEM) {
                // Gold was settled above by the level's cost, so an entry for item 7 in this list
                // is not looked at.
                if (InItemRange(n.ITEMINDEX) && Owned(n.ITEMINDEX) < n.COUNT) return false;
            }
        }
        return true;
    }
    // At the tier's maximum level: the next rank's needs decide.
    if (rank == "SS") return false;
    const std::string next = NextRank(rank);
    // With no next rank or no row for it there is nothing left to fall short of, so the alert is
    // on.
    if (next.empty() || !data.RANK) return true;
    const auto it = std::find_if(data.RANK->begin(), data.RANK->end(),
                                 [&](const jsSpaceshiprank& r) { return r.RANKING == next; });
    if (it == data.RANK->end()) return true;
    if (it->NEEDITEM) {
        for (const std::optional<jsNeeditem>& n : *it->NEEDITEM) {
            if (!n) continue;  // an empty slot needs nothing
            if (InItemRange(n->ITEMINDEX) && Owned(n->ITEMINDEX) < n->COUNT) return false;
            // Item 7 lies outside the item range and is measured against the player's gold: {7,
            // 8000} needs 8000 gold.
            if (n->ITEMINDEX == 7 && Gold() < n->COUNT) return false;
        }
    }
    return true;
}

eng::GameObject* csSpaceshipicon::Build(eng::GameObject* parent) {
    csTreeBuilder root = csTreeBuilder::Root(parent, "Spaceshipicon");
    // Kept off while the tree is built, so the icon comes on only when its fields are wired.
    root->SetActive(false);
    auto* icon = root.Target<csSpaceshipicon>();
    // Without art the icon's caption says what it shows (name, rank).
    icon->m_imgSpaceship = root.Image("Portrait");
    root.At(icon->m_imgSpaceship.get()).As(eng::LookRole::Skip);
    icon->m_imgRank = root.Image("Rank");
    root.At(icon->m_imgRank.get()).As(eng::LookRole::Skip);
    csTreeBuilder shapes = root.Node("Shapes");
    for (int k = 0; k < 4; ++k) icon->m_imgShapes[k] = shapes.Image("Shape" + std::to_string(k + 1));
    icon->m_strLevel[0] = root.Label("Level");
    icon->m_strLevel[1] = root.Label("Level2");
    icon->m_objTeamset = root.Node("Teamset").As(eng::LookRole::Badge);
    icon->m_objTeamset->SetActive(false);
    // InitIcon reaches this node as the parent of m_objGold, so Gold has to stay its direct child.
    csTreeBuilder price = root.Node("Price");
    // The money marks show only with a price, one of them.
    icon->m_objGold = price.Node("Gold");
    icon->m_objGold->SetActive(false);
    icon->m_objCrystal = price.Node("Crystal");
    icon->m_objCrystal->SetActive(false);
    icon->m_imgAlimicon = root.Image("Alim");
    root.At(icon->m_imgAlimicon.get()).As(eng::LookRole::Badge);
    for (int k = 0; k < 4; ++k) icon->m_objTeamsets[k] = root.Node("Teamset" + std::to_string(k + 1));
    icon->m_objOutline = root.Node("Outline");
    root.AsButton(&csSpaceshipicon::OnClickedIcon);
    root->SetActive(true);
    return root;
}
