/*
 * Builds the item popup, the dismantle question, the location row and the inventory window as
 * object trees in code, and registers a builder for each under its template path. A builder roots
 * a tree under the given parent, puts the controlling component on it, then creates named children
 * while storing them in that component's fields and binding buttons to its methods.
 * RegisterInventoryTemplates is the way in from outside. Popups and rows the window needs later
 * are held as templates loaded by path, not built inside its tree.
 */
#include "game/screens/inventory/csInventoryTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Look.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/screens/inventory/csEquipdropQuestionpopup.h"
#include "game/screens/inventory/csInfoitemView.h"
#include "game/screens/inventory/csInventory.h"
#include "game/screens/inventory/csItempopup.h"
#include "game/screens/inventory/csPackageselectView.h"
#include "game/screens/inventory/csRefunditemView.h"
#include "game/screens/inventory/csUseitemView.h"
#include "game/ui/csIconTemplates.h"
#include "game/ui/csInventoryitems.h"
#include "game/ui/csItem.h"
#include "game/ui/csLocation.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csTemplateParts.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using eng::GameObject;
using templateparts::Hidden;

// The row has two alternative looks, each with its own name label. Only the Enable node carries a
// csLocation and a button, so the Disable look has nothing to click.
GameObject* BuildLocationitem(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Locationitem");
    auto* loc = b.Target<csLocationitem>();
    loc->m_objIcon = b.Image("Icon")->gameObject();
    csTreeBuilder on = b.Node("Enable");
    loc->m_objEnable = on;
    loc->m_Location = on.Target<csLocation>();
    on.AsButton(&csLocation::OnClickedLocation);
    loc->m_strName = on.Label("Name");
    csTreeBuilder off = b.Node("Disable");
    loc->m_objDisable = off;
    loc->m_strDisablename = off.Label("Name");
    return b;
}

// Shared by csInfoitemNew and csInfoparts. The fields are matched by name at compile time, so a
// page type passed here must declare all the list, parent, row template and scroll fields used
// below.
template <class Page>
void WireLists(csTreeBuilder& page, Page* view) {
    // Stores both the outer node and its Content child: the outer one stands for the whole block,
    // while Content is the parent kept for its rows. No rows are made here.
    const auto block = [&](const char* name, eng::Ref<GameObject>& obj, eng::Ref<GameObject>& content) {
        csTreeBuilder n = page.Node(name);
        obj = n;
        content = n.Node("Content");
    };
    block("Missionlist", view->m_objMissionlist, view->m_tfMissionparent);
    block("Expeditionlist", view->m_objExpeditionlist, view->m_tfExpeditionparent);
    block("Moilist", view->m_objMoilist, view->m_tfMoiparent);
    block("Mosunglist", view->m_objMosunglist, view->m_tfMosungparent);
    view->m_pfLocationitem = eng::Resources::Load<eng::ObjectTemplate>(kLocationitemTemplate);
    view->m_srScroll = page.Node("Scroll").Add<eng::ScrollRect>();
}

// Shared by the use and refund pages. View must derive from csItemcountView, because the slider,
// the input and the three buttons are bound to that base class's methods.
template <class View>
void WireCount(csTreeBuilder& page, View* view) {
    view->m_objItemicon = page.Image("Icon")->gameObject();
    view->m_strTitle = page.Label("Title");
    view->m_strCurcount = page.Label("Curcount");
    view->m_strMincount = page.Label("Mincount");
    view->m_strMaxcount = page.Label("Maxcount");
    eng::Slider* slider = page.Slider("Slider", &csItemcountView::OnSliderChanged);
    view->m_sldItemcount = slider;
    eng::InputField* input = page.Input("Input");
    view->m_ifInput = input;
    // The typed text is looked up by the child name "Text" and the result is used directly, so the
    // object made by Input must contain a child of that name with a Text component.
    view->m_strInputtext = input->gameObject()->FindChild("Text")->GetComponent<eng::Text>();
    // The cast gives Bind an object pointer of the same class as the method pointer, whichever
    // derived view is being wired.
    csTreeBuilder::Bind(input->onEndEdit, static_cast<csItemcountView*>(view), &csItemcountView::OnInputend);
    page.Button("Plus", &csItemcountView::OnClickedPlus);
    page.Button("Minus", &csItemcountView::OnClickedMinus);
    page.Button("Keyboard", &csItemcountView::OnClickedKeyboard);
}

