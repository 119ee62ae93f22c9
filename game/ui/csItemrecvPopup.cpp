/*
 * Builds the popup that lists received items, parts and equipment, and registers the templates it
 * is made from. The static Show functions go through Create, which instantiates the popup, and
 * InitItemrecvPopup, which fills the row in the order items, parts, operator equipment, spaceship
 * equipment. A row left empty destroys the popup; otherwise CoShowItems starts the cells'
 * animations one after another. The filling code reaches the count box and its label by child
 * position, so it depends on the layout registered at the end.
 */
#include "game/ui/csItemrecvPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Animation.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/data/csBundleManager.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"
#include "game/ui/csUIView.h"

namespace {

// The lobby root's "Canvas", whichever root is active.
eng::GameObject* LobbyCanvas() {
    // Any link may be missing; a null result makes Create leave the popup without a parent instead
    // of failing.
    const csNavigator* nav = csNavigator::CURRENT;
    eng::GameObject* lobby = nav ? nav->LobbyRoot() : nullptr;
    return lobby ? lobby->FindChild("Canvas") : nullptr;
}

// Puts one instance of the template under the row and overrides its transform and size, so the
// caller decides the cell's dimensions. Gives null when the template is unset or instantiation
// fails, and callers then skip that record.
eng::GameObject* MakeCell(const eng::Ref<eng::ObjectTemplate>& tmpl, eng::GameObject* row, float w, float h) {
    eng::GameObject* cell = tmpl ? eng::Instantiate(tmpl.get(), row) : nullptr;
    if (!cell) return nullptr;
    cell->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    cell->transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (auto* rt = cell->rectTransform()) rt->SetSizeDelta({w, h});
    return cell;
}

// A null sprite leaves the image as the template made it, so a failed icon lookup still shows a
// cell.
void SetCellSprite(eng::GameObject* cell, eng::Sprite* sprite) {
    if (!sprite) return;
    if (auto* img = cell->GetComponent<eng::Image>()) img->SetSprite(sprite);
}

// Serves both equipment tables, whose rows each have an optional ICON. The grade becomes three
// digits after the icon name: ICON "icon-ring" with grade S gives number 4 and ends in
// "icon-ring004".
template <class Table>
eng::Sprite* GradedEquipIcon(const Table& table, int32_t index, std::u16string_view grade) {
    const auto it = table.find(index);
    const int32_t number = csItemrecvPopup::GradeNumber(grade);
    // The end check has to come first, because the tests after it dereference the iterator.
    if (it == table.end() || !it->second || !it->second->ICON || number == 0) return nullptr;
    return eng::Resources::Load<eng::Sprite>(
        eng::Format("Images/UI/Gameitem/{0}{1:D3}", *it->second->ICON, number));
}

}  // namespace

// The match is exact and case-sensitive: "SS" gives 5, while "ss" or an empty grade gives 0, which
// GradedEquipIcon takes as no icon.
int32_t csItemrecvPopup::GradeNumber(std::u16string_view grade) {
    if (grade == u"C") return 1;
    if (grade == u"B") return 2;
    if (grade == u"A") return 3;
    if (grade == u"S") return 4;
    if (grade == u"SS") return 5;
    return 0;
}

// Needs both the item table and the bundle manager. Item icons load through csBundleManager,
// whereas equipment icons load through eng::Resources.
eng::Sprite* csItemrecvPopup::ItemIcon(int32_t itemindex) {
    const csJsondatas* store = csJsondatas::INSTANCE.get();
    const csBundleManager* bundles = csBundleManager::INSTANCE.get();
    if (store == nullptr || bundles == nullptr) return nullptr;
    const auto it = store->m_hashIteminfo.find(itemindex);
    return it != store->m_hashIteminfo.end() && it->second && it->second->ICON
               ? bundles->Resourceload("Images/UI/" + *it->second->ICON)
               : nullptr;
}

// Operator and spaceship equipment have separate tables, so an index is only meaningful with the
// matching function.
eng::Sprite* csItemrecvPopup::OperatorequipIcon(int32_t equipindex, std::u16string_view grade) {
    const csJsondatas* store = csJsondatas::INSTANCE.get();
    return store ? GradedEquipIcon(store->m_hashOperatorequips, equipindex, grade) : nullptr;
}

eng::Sprite* csItemrecvPopup::SpaceshipequipIcon(int32_t artifactindex, std::u16string_view grade) {
    const csJsondatas* store = csJsondatas::INSTANCE.get();
    return store ? GradedEquipIcon(store->m_hashSpaceshipArtifacts, artifactindex, grade) : nullptr;
}

void csItemrecvPopup::OnCreate() {
    // A newer popup replaces the older one here; the reference reads as empty once its popup is
    // destroyed.
    INSTANCE = gameObject();
    if (eng::Text* t = m_strContent.get()) {
        const csJsondatas* store = csJsondatas::INSTANCE.get();
        t->SetText(store ? store->m_Popupcodes.GetText("csAttendanceView1-1") : std::string());
    }
    csTouchpopup::OnCreate();
}

