/*
 * Fills the pages of the item popup with names, descriptions, pictures and places to find a thing,
 * looked up in the loaded tables by number. The item page splits by family: equipment takes its
 * texts from UI rows and its icon from the equipment table, while other numbers go through the
 * item row. The parts page also searches the mission tables for the wanted shape and grade and
 * makes a location entry for each mission that has them. Missing objects, tables and rows are
 * passed over piece by piece.
 */
#include "game/screens/inventory/csInfoitemView.h"

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/csBundleManager.h"
#include "game/data/csJsondatas.h"
#include "game/screens/inventory/csItempopup.h"
#include "game/state/csUserManager.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csLocation.h"
#include "game/ui/csPartsicon.h"

namespace {

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, as an empty one matches everywhere and
// the loop would not end.
std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// The result points into the table's own rows, so it is good only while those rows stay in place.
// Null means no table or no such index.
const jsPartsUIinfo* UiRow(const std::optional<std::vector<jsPartsUIinfo>>& rows, int32_t index) {
    if (!rows) return nullptr;
    for (const jsPartsUIinfo& r : *rows)
        if (r.INDEX == index) return &r;
    return nullptr;
}

// A text missing from the table becomes an empty string, so callers can join texts without
// checking.
std::string Text(const jsText& s) { return s ? *s : std::string(); }

void DestroyChildren(eng::GameObject* parent) {
    if (parent == nullptr) return;
    for (int i = parent->childCount() - 1; i >= 0; --i) eng::Destroy(parent->GetChild(i));
}

// Empty pieces are kept, because callers pair two lists by position: "3,,5" gives three pieces
// with an empty middle one, and an empty string gives one empty piece.
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t comma = s.find(',', start);
        out.push_back(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// A missing row and a missing column both read as an empty string.
std::string Cell(const csRow& row, const char* column) {
    if (!row) return {};
    const auto it = row->find(column);
    return it != row->end() ? it->second : std::string();
}

}  // namespace

void csInfoitemView::InitInfoitem(int32_t itemindex, int32_t count) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    eng::Image* img = m_objItemicon ? m_objItemicon->GetComponent<eng::Image>() : nullptr;
    const int32_t family = inventory::Family(itemindex);
    std::string title, text;
    bool found = true;
    if (family == inventory::kOperatorequipFamily || family == inventory::kSpaceshipequipFamily) {
        const bool op = family == inventory::kOperatorequipFamily;
        // Operator equipment is keyed by the item number itself, spaceship equipment by what is
        // left after the family base: base + 2 is kind 2.
        const int32_t kind = op ? itemindex : itemindex - inventory::kSpaceshipequipFamily;
        const jsPartsUIinfo* ui = nullptr;
        if (db != nullptr)
            ui = op ? (db->m_Operatorequips ? UiRow(db->m_Operatorequips->UIINFO, kind) : nullptr)
                    : (db->m_Spaceshipequips ? UiRow(db->m_Spaceshipequips->UIINFO, kind) : nullptr);
        // The UI row decides whether the equipment is known. Without it neither the picture nor
        // the texts are written.
        found = ui != nullptr;
        if (found) {
            std::string icon;
            if (op) {
                const auto it = db->m_hashOperatorequips.find(kind);
                if (it != db->m_hashOperatorequips.end() && it->second) icon = Text(it->second->ICON);
            } else {
                const auto it = db->m_hashSpaceshipArtifacts.find(kind);
                if (it != db->m_hashSpaceshipArtifacts.end() && it->second) icon = Text(it->second->ICON);
            }
            // For equipment the count argument is not an amount: it is handed on as the grade
            // number that picks the sprite.
            if (img != nullptr && !icon.empty()) img->SetSprite(inventory::EquipSprite(icon, count));
            title = Text(ui->NAME_ENG);
            text = Text(ui->INFO_ENG);
        }
    } else {
        const jsIteminfo* row = inventory::ItemRow(itemindex);
        // The picture is set even if the item has no row; title and text are then written as empty
        // strings.
        if (img != nullptr) img->SetSprite(inventory::ItemSprite(itemindex));
        if (row != nullptr) {
            title = Text(row->NAME);
            text = Text(row->INFO);
        }
    }
    if (found) {
        if (eng::Text* t = m_strTitle.get()) t->SetText(title);
        // The tables mark line breaks as <BR>, which the text component would not take as a new
        // line.
        if (eng::Text* t = m_strContent.get()) t->SetText(ReplaceAll(text, "<BR>", "\n"));
    }
}

