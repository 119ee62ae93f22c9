/*
 * Turns the wave rows of one mission into three strips of reward cells. InitDropitemsPopup first
 * runs Collect over each row, which sorts the drops into m_Drops by wave kind and grade, and then
 * LayoutSection draws the boss and the ordinary strip from those buckets. The first-clear strip
 * skips the buckets and is read straight from the first row. All cells come from NewCell, whose
 * running count later sets the width of the strip's title, so a skipped drop must be skipped
 * before its cell is made.
 */
#include "game/screens/mission/csDropitemsPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/mission/csMissionrows.h"
#include "game/ui/csIcon.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csUIView.h"

namespace {

using missionrows::At;
using missionrows::Int;
using missionrows::List;
using missionrows::Text;

eng::Image* ImageOf(eng::GameObject* obj) { return obj ? obj->GetComponent<eng::Image>() : nullptr; }

eng::Text* LabelOf(eng::GameObject* obj) {
    eng::GameObject* label = inventory::Child(obj, 0);
    return label ? label->GetComponent<eng::Text>() : nullptr;
}

void Show(eng::GameObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

// Equipment pictures come from the resource folders by path.
template <class Row>
eng::Sprite* EquipSprite(const Row& row, int32_t number) {
    if (!row.ICON) return nullptr;
    // The number is padded to three digits: icon "icon-ring" with number 3 loads "icon-ring003".
    return csIcon::LoadSprite(eng::Format("Images/UI/Gameitem/{0}{1:D3}", *row.ICON, number));
}

csItemshortcut* Shortcut(eng::GameObject* cell) { return cell->GetComponent<csItemshortcut>(); }

// The drop grade of a list entry; one outside 0..3 drops the entry.
bool GradeOf(std::string_view entry, int& grade) {
    // The grade is written even when the entry is rejected, so callers may use it only after a
    // true result.
    grade = Int(entry);
    return !entry.empty() && grade >= 0 && grade < csDropitemsPopup::kGrades;
}

}  // namespace

const char* csDropitemsPopup::GradeName(int grade) {
    static constexpr const char* kNames[kGrades] = {"NORMAL", "RARE", "VERY RARE", "EPIC"};
    return grade >= 0 && grade < kGrades ? kNames[grade] : "";
}

eng::Color csDropitemsPopup::GradeColor(int grade) {
    // White stays in place when the services table has no colours or the grade is out of range.
    eng::Color c{1.f, 1.f, 1.f, 1.f};
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const jsDropcolor* colors =
        db && db->m_Services && db->m_Services->DROPCHANCECOLOR ? &*db->m_Services->DROPCHANCECOLOR : nullptr;
    const jsText* text = nullptr;
    if (colors) {
        const jsText* texts[kGrades] = {&colors->NORMAL, &colors->RARE, &colors->VERYRARE, &colors->EPIC};
        if (grade >= 0 && grade < kGrades) text = texts[grade];
    }
    if (text && *text) eng::ParseHtmlString(**text, c);
    // Set after parsing, so an alpha inside the table's colour text has no effect.
    c.a = grade == 0 ? 0.f : 0.3f;  // an ordinary drop has no visible background
    return c;
}

void csDropitemsPopup::InitDropitemsPopup(int32_t mission, bool cleared) {
    // Emptied before the early return, so a mission without rows cannot leave drops of an earlier
    // one behind.
    for (auto& section : m_Drops) section.fill(Drops{});
    const csRowlist* rows = missionrows::Rows(mission);
    if (rows == nullptr) return;
    if (m_strTitle)
        m_strTitle->SetText(eng::Format("{0} DROP ITEMS", std::string(Text(rows->front(), "NAME"))));
    // Every row must be collected before anything is drawn, because one strip merges the drops of
    // several waves. The name and the first-clear rewards, in contrast, come from the first row
    // alone.
    for (const csRow& row : *rows) Collect(row);
    LayoutSection(0, m_tfItemsparent3.get(), "BOSS WAVE CLEAR");
    LayoutSection(1, m_tfItemsparent2.get(), "WAVE CLEAR");
    LayoutFirstclear(rows->front(), cleared);
    for (auto& section : m_Drops) section.fill(Drops{});
}

void csDropitemsPopup::Collect(const csRow& row) {
    // Only the exact text "0" means an ordinary wave, bucket 1; anything else goes to the boss
    // bucket 0.
    std::array<Drops, kGrades>& section = m_Drops[Text(row, "WAVECHECK") == "0" ? 1 : 0];
    int grade = 0;
    const auto items = List(row, "ITEMINDEX");
    const auto itemgrades = List(row, "UITYPE1");
    for (size_t i = 0; i < items.size(); ++i) {
        // The columns are matched by position, so an empty entry is skipped but keeps its place.
        // Items "100,101,,102" with grades "1,0,3,9" give 100 at grade 1 and 101 at grade 0; 102
        // falls out because 9 is no grade.
        if (items[i].empty() || !GradeOf(At(itemgrades, i), grade)) continue;
        std::vector<int32_t>& list = section[grade].items;
        const int32_t item = Int(items[i]);
        // Repeats are looked for within one section and grade, so the same item can still appear
        // once under each of two grades.
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    const auto parts = List(row, "PARTSINDEX");
    const auto partsgrades = List(row, "UITYPE2");
    const auto tiers = List(row, "PARTSRANK");
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].empty() || !GradeOf(At(partsgrades, i), grade)) continue;
        // The tier is part of the identity: part 8001 at tiers 1 and 2 makes two entries.
        const std::pair<int32_t, int32_t> entry{Int(parts[i]), Int(At(tiers, i))};
        auto& list = section[grade].parts;
        if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
    }
    // Shared by both kinds of equipment; the member pointer picks the map to fill. Emplace leaves
    // an existing entry alone, so "5,5" with codes "A,S" keeps A. The maps also order the cells by
    // index rather than by column position.
    const auto equips = [&](const char* index, const char* grades, const char* codes,
                            std::map<int32_t, std::string> Drops::*into) {
        const auto indexes = List(row, index);
        const auto gradelist = List(row, grades);
        const auto codelist = List(row, codes);
        for (size_t i = 0; i < indexes.size(); ++i) {
            if (indexes[i].empty() || !GradeOf(At(gradelist, i), grade)) continue;
            (section[grade].*into).emplace(Int(indexes[i]), std::string(At(codelist, i)));
        }
    };
    equips("OPARTIFACTINDEX", "UITYPE3", "OPARTIFACTRANK", &Drops::operatorequips);
    equips("SPARTIFACTINDEX", "UITYPE4", "SPARTIFACTRANK", &Drops::spaceshipequips);
}