// Returns a popup with no cells yet, or null when the template, the instance or its component is
// missing.
csItemrecvPopup* csItemrecvPopup::Create(eng::GameObject* parent) {
    auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kTemplate);
    eng::GameObject* obj = tmpl ? eng::Instantiate(tmpl) : nullptr;
    auto* popup = obj ? obj->GetComponent<csItemrecvPopup>() : nullptr;
    if (!popup) {
        // An instance without the popup component is of no use to callers, so it is removed and
        // not left in the scene.
        if (obj) eng::Destroy(obj);
        return nullptr;
    }
    // Parenting comes before the resets, so that scale, position and anchor end up relative to the
    // new parent.
    if (parent) obj->SetParent(parent, false);
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    if (auto* rt = obj->rectTransform()) rt->SetAnchoredPosition({0.f, 0.f});
    return popup;
}

// When no cell was made, the returned object is already marked for destruction, so a caller that
// keeps it needs an eng::Ref.
eng::GameObject* csItemrecvPopup::ShowItemrecvPopup(const csItems* items) {
    csItemrecvPopup* p = Create(LobbyCanvas());
    if (!p) return nullptr;
    p->InitItemrecvPopup(items, nullptr, nullptr, nullptr);
    return p->gameObject();
}

eng::GameObject* csItemrecvPopup::ShowItemrecvPopup(std::string_view heading, const csItems* items) {
    csItemrecvPopup* p = Create(LobbyCanvas());
    if (!p) return nullptr;
    p->InitItemrecvPopup(items, nullptr, nullptr, nullptr);
    // InitItemrecvPopup does not touch the heading, so this text replaces the one set in OnCreate.
    if (eng::Text* t = p->m_strContent.get()) t->SetText(heading);
    return p->gameObject();
}

void csItemrecvPopup::ShowItemrecvPopup(const csItems* items, const csParts* parts,
                                        const csOperatorequips* opequips, const csSpaceshipequips* shipequips,
                                        eng::GameObject* notify) {
    if (csItemrecvPopup* p = Create(LobbyCanvas()))
        p->InitItemrecvPopup(items, parts, opequips, shipequips, notify);
}

// The two equipment lists arrive swapped compared with the lobby form and are passed on in
// InitItemrecvPopup's order. A null parent leaves the popup unparented; the lobby canvas is not
// used as a fallback.
eng::GameObject* csItemrecvPopup::ShowItemrecvPopup(const csItems* items, const csParts* parts,
                                                    const csSpaceshipequips* shipequips,
                                                    const csOperatorequips* opequips,
                                                    eng::Transform* parent) {
    csItemrecvPopup* p = Create(parent ? parent->gameObject() : nullptr);
    if (!p) return nullptr;
    p->InitItemrecvPopup(items, parts, opequips, shipequips);
    return p->gameObject();
}

// A null list is skipped like an empty one. Cells are added to whatever the row already holds, so
// a second call on the same popup would append to the first.
void csItemrecvPopup::InitItemrecvPopup(const csItems* items, const csParts* parts,
                                        const csOperatorequips* opequips, const csSpaceshipequips* shipequips,
                                        eng::GameObject* notify) {
    m_objNotify = notify;
    eng::GameObject* row = m_objItemlist.get();
    if (row && items) {
        for (const ZGS_MYITEM& item : *items) {
            // Integer division picks out the numbers 1100000 to 1199999: 1199999 / 100000 is 11,
            // 1200000 / 100000 is 12. Those items, and counts below 1, get no cell.
            if (item.m_iCount < 1 || item.m_iItemindex / 100000 == 11) continue;
            eng::GameObject* cell = MakeCell(m_pfItem, row, 300.f, 300.f);
            if (!cell) continue;
            SetCellSprite(cell, ItemIcon(item.m_iItemindex));
            // A single item keeps the count box hidden, as the template left it; a count of 1500
            // turns it on and reads "1,500".
            if (item.m_iCount >= 2) {
                if (eng::GameObject* first = cell->GetChild(0)) {
                    first->SetActive(true);
                    if (eng::GameObject* label = first->GetChild(0)) {
                        if (auto* t = label->GetComponent<eng::Text>())
                            t->SetText(eng::Format("{0:#,###}", item.m_iCount));
                    }
                }
            }
        }
    }
    if (row && parts) {
        for (const ZGS_MYPART& part : *parts) {
            eng::GameObject* cell = MakeCell(m_pfParts, row, 350.f, 404.f);
            if (!cell) continue;
            // A parts cell is filled by its own component from the record, so no sprite is set
            // here.
            if (auto* icon = cell->GetComponent<csPartsicon>()) icon->InitIcon(gameObject(), part);
        }
    }
    // Equipment: an unknown grade letter leaves the cell without a sprite.
    if (row && opequips) {
        // There is no filter as for items: a record whose index is not in the table still takes a
        // cell.
        for (const ZGS_MYOPERATOREQUIP& e : *opequips)
            if (eng::GameObject* cell = MakeCell(m_pfItem, row, 300.f, 300.f))
                SetCellSprite(cell, OperatorequipIcon(e.m_iEquipindex, e.m_strRank));
    }
    if (row && shipequips) {
        for (const ZGS_MYSPACESHIPEQUIP& e : *shipequips)
            if (eng::GameObject* cell = MakeCell(m_pfItem, row, 300.f, 300.f))
                SetCellSprite(cell, SpaceshipequipIcon(e.m_iArtifactindex, e.m_strRank));
    }
    // The row is also empty when every record was filtered out or no cell could be made. This path
    // does not send "OnItemrecvpopupClosed", which comes from OnClickedExit alone.
    if (!row || row->childCount() == 0) {
        eng::Destroy(gameObject());
        return;
    }
    // Four item cells of 300 equal the list's width of 1200; from the fifth cell on, the row takes
    // its preferred width.
    if (row->childCount() > 4) {
        if (auto* fitter = row->GetComponent<eng::ContentSizeFitter>())
            fitter->horizontalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
    }
    // Started last, because the coroutine runs up to its first wait at once and needs the cells in
    // place.
    StartCoroutine(CoShowItems(), "CoShowItems");
}