void csInfoitemNew::Start() {
    // The popup reference is read once here, so it has to be set before the page starts.
    if (eng::GameObject* b = m_btnGachya.get())
        if (auto* link = b->GetComponent<csLocation>())
            link->InitLocationitem(0, csLocation::kGachya, m_lpParent.get());
}

void csInfoitemNew::InitInfoitem(int32_t itemindex, int32_t count) {
    // The base fills picture and texts first; this override only adds the parts around them.
    csInfoitemView::InitInfoitem(itemindex, count);
    // Set on each call in both directions, because the page can be filled again for an item of
    // another family.
    if (eng::GameObject* b = m_btnGachya.get())
        b->SetActive(inventory::Family(itemindex) == inventory::kOperatorFamily);
    DestroyChildren(m_tfMissionparent.get());
    if (eng::ScrollRect* s = m_srScroll.get()) s->SetNormalizedPosition({0.f, 1.f});
}

// Types outside 0 to 3 have no picture of their own.
const char* csLocationitem::IconPath(int32_t type) {
    switch (type) {
        case 0:
            return "Images/UI/Mission/titleicon-worldmap";
        case 1:
            return "Images/UI/Worldmap/titleicon-expedition";
        case 2:
            return "Images/UI/Worldmap/titleicon-sim";
        case 3:
            return "Images/UI/Lobby/titleicon-homeland";
        default:
            return "";
    }
}

void csLocationitem::InitLocationitem(int32_t target, int32_t type, const std::string& title, bool reachable,
                                      csItempopup* popup) {
    m_iTarget = target;
    m_iType = type;
    m_lpParent = popup;
    // The link gets the same target, type and popup as the entry, so a press on it acts for this
    // entry.
    if (csLocation* link = m_Location.get()) link->InitLocationitem(target, type, popup);
    if (eng::GameObject* icon = m_objIcon.get())
        if (auto* img = icon->GetComponent<eng::Image>())
            if (const csBundleManager* b = csBundleManager::INSTANCE.get())
                img->SetSprite(b->Resourceload(IconPath(type)));
    // Both looks get the title, since the reachable flag below decides which of the two is
    // visible.
    if (eng::Text* t = m_strName.get()) t->SetText(title);
    if (eng::Text* t = m_strDisablename.get()) t->SetText(title);
    if (eng::GameObject* o = m_objEnable.get()) o->SetActive(reachable);
    if (eng::GameObject* o = m_objDisable.get()) o->SetActive(!reachable);
}