// Returns null without a container or template, and callers then skip that drop. The count rises
// only for a cell that exists.
eng::GameObject* csDropitemsPopup::NewCell(eng::GameObject* container, int& count) {
    if (container == nullptr || !m_pfDropitem) return nullptr;
    eng::GameObject* cell = eng::Instantiate(m_pfDropitem.get(), container);
    if (cell == nullptr) return nullptr;
    cell->transform()->SetLocalScale({-1.f, 1.f, 1.f});  // the containers lay out mirrored
    cell->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    ++count;
    return cell;
}

// The title bar is a child of the strip's last cell but spans the whole strip, so this must wait
// until the final count is known. Six cells give a width of 6 * 130 = 780 and an x of 390; height
// and y stay as the template has them.
void csDropitemsPopup::TitleCell(eng::GameObject* cell, int count, const char* title, bool line) {
    eng::GameObject* bar = inventory::Child(cell, "Title");
    if (bar == nullptr) return;
    eng::RectTransform* t = bar->rectTransform();
    if (t == nullptr) return;
    const float width = static_cast<float>(count) * kCellWidth;
    t->SetSizeDelta({width, t->sizeDelta().y});
    t->SetAnchoredPosition({width * 0.5f, t->anchoredPosition().y});
    if (eng::Text* label = LabelOf(bar)) label->SetText(title);
    if (line) Show(inventory::Child(bar, "line"), true);
}