// Builds two tabs and five pages up front. Each page has its own component and goes through Hidden
// before the popup keeps a reference to it, so a new page needs both a field in csItempopup and
// the same treatment.
GameObject* BuildItempopup(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Itempopup");
    auto* popup = b.Target<csItempopup>();
    csTreeBuilder tabs = b.Node("Tabs");
    popup->m_btnInfoitem = tabs.Node("Infotab");
    // The field holds a plain object, so At wraps it in a builder again before the image and the
    // button are added.
    tabs.At(popup->m_btnInfoitem.get()).Add<eng::Image>();
    tabs.At(popup->m_btnInfoitem.get()).AsButton(&csItempopup::OnClickedInfoitem);
    popup->m_btnUseitem = tabs.Node("Usetab");
    tabs.At(popup->m_btnUseitem.get()).Add<eng::Image>();
    tabs.At(popup->m_btnUseitem.get()).AsButton(&csItempopup::OnClickedUseitem);
    b.Exit("Exit", &csItempopup::OnClickedExit);

    // The page shown reads as one box on a line of its own below the tabs: laid out beside them,
    // it would be measured on their line and placed under it, outside the popup.
    csTreeBuilder pages = b.Node("Pages");
    pages.As(eng::LookRole::Panel);
    {
        csTreeBuilder page = pages.Node("Infoitem");
        auto* info = page.Target<csInfoitemNew>();
        info->m_objItemicon = page.Image("Icon")->gameObject();
        info->m_strTitle = page.Label("Title");
        info->m_strContent = page.Label("Content");
        csTreeBuilder gachya = page.Node("Gachya");
        // The button node gets a csLocation of its own, separate from the page's csInfoitemNew,
        // and that component receives the click.
        gachya.Target<csLocation>();
        gachya.AsButton(&csLocation::OnClickedLocation);
        info->m_btnGachya = Hidden(gachya);
        // Only the two information pages are given this link back to the popup here; the use,
        // select and refund pages are not.
        info->m_lpParent = popup;
        WireLists(page, info);
        popup->m_objInfoitem = Hidden(page);
    }
    {
        csTreeBuilder page = pages.Node("Infoparts");
        auto* info = page.Target<csInfoparts>();
        info->m_strTitle = page.Label("Title");
        info->m_strContent = page.Label("Content");
        GameObject* parts = nullptr;
        if (const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kPartsicon))
            parts = eng::Instantiate(tmpl, page);
        // Without a loaded parts icon template, or if instantiating it gives null, a bare object
        // with a csPartsicon takes its place, so m_objParts is set either way.
        if (parts == nullptr) {
            parts = eng::GameObject::CreateUI("Parts", page);
            parts->AddComponent<csPartsicon>();
        }
        // Both paths end with the same object name, whatever the instantiated template was called.
        parts->SetName("Parts");
        info->m_objParts = parts;
        info->m_lpParent = popup;
        WireLists(page, info);
        popup->m_objInfoparts = Hidden(page);
    }
    {
        csTreeBuilder page = pages.Node("Useitem");
        auto* use = page.Target<csUseitemView>();
        WireCount(page, use);
        page.Button("Use", &csUseitemView::OnClickedUse);
        popup->m_objUseitem = Hidden(page);
    }
    {
        csTreeBuilder page = pages.Node("Selectitem");
        auto* pick = page.Target<csPackageselectView>();
        pick->m_objItemicon = page.Image("Icon")->gameObject();
        pick->m_strTitle = page.Label("Title");
        // The slot number is bound into the click, so one handler serves all slots; Slot2 calls
        // OnClickedSelectitem(2). kSlots must not exceed the size of m_objSelectitems.
        for (int32_t k = 0; k < csPackageselectView::kSlots; ++k) {
            csTreeBuilder slot = page.Node("Slot" + std::to_string(k));
            slot.Add<eng::Image>();
            slot.AsButton(&csPackageselectView::OnClickedSelectitem, k);
            // Only the slot object is stored. Its Name, Select and gettag children can be reached
            // only through the tree, so treat these names as fixed unless all lookups are changed
            // too.
            slot.Node("Name").Label("Text");
            slot.Count(false);
            Hidden(slot.Node("Select"));
            Hidden(slot.Node("gettag"));
            pick->m_objSelectitems[static_cast<size_t>(k)] = slot;
        }
        page.Button("Confirm", &csPackageselectView::OnClickedExcuteSelect);
        popup->m_objSelectitem = Hidden(page);
    }
    {
        csTreeBuilder page = pages.Node("Refunditem");
        auto* refund = page.Target<csRefunditemView>();
        WireCount(page, refund);
        refund->m_strRetgold = page.Label("Retgold");
        page.Button("Use", &csRefunditemView::OnClickedUse);
        popup->m_objRefunditem = Hidden(page);
    }
    return b;
}