// Describes parts by two numbers: the index finds the shape's texts and the rank finds the grade's
// texts. Either may be missing, and its name or description is then left blank.
void csInfoparts::InitInfoparts(int32_t partsindex, int32_t rank) {
    if (eng::GameObject* parts = m_objParts.get()) {
        parts->SetActive(true);
        if (auto* icon = parts->GetComponent<csPartsicon>()) icon->InitIcon(partsindex, rank);
    }
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const jsPartsUIinfo* shape = nullptr;
    const jsPartsUIinfo* grade = nullptr;
    if (db != nullptr) {
        if (const auto it = db->m_hashPartsdescripts1.find(partsindex); it != db->m_hashPartsdescripts1.end())
            shape = it->second.get();
        if (const auto it = db->m_hashPartsdescripts2.find(rank); it != db->m_hashPartsdescripts2.end())
            grade = it->second.get();
    }
    const std::string shapeName = shape != nullptr ? Text(shape->NAME_ENG) : std::string();
    const std::string gradeName = grade != nullptr ? Text(grade->NAME_ENG) : std::string();
    // A shape named Wing with a grade named Rare reads "Wing (Rare)".
    if (eng::Text* t = m_strTitle.get()) t->SetText(shapeName + " (" + gradeName + ")");
    if (eng::Text* t = m_strContent.get())
        t->SetText("\n" + (shape != nullptr ? Text(shape->INFO_ENG) : std::string()) + "\n" +
                   (grade != nullptr ? Text(grade->INFO_ENG) : std::string()));

    eng::GameObject* parent = m_tfMissionparent.get();
    DestroyChildren(parent);
    const eng::ObjectTemplate* tmpl = m_pfLocationitem.get();
    const csUserManager* um = csUserManager::INSTANCE.get();
    // Without user data the progress counts as 0, which leaves only missions numbered up to 1
    // reachable.
    const int32_t reached = um != nullptr ? um->NORMALLASTMISSION() : 0;
    const std::string wantIndex = std::to_string(partsindex);
    const std::string wantRank = std::to_string(rank);
    int32_t k = 0;
    if (db != nullptr && parent != nullptr && tmpl != nullptr) {
        for (const auto& [key, rows] : db->m_hashMissionCsvs) {
            if (rows.empty()) continue;
            // The mission's number and name are taken from its first row; the drops may be in any
            // of its rows.
            const int32_t number = inventory::ParseCount(Cell(rows.front(), "INDEX"));
            // "MISSION 12" becomes "미션 <size=35>12": the tag applies to the number behind it.
            const std::string label = ReplaceAll(Cell(rows.front(), "NAME"), "MISSION ", "미션 <size=35>");
            bool hit = false;
            for (const csRow& row : rows) {
                // Indexes and ranks are paired by position. With indexes "3,5" and ranks "1,2",
                // parts 5 of rank 2 is a hit, while parts 5 of rank 1 is not. The comparison is on
                // text, so a blank after a comma would spoil a match.
                const std::vector<std::string> indexes = Split(Cell(row, "PARTSINDEX"));
                const std::vector<std::string> ranks = Split(Cell(row, "PARTSRANK"));
                // A rank list shorter than its index list has no rank for the missing places.
                for (size_t i = 0; i < indexes.size() && i < ranks.size(); ++i)
                    if (indexes[i] == wantIndex && ranks[i] == wantRank) {
                        hit = true;
                        break;
                    }
                // One hit is enough: a mission gets a single entry however many of its rows drop
                // the parts.
                if (hit) break;
            }
            if (!hit) continue;
            eng::GameObject* entry = eng::Instantiate(tmpl, parent);
            if (entry == nullptr) continue;
            entry->transform()->SetLocalPosition({0.f, 0.f, 0.f});
            entry->transform()->SetLocalScale({1.f, 1.f, 1.f});
            if (auto* loc = entry->GetComponent<csLocationitem>())
                loc->InitLocationitem(number, 0, label, reached + 1 >= number, m_lpParent.get());
            ++k;
        }
    }
    if (eng::GameObject* block = m_objMissionlist.get()) {
        block->SetActive(k > 0);
        if (k > 0) {
            // Fills the last line up to six entries: 8 missions get 4 blanks and 12 get none.
            // Blanks are not set up and keep the template's look. The template and parent cannot
            // be null here, since entries were already made from them.
            for (int32_t blank = k % 6 == 0 ? 0 : 6 - k % 6; blank > 0; --blank) {
                eng::GameObject* entry = eng::Instantiate(tmpl, parent);
                if (entry == nullptr) break;
                entry->transform()->SetLocalPosition({0.f, 0.f, 0.f});
                entry->transform()->SetLocalScale({1.f, 1.f, 1.f});
            }
            if (auto* rt = block->rectTransform())
                rt->SetSizeDelta({kBlockWidth, 95.f + (k / 6) * 90.f + 10.f});
        }
    }
    // This page lists missions only, so the other three blocks are put away.
    for (const auto* o : {&m_objExpeditionlist, &m_objMoilist, &m_objMosunglist})
        if (eng::GameObject* obj = o->get()) obj->SetActive(false);
    // Back to the top, as the page may have been scrolled for the parts shown before.
    if (eng::ScrollRect* s = m_srScroll.get()) s->SetNormalizedPosition({0.f, 1.f});
}