// Starts cell 0 in the frame of the call, cell 1 in the next and so on. A cell without an
// Animation is passed over without using up a frame.
eng::Task csItemrecvPopup::CoShowItems() {
    for (int i = 0;; ++i) {
        // Fetched again after each wait, since the popup may have been closed in between.
        eng::GameObject* row = m_objItemlist.get();
        if (!row || i >= row->childCount()) co_return;
        if (auto* ani = row->GetChild(i)->GetComponent<eng::Animation>()) {
            ani->Play("Ani_Item_Get");
            co_await eng::NextFrame();
        }
    }
}

// During the first second it returns before asking for the back key, so the popup cannot be
// dismissed as soon as it appears.
void csItemrecvPopup::FixedUpdate() {
    m_fShowtime += eng::Time::deltaTime;
    if (m_fShowtime <= 1.0f) return;
    if (csUIView::TakeBackKey()) {
        OnClickedExit();
    }
}

void csItemrecvPopup::OnClickedExit() {
    // The message goes out while the popup still exists; a notify object that is unset or already
    // destroyed is skipped.
    if (eng::GameObject* n = m_objNotify.get()) eng::SendMessage(n, "OnItemrecvpopupClosed");
    eng::Destroy(gameObject());
}

// ---- templates ----

void csUITemplates::RegisterItemrecvpopup() {
    Register(csItemrecvPopup::kItemCell, [](eng::GameObject* parent) {
        csTreeBuilder root = csTreeBuilder::Root(parent, "Itemcell", {300.f, 300.f});
        root.Add<eng::Image>();
        auto* ani = root.Add<eng::Animation>();
        // Automatic play is off so that CoShowItems decides when each cell starts; the clip must
        // keep the name played there.
        ani->playAutomatically = false;
        ani->AddClip({"Ani_Item_Get", 0.3f, false, {}});
        // Count must stay the cell's first child, and Text the first child of Count, as
        // InitItemrecvPopup finds both by index.
        csTreeBuilder count = root.Node("Count", {300.f, 60.f});
        count.Node("Text", {300.f, 60.f}).Add<eng::Text>();
        count->SetActive(false);
        return root.obj();
    });
    Register(csItemrecvPopup::kPartsCell, [](eng::GameObject* parent) {
        eng::GameObject* root = csPartsicon::Build(parent);
        // Gives the parts icon the same clip as an item cell, so the cascade can treat both kinds
        // alike.
        auto* ani = root->AddComponent<eng::Animation>();
        ani->playAutomatically = false;
        ani->AddClip({"Ani_Item_Get", 0.3f, false, {}});
        return root;
    });
    Register(csItemrecvPopup::kTemplate, [](eng::GameObject* parent) {
        csTreeBuilder root = csTreeBuilder::Root(parent, "Itemrecvpopup", {1280.f, 720.f});
        root.As(eng::LookRole::Popup);
        root.Add<eng::Image>()->SetColor({0.f, 0.f, 0.f, 0.6f});
        auto* heading = root.Node("Content", {900.f, 60.f}).Add<eng::Text>();
        // The height of 404 is that of a parts cell, the taller of the two kinds.
        csTreeBuilder list = root.Node("Itemlist", {1200.f, 404.f});
        list.Add<eng::HorizontalLayoutGroup>();
        list.Add<eng::ContentSizeFitter>();
        csTreeBuilder exitObj = root.Node("Exit", {200.f, 70.f});
        exitObj.Add<eng::Image>();
        auto* exit = exitObj.Add<eng::Button>();

        // The popup comes last, once its tree exists; its button binds to it then.
        auto* popup = root.Target<csItemrecvPopup>();
        // InitItemrecvPopup relies on these references: without the list it destroys the popup,
        // and without a cell template the records of that kind get no cell.
        popup->m_objItemlist = list;
        popup->m_strContent = heading;
        popup->m_pfItem = eng::Resources::Load<eng::ObjectTemplate>(csItemrecvPopup::kItemCell);
        popup->m_pfParts = eng::Resources::Load<eng::ObjectTemplate>(csItemrecvPopup::kPartsCell);
        root.On(exit->onClick, &csItemrecvPopup::OnClickedExit);
        return root.obj();
    });
}