GameObject* BuildEquipdropQuestion(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "EquipdropQuestionpopup");
    auto* popup = b.Target<csEquipdropQuestionpopup>();
    // The label is not kept in a field; its text is set once, here.
    b.Label("Question")
        ->SetText(
            "Dismantle the pieces shown? They are gone for good; the gold and items they give come to you.");
    // Left empty by this builder; the popup keeps it as the parent for the pieces to show.
    popup->m_tfItemlist = b.Node("Itemlist");
    b.Button("OK", &csEquipdropQuestionpopup::OnClickedOK);
    b.Button("Cancel", &csEquipdropQuestionpopup::OnClickedCancel);
    return b;
}

// What each category tab lists.
constexpr const char* kTabtitles[] = {"All",      "Operator items",     "Other items",
                                      "Packages", "Operator equipment", "Spaceship equipment"};

GameObject* BuildInventory(GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Inventory");
    auto* inv = b.Target<csInventory>();
    csTreeBuilder menus = b.Node("Leftmenus");
    // The index ties together the button's name, title, array slot and the tab passed to
    // OnClickedLeftmenu. Tab 3, for example, is Leftmenu3, titled "Packages". Reordering
    // kTabtitles alone would mislabel the tabs.
    for (int32_t tab = 0; tab < 6; ++tab) {
        csTreeBuilder button = menus.Node("Leftmenu" + std::to_string(tab));
        button.AsButton(&csInventory::OnClickedLeftmenu, tab);
        button.Label("title")->SetText(kTabtitles[tab]);
        inv->m_btnLeftmenus[static_cast<size_t>(tab)] = button;
    }
    csTreeBuilder mark = menus.Node("Selected");
    mark.Label("title");
    inv->m_objSelected = mark;
    csTreeBuilder scroll = b.Node("Scroll");
    scroll.Add<eng::ScrollRect>();
    inv->m_tfItemlist = scroll.Node("Viewport").Node("Itemlist");
    inv->m_pfInventoryitems = eng::Resources::Load<eng::ObjectTemplate>(csInventoryitems::kItemTemplate);
    inv->m_pfOperatorequipitems =
        eng::Resources::Load<eng::ObjectTemplate>(csInventoryitems::kOperatorequipTemplate);
    inv->m_pfSpaceshipequipitems =
        eng::Resources::Load<eng::ObjectTemplate>(csInventoryitems::kSpaceshipequipTemplate);
    // This path and the question popup's are registered before the inventory's own in
    // RegisterInventoryTemplates.
    inv->m_pfItemview = eng::Resources::Load<eng::ObjectTemplate>(csItempopup::kTemplate);
    inv->m_pfQuestionpopup = eng::Resources::Load<eng::ObjectTemplate>(csEquipdropQuestionpopup::kTemplate);

    csTreeBuilder sorts = b.Node("Sorts");
    using Handler = void (csInventory::*)();
    // The order must follow the sort numbers used by csInventory: entry 2 is OnClickedLevelsort,
    // which calls OnClickedSort(2). The same index picks the button in m_btnSorts.
    constexpr Handler kSorts[] = {&csInventory::OnClickedNumbersort,    &csInventory::OnClickedAmountsort,
                                  &csInventory::OnClickedLevelsort,     &csInventory::OnClickedRanksort,
                                  &csInventory::OnClickedElementalsort, &csInventory::OnClickedArtifactsort};
    for (size_t kind = 0; kind < 6; ++kind) {
        csTreeBuilder button = sorts.Node("Sort" + std::to_string(kind));
        button.AsButton(kSorts[kind]);
        Hidden(button.Node("Selected"));
        // The icon arrays have four entries, so kinds 4 and 5 must stay out of them. Those two
        // sorts, elemental and artifact, use the strips built below instead.
        if (kind < 4) {
            inv->m_imgSelectedSorticons[kind] = button.Image("Selectedicon")->gameObject();
            inv->m_imgDisableSorticons[kind] = button.Image("Disableicon")->gameObject();
        }
        inv->m_btnSorts[kind] = button;
    }
    // Children are numbered from 1 and carry the strip's name: strip("SelectedArtifact", 3) makes
    // SelectedArtifact1 to SelectedArtifact3. m_arrArtifactorder starts out as 0, 1, 2, so its
    // values are not these suffixes.
    const auto strip = [&](const char* name, int count) -> GameObject* {
        csTreeBuilder s = sorts.Node(name);
        for (int i = 1; i <= count; ++i) s.Node(std::string(name) + std::to_string(i));
        return s;
    };
    inv->m_tfSelectedElementalParent = strip("SelectedElemental", 6);
    inv->m_tfDisableElementalParent = strip("DisableElemental", 6);
    inv->m_tfSelectedArtifactParent = strip("SelectedArtifact", 3);
    inv->m_tfDisableArtifactParent = strip("DisableArtifact", 3);

    // Unlike Cancel, Droplist and Dropstart, this button does not go through Hidden, so of these
    // four it is the one left as built.
    inv->m_btnDropitem = b.Node("Dropitem");
    b.At(inv->m_btnDropitem.get()).AsButton(&csInventory::OnClickedDropitem);
    inv->m_btnCancel = Hidden(b.Node("Cancel"));
    b.At(inv->m_btnCancel.get()).AsButton(&csInventory::OnClickedCancel);
    inv->m_objDropalim = Hidden(b.Node("Dropalim"));
    inv->m_objAlim200 = Hidden(b.Node("Alim200"));
    csTreeBuilder droplist = b.Node("Droplist");
    droplist.AsButton(&csInventory::OnClickedDroplist);
    droplist.Node("Icon");
    droplist.Label("Label");
    inv->m_btnDroplist = Hidden(droplist);
    inv->m_btnDropstart = Hidden(b.Node("Dropstart"));
    b.At(inv->m_btnDropstart.get()).AsButton(&csInventory::OnClickedDropstart);
    csTreeBuilder autosel = b.Node("Autoselect");
    // Rank0 to Rank4 fill m_tglRanks by index. The Toggle components are stored, not their
    // objects; the group is reached through m_objAutoselect, which also holds the Select button.
    for (size_t i = 0; i < 5; ++i)
        inv->m_tglRanks[i] = autosel.Node("Rank" + std::to_string(i)).Add<eng::Toggle>();
    autosel.Button("Select", &csInventory::OnClickedAutoselect);
    inv->m_objAutoselect = Hidden(autosel);
    b.Exit("Exit", &csInventory::OnClickedExit);
    return b;
}

}  // namespace

// Passes builder functions along with their paths. A template added to this file needs a builder
// above and a Register call here under the path that its users load.
void RegisterInventoryTemplates() {
    RegisterIconTemplates();
    csInventoryitems::RegisterTemplates();
    csUITemplates::Register(kLocationitemTemplate, BuildLocationitem);
    csUITemplates::Register(csItempopup::kTemplate, BuildItempopup);
    csUITemplates::Register(csEquipdropQuestionpopup::kTemplate, BuildEquipdropQuestion);
    csUITemplates::Register(csInventory::kTemplate, BuildInventory);
    csItempopup::RegisterBlockingProbe();
}