// Walks the grades from 3 down to 0 and draws items, operator equipment, spaceship equipment and
// parts within each. The last cell of a grade carries the grade's name, and the last cell of the
// strip carries the title.
void csDropitemsPopup::LayoutSection(int section, eng::GameObject* container, const char* title) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return;
    int count = 0;
    eng::GameObject* last = nullptr;
    for (int grade = kGrades - 1; grade >= 0; --grade) {
        const Drops& drops = m_Drops[section][grade];
        const eng::Color color = GradeColor(grade);
        eng::GameObject* lastOfGrade = nullptr;
        const auto colour = [&](eng::GameObject* cell) {
            if (eng::Image* img = ImageOf(cell)) img->SetColor(color);
            // Remembering the cell here ties the grade name and title to the colouring, so each
            // branch has to call this for every cell it makes.
            lastOfGrade = cell;
        };
        for (const int32_t item : drops.items) {
            eng::GameObject* cell = NewCell(container, count);
            if (cell == nullptr) continue;
            if (eng::Image* icon = ImageOf(inventory::Child(cell, 0)))
                icon->SetSprite(inventory::ItemSprite(item));
            colour(cell);
            if (csItemshortcut* s = Shortcut(cell)) s->InitItemshortcut(item, nullptr);
        }
        const auto equipcells = [&](const auto& map, const auto& table, int32_t offset) {
            for (const auto& [index, code] : map) {
                const auto row = table.find(index);
                // Equipment the table lacks is passed over before a cell is made, which keeps it
                // out of the title width.
                if (row == table.end() || !row->second) continue;
                eng::GameObject* cell = NewCell(container, count);
                if (cell == nullptr) continue;
                const int32_t number = missionrows::GradeNumber(code);
                if (eng::Image* icon = ImageOf(inventory::Child(cell, 0)))
                    icon->SetSprite(EquipSprite(*row->second, number));
                colour(cell);
                if (csItemshortcut* s = Shortcut(cell)) s->InitPartsshortcut(index + offset, number);
            }
        };
        equipcells(drops.operatorequips, db->m_hashOperatorequips, 0);
        // The offset goes only into the shortcut: spaceship equipment 3 is passed on as 900003,
        // while operator equipment 5 stays 5. The table lookup and the picture use the plain
        // index.
        equipcells(drops.spaceshipequips, db->m_hashSpaceshipArtifacts, 900000);
        for (const auto& [parts, tier] : drops.parts) {
            eng::GameObject* cell = NewCell(container, count);
            if (cell == nullptr) continue;
            // Parts are not drawn on the plain icon in child 0. It is hidden, and child 2 with its
            // csPartsicon is shown instead.
            Show(inventory::Child(cell, 0), false);
            eng::GameObject* icon = inventory::Child(cell, 2);
            Show(icon, true);
            if (csItemshortcut* s = Shortcut(cell)) s->InitPartsshortcut(parts, tier);
            if (csPartsicon* p = icon ? icon->GetComponent<csPartsicon>() : nullptr) p->InitIcon(parts, tier);
            colour(cell);
        }
        // A grade without cells gets no name, and the last cell of a rarer grade then stays the
        // candidate for the title.
        if (lastOfGrade) {
            eng::GameObject* name = inventory::Child(lastOfGrade, 1);
            if (eng::Text* label = name ? name->GetComponent<eng::Text>() : nullptr)
                label->SetText(GradeName(grade));
            last = lastOfGrade;
        }
    }
    if (last) TitleCell(last, count, title, true);
}

// Draws items, parts and spaceship equipment of the first row in that order. After the mission is
// cleared, the icons drop to half brightness and their received mark is shown.
void csDropitemsPopup::LayoutFirstclear(const csRow& first, bool cleared) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return;
    eng::GameObject* container = m_tfItemsparent1.get();
    const float d = cleared ? 0.5f : 1.f;
    const eng::Color dim{d, d, d, 1.f};
    int count = 0;
    eng::GameObject* last = nullptr;
    const auto values = List(first, "DATA13");
    const auto items = List(first, "FIRSTITEMINDEX");
    // An empty entry ends the list here, while Collect merely skips it: "7,9,,100" shows 7 and 9
    // but not 100.
    for (size_t i = 0; i < items.size() && !items[i].empty(); ++i) {
        eng::GameObject* cell = NewCell(container, count);
        if (cell == nullptr) continue;
        const int32_t item = Int(items[i]);
        eng::GameObject* icon = inventory::Child(cell, 0);
        if (eng::Image* img = ImageOf(icon)) {
            img->SetSprite(inventory::ItemSprite(item));
            img->SetColor(dim);
        }
        Show(inventory::Child(icon, 0), cleared);
        if (csItemshortcut* s = Shortcut(cell)) s->InitItemshortcut(item, nullptr);
        eng::GameObject* valueback = inventory::Child(cell, "Valueback");
        const std::string_view value = At(values, i);
        // Amounts may be fewer than items; an item without one hides the value plate instead of
        // showing an empty one.
        Show(valueback, !value.empty());
        if (eng::Text* label = value.empty() ? nullptr : LabelOf(valueback))
            label->SetText(std::string(value));
        last = cell;
    }
    const auto parts = List(first, "FIRSTPARTSINDEX");
    const auto tiers = List(first, "FIRSTPARTSRANK");
    for (size_t i = 0; i < parts.size() && !parts[i].empty(); ++i) {
        eng::GameObject* cell = NewCell(container, count);
        if (cell == nullptr) continue;
        const int32_t index = Int(parts[i]);
        const int32_t tier = Int(At(tiers, i));
        Show(inventory::Child(cell, 0), false);
        eng::GameObject* icon = inventory::Child(cell, 2);
        Show(icon, true);
        if (csItemshortcut* s = Shortcut(cell)) s->InitPartsshortcut(index, tier);
        if (csPartsicon* p = icon ? icon->GetComponent<csPartsicon>() : nullptr) p->InitIcon(index, tier);
        if (eng::Image* img = ImageOf(icon)) img->SetColor(dim);
        Show(inventory::Child(icon, "gettag"), cleared);
        last = cell;
    }
    const auto equips = List(first, "FIRSTSPARTIFACTINDEX");
    const auto codes = List(first, "FIRSTSPARTIFACTRANK");
    for (size_t i = 0; i < equips.size() && !equips[i].empty(); ++i) {
        const int32_t index = Int(equips[i]);
        const auto row = db->m_hashSpaceshipArtifacts.find(index);
        // A missing row skips this entry but not the rest. With "4,3" and no row for 4, item 3 is
        // still drawn and keeps the grade code at its own position.
        if (row == db->m_hashSpaceshipArtifacts.end() || !row->second) continue;
        eng::GameObject* cell = NewCell(container, count);
        if (cell == nullptr) continue;
        const int32_t number = missionrows::GradeNumber(At(codes, i));
        eng::GameObject* icon = inventory::Child(cell, 0);
        if (eng::Image* img = ImageOf(icon)) {
            img->SetSprite(EquipSprite(*row->second, number));
            img->SetColor(dim);
        }
        Show(inventory::Child(icon, 0), cleared);
        if (csItemshortcut* s = Shortcut(cell)) s->InitPartsshortcut(index + 900000, number);
        last = cell;
    }
    if (last) TitleCell(last, count, "FIRST CLEAR", false);
}

void csDropitemsPopup::OnClickedExit() { eng::Destroy(gameObject()); }

void csDropitemsPopup::FixedUpdate() {
    // The back key is taken through a stamp shared with other screens, so a press another screen
    // has just used does not close this popup too.
    if (csUIView::TakeBackKey()) OnClickedExit();
}
