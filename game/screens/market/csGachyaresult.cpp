/*
 * Shows what a pull brought and offers to pull again, and runs the door effect that belongs to it.
 * InitGachyaresult takes the reply pages and starts a reveal coroutine that shows them one after
 * another, three slots to a page. Reaching the end or pressing skip leads to ShowResultview, which
 * lists a ten pull's rewards in a grid and starts a second coroutine for operator popups, cell
 * animations and tutorials. Confirm closes the view and tells the source gate, and retry does the
 * same before pressing that gate's button again. Touches are shared through ESCAPETIME, so one
 * press is not taken twice in quick succession.
 */
#include "game/screens/market/csGachyaresult.h"

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Animation.h"
#include "engine/render/AudioSource.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/market/csGachyagate.h"
#include "game/screens/market/csGachyasource.h"
#include "game/screens/market/csMarketRows.h"
#include "game/screens/market/csPickupgate.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csItem.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csOperatorrecvPopup.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csResourcename.h"
#include "game/ui/csSoundManager.h"
#include "game/ui/csUIView.h"

namespace {

using eng::kBlack;
using eng::kRed;

// Turns a rank into the number that ends an equipment sprite's name: "S" gives 4 and so "004". A
// rank outside the table gives 0. The transparent comparison lets the view be looked up without
// building a string.
int32_t GradeNumber(std::u16string_view rank) {
    static const std::map<std::u16string, int32_t, std::less<>> ranks = {
        {u"C", 1}, {u"B", 2}, {u"A", 3}, {u"S", 4}, {u"SS", 5}};
    auto it = ranks.find(rank);
    return it != ranks.end() ? it->second : 0;
}

// Does nothing for a null object or one without an Animation, so callers can pass a frame or cell
// straight from a lookup.
void Play(eng::GameObject* obj, std::string_view clip) {
    if (obj == nullptr) return;
    if (auto* anim = obj->GetComponent<eng::Animation>()) anim->Play(clip);
}

// The five stars under an object's "Stars": the first n shown.
void ShowStars(eng::GameObject* holder, int32_t n) {
    eng::GameObject* stars = holder != nullptr ? holder->FindChild("Stars") : nullptr;
    if (stars == nullptr) return;
    // With n = 0 all stars are hidden, which is how reused faces and new cells are cleared. A
    // number above the child count shows them all.
    for (int i = 0; i < stars->childCount(); ++i) stars->GetChild(i)->SetActive(i < n);
}

// Gives an empty string when the tables, the item's record or its icon is missing. SetImage takes
// an empty name as nothing to set.
std::string ItemSprite(int32_t itemindex) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data == nullptr) return {};
    auto info = data->m_hashIteminfo.find(itemindex);
    if (info == data->m_hashIteminfo.end() || !info->second || !info->second->ICON) return {};
    return csResourceunder("Images/UI/", *info->second->ICON).value_or("");
}

std::string OperatorSprite(int32_t operatorindex) {
    // The index is padded to three digits, so operator 7 becomes icon-item-char-007.
    return eng::Format("Images/UI/GameItem/icon-item-char-{0:D3}", operatorindex);
}

// An operator the table lacks has 0 stars, and ShowStars then hides the whole row.
int32_t OperatorStars(int32_t operatorindex) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data == nullptr) return 0;
    auto it = data->m_hashOperators.find(operatorindex);
    return it != data->m_hashOperators.end() && it->second ? it->second->STAR : 0;
}

// What a reward is called in the tables, for the stand-in's words beside its picture.
std::string ItemName(int32_t itemindex) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data == nullptr) return {};
    auto info = data->m_hashIteminfo.find(itemindex);
    return info != data->m_hashIteminfo.end() && info->second ? info->second->NAME.value_or("")
                                                              : std::string();
}

std::string OperatorName(int32_t operatorindex) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data == nullptr) return {};
    auto it = data->m_hashOperators.find(operatorindex);
    return it != data->m_hashOperators.end() && it->second ? it->second->NAME.value_or("") : std::string();
}

std::string EquipName(const ZGS_MYOPERATOREQUIP& e) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data == nullptr) return {};
    auto it = data->m_hashOperatorequips.find(e.m_iEquipindex);
    return it != data->m_hashOperatorequips.end() && it->second ? it->second->NAME.value_or("")
                                                                : std::string();
}

// Spaceship equipment is looked up in its own table by artifact index, and its name is read from
// NAME_ENG where the operator overload reads NAME.
std::string EquipName(const ZGS_MYSPACESHIPEQUIP& e) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data == nullptr) return {};
    auto it = data->m_hashSpaceshipArtifacts.find(e.m_iArtifactindex);
    return it != data->m_hashSpaceshipArtifacts.end() && it->second ? it->second->NAME_ENG.value_or("")
                                                                    : std::string();
}

// An empty name is written too, so a face used again on a later page does not keep the name of the
// reward before it.
void NameReward(eng::GameObject* holder, const std::string& name) {
    eng::GameObject* label = holder != nullptr ? holder->FindChild("Name") : nullptr;
    if (auto* text = label != nullptr ? label->GetComponent<eng::Text>() : nullptr) text->SetText(name);
}

// The equipment picture of an operator (kind 3) or spaceship (kind 4) equipment record; none
// when the table lacks the equipment.
std::optional<std::string> EquipSprite(const ZGS_MYOPERATOREQUIP& e) {
    // Nothing is returned only when the table or the record is missing, and callers then skip the
    // reward's picture. A record without an icon still gives a path, built from the grade number
    // alone.
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data == nullptr) return std::nullopt;
    auto it = data->m_hashOperatorequips.find(e.m_iEquipindex);
    if (it == data->m_hashOperatorequips.end() || !it->second) return std::nullopt;
    return eng::Format("Images/UI/Gameitem/{0}{1:D3}", it->second->ICON.value_or(""),
                       GradeNumber(e.m_strRank));
}

std::optional<std::string> EquipSprite(const ZGS_MYSPACESHIPEQUIP& e) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data == nullptr) return std::nullopt;
    auto it = data->m_hashSpaceshipArtifacts.find(e.m_iArtifactindex);
    if (it == data->m_hashSpaceshipArtifacts.end() || !it->second) return std::nullopt;
    return eng::Format("Images/UI/Gameitem/{0}{1:D3}", it->second->ICON.value_or(""),
                       GradeNumber(e.m_strRank));
}

void SetImage(eng::GameObject* obj, const std::string& sprite) {
    // An empty sprite name leaves the present picture as it is.
    if (obj == nullptr || sprite.empty()) return;
    csIcon::SetSprite(eng::Ref<eng::Image>(obj->GetComponent<eng::Image>()), sprite);
}

// A face: child 0 the icon, child 1's child 0 the count, and the reward's name.
void Face(eng::GameObject* face, const std::string& sprite, const std::string& count,
          const std::string& name) {
    if (face == nullptr) return;
    // ShowPage shrinks the face to zero before it looks at the reward, so this line is what makes
    // the face visible. A slot for which Face is not called keeps its face hidden.
    face->transform()->SetLocalScale({1.f, 1.f, 1.f});
    NameReward(face, name);
    SetImage(face->GetChild(0), sprite);
    eng::GameObject* holder = face->GetChild(1);
    eng::GameObject* label = holder != nullptr ? holder->GetChild(0) : nullptr;
    if (auto* text = label != nullptr ? label->GetComponent<eng::Text>() : nullptr) text->SetText(count);
}

// The art sits three levels down, each time in the first child. A missing level gives null, and
// PresentSlots then shows the character without touching its animation.
eng::SkeletonGraphic* CharacterArt(eng::GameObject* character) {
    eng::GameObject* a = character != nullptr ? character->GetChild(0) : nullptr;
    eng::GameObject* b = a != nullptr ? a->GetChild(0) : nullptr;
    eng::GameObject* c = b != nullptr ? b->GetChild(0) : nullptr;
    return c != nullptr ? c->GetComponent<eng::SkeletonGraphic>() : nullptr;
}

}  // namespace

// Fits the first child to lower screens: a height of 2392 gives a scale of 0.8. At 2990 or more
// the child keeps its size, as it is never enlarged.
void csGachyaresult::Start() {
    if (eng::GameObject* first = gameObject()->GetChild(0)) {
        eng::RectTransform* rt = first->rectTransform();
        const float h = rt != nullptr ? rt->rect().height : 0.f;
        if (rt != nullptr && h < 2990.f) first->transform()->SetLocalScale({h / 2990.f, h / 2990.f, 1.f});
    }
    csUIView::Start();
}

// While the reveal waits for a touch, the base class's step is left out, so Escape ends the wait
// and does not reach the view's own handling.
void csGachyaresult::FixedUpdate() {
    if (m_bWaittouch) {
        const bool touched = eng::Input::touchCount() > 0 || eng::Input::GetMouseButton(0) ||
                             eng::Input::GetKey(eng::KeyCode::Escape);
        // A touch counts only when more than 0.09 seconds have passed since the last one taken.
        // The new time is stored in the same shared field, so the press that ends this wait is not
        // used again right away.
        if (eng::Time::time - ESCAPETIME > 0.09f && touched) {
            m_bWaittouch = false;
            ESCAPETIME = eng::Time::time;
        }
        return;
    }
    csUIView::FixedUpdate();
}

void csGachyaresult::HideFrames() {
    for (const auto& frame : m_objRewardRaredos) csIcon::SetActive(frame, false);
}

// Resets the view for a new pull: the old cells go, the pages are moved in, and buttons, grid and
// frames are hidden before the reveal starts. The caller's vector has been given up by then.
void csGachyaresult::InitGachyaresult(csGachyasource* gate, std::vector<ZGS_GACHYA_NEW_U> arrGachyadatas,
                                      int32_t gachyaindex, bool is10gachya) {
    m_lpGachyasource = gate;
    if (eng::GameObject* parent = m_tfResultparent.get()) {
        csUIView::DestroyChildren(parent);
    }
    m_arrGachyadatas = std::move(arrGachyadatas);
    m_iGachyaindex = gachyaindex;
    m_bIs10gachya = is10gachya;
    for (const auto& star : m_objStars) csIcon::SetActive(star, false);
    csIcon::SetActive(m_objResultview, false);
    csIcon::SetActive(m_btnSkip, false);
    csIcon::SetActive(m_btnConfirm, false);
    csIcon::SetActive(m_btn1More, false);
    HideFrames();
    // The coroutine runs under kRevealTask, the name by which confirm and skip stop it.
    StartCoroutine(CoGachyaresult(), kRevealTask);
}

// Fills the three slots of one page with their faces still closed, and reports through the two
// arrays which slots hold an operator, for PresentSlots to use later. Frames and faces lie in flat
// lists, three grades to a slot, so slot 2 with grade 1 is entry 2 * 3 + 1 = 7.
void csGachyaresult::ShowPage(const ZGS_GACHYA_NEW_U& page, std::array<bool, 3>& isoperatorpiece,
                              std::array<int32_t, 3>& operatorpieceindex) {
    // Each kind has its own counter, since the page keeps its rewards in one list per kind. Slots
    // of item, operator, item read items[0], operators[0] and items[1].
    size_t operators = 0, items = 0, opequips = 0, shipequips = 0;
    for (size_t s = 0; s < 3; ++s) {
        const int32_t kind = page.m_arrSlotkinds[s];
        const int32_t grade = page.m_arrRaredos[s];
        eng::GameObject* firstframe = m_objRewardRaredos[s * 3].get();
        // The slot object is reached as the parent of its first frame; hiding it removes frames
        // and faces together.
        eng::GameObject* slot = firstframe != nullptr ? firstframe->parent() : nullptr;
        if (kind == kGachyaSlotEmpty) {
            if (slot != nullptr) slot->SetActive(false);
            continue;
        }
        if (grade < 0 || grade > 2) continue;        // no frame for a grade the screen lacks
        if (slot != nullptr) slot->SetActive(true);  // a slot emptied on an earlier page comes back
        // The view's objects are reused from page to page, so the character and stars left by the
        // page before are cleared first.
        csIcon::SetActive(m_objRewardCharacter[s], false);
        ShowStars(m_objRewarditem[s * 3 + 1].get(), 0);
        ShowStars(m_objRewarditem[s * 3 + 2].get(), 0);
        eng::GameObject* face = m_objRewarditem[s * 3 + static_cast<size_t>(grade)].get();
        if (face != nullptr) face->transform()->SetLocalScale({0.f, 0.f, 0.f});
        // The size check keeps a page that names more item slots than it has items from reading
        // past the list. The operator and equipment branches test their lists the same way.
        if (kind == kGachyaSlotItem && items < page.m_arrItems.size()) {
            const ZGS_MYITEM& item = page.m_arrItems[items++];
            Face(face, ItemSprite(item.m_iItemindex), std::to_string(item.m_iCount),
                 ItemName(item.m_iItemindex));
        } else if (kind == kGachyaSlotPart) {
            // One parts icon exists at a time, so the one from an earlier page is destroyed before
            // a new one is made.
            if (eng::GameObject* old = m_lpPartsicon.get()) eng::Destroy(old);
            m_lpPartsicon = nullptr;
            const eng::ObjectTemplate* tmpl = m_pfPartsicon.get();
            if (tmpl != nullptr && face != nullptr && face->parent() != nullptr && !page.m_arrParts.empty()) {
                eng::GameObject* icon = eng::Instantiate(tmpl, face->parent());
                icon->transform()->SetLocalPosition({0.f, 0.f, 0.f});
                icon->transform()->SetLocalScale({1.f, 1.f, 1.f});
                if (auto* parts = icon->GetComponent<csPartsicon>())
                    parts->InitIcon(gameObject(), page.m_arrParts[0]);
                // The icon stays hidden until the touch wait is over and CoGachyaresult turns it
                // on. The plain face keeps its zero scale, as the icon takes its place.
                icon->SetActive(false);
                m_lpPartsicon = icon;
            }
        } else if (kind == kGachyaSlotOperator && operators < page.m_arrOperators.size()) {
            const int32_t x = page.m_arrOperators[operators++].m_iOperatorindex;
            Face(face, OperatorSprite(x), "1", OperatorName(x));
            // Stored by slot and not by the operator's place in the list, because PresentSlots
            // asks slot by slot.
            operatorpieceindex[s] = x;
            isoperatorpiece[s] = true;
        } else if (kind == kGachyaSlotOperatorequip && opequips < page.m_arrOperatorequips.size()) {
            if (auto sprite = EquipSprite(page.m_arrOperatorequips[opequips])) {
                Face(face, *sprite, "1", EquipName(page.m_arrOperatorequips[opequips]));
                ++opequips;
            }
        } else if (kind == kGachyaSlotSpaceshipequip && shipequips < page.m_arrSpaceshipequips.size()) {
            if (auto sprite = EquipSprite(page.m_arrSpaceshipequips[shipequips])) {
                Face(face, *sprite, "1", EquipName(page.m_arrSpaceshipequips[shipequips]));
                ++shipequips;
            }
        }
        // Only the frame of this grade is turned on. The other two of the slot stay hidden because
        // the reveal calls HideFrames before each page.
        eng::GameObject* frame = m_objRewardRaredos[s * 3 + static_cast<size_t>(grade)].get();
        if (frame != nullptr) {
            frame->SetActive(true);
            Play(frame, "Ani_UI_Gate_Reward_normal_In");
        }
    }
}

// Opens one slot, with trycount running from 0 to 2. The frame plays its closing clip, and a slot
// that ShowPage marked as an operator then shows the character with its stars and idle animation.
void csGachyaresult::PresentSlots(const ZGS_GACHYA_NEW_U& page, const std::array<bool, 3>& isoperatorpiece,
                                  const std::array<int32_t, 3>& operatorpieceindex, int32_t trycount) {
    const auto s = static_cast<size_t>(trycount);
    const int32_t grade = page.m_arrRaredos[s];
    if (grade >= 0 && grade <= 2)
        Play(m_objRewardRaredos[s * 3 + static_cast<size_t>(grade)].get(), "Ani_UI_Gate_Reward_normal_Out2");
    if (!isoperatorpiece[s]) return;
    eng::GameObject* character = m_objRewardCharacter[s].get();
    if (character == nullptr) return;
    character->SetActive(true);
    Play(character, "Ani_UI_Gate_Reward_Char");
    ShowStars(character, OperatorStars(operatorpieceindex[s]));
    if (eng::SkeletonGraphic* art = CharacterArt(character)) {
        // The order matters: the data path is set before Initialize(true) so that the skeleton is
        // built from the new operator, and the zero advance poses the idle animation before the
        // rectangle is fitted to its bounds. Operator 12 uses Operator012_N_SkeletonData.
        art->ClearTracks();
        art->SetSkeletonDataPath(
            eng::Format("Spine/Char/Operator{0:D3}_N_SkeletonData", operatorpieceindex[s]));
        art->Initialize(true);
        art->SetAnimation(0, "idle", true);
        art->Advance(0.f);
        art->MatchRectTransformWithBounds();
    }
}

// Plays the pages in turn. One page takes 1 second to come in, up to 0.5 seconds of waiting, 3 *
// 0.2 seconds to open and 1.6 seconds to be looked at, so about 3.7 seconds when nobody touches
// the screen.
eng::Task csGachyaresult::CoGachyaresult() {
    for (size_t p = 0; p < m_arrGachyadatas.size(); ++p) {
        // The page is copied into the coroutine, so it stays valid across the waits even if the
        // member list changes in between. The two arrays start empty for each page, or an operator
        // of the last page would show up again.
        const ZGS_GACHYA_NEW_U page = m_arrGachyadatas[p];
        std::array<bool, 3> isoperatorpiece{};
        std::array<int32_t, 3> operatorpieceindex{};
        HideFrames();
        ShowPage(page, isoperatorpiece, operatorpieceindex);
        co_await eng::WaitSeconds(1.f);
        float timing = 0.f;
        m_bWaittouch = true;
        // The wait ends in one of two ways: FixedUpdate clears the flag on a touch, or half a
        // second runs out. The flag is cleared afterwards in both cases, so the base class's step
        // runs again.
        while (m_bWaittouch && timing < 0.5f) {
            co_await eng::NextFrame();
            timing += eng::Time::deltaTime;
        }
        m_bWaittouch = false;
        csIcon::SetActive(m_lpPartsicon, true);
        for (int32_t trycount = 0; trycount < 3; ++trycount) {
            PresentSlots(page, isoperatorpiece, operatorpieceindex, trycount);
            co_await eng::WaitSeconds(0.2f);
        }
        // A ten pull offers only skip while pages remain. A single pull has nothing to skip, so
        // its confirm and retry buttons come right after the slots open.
        if (m_bIs10gachya) {
            csIcon::SetActive(m_btnSkip, true);
        } else {
            csIcon::SetActive(m_btnConfirm, true);
            csIcon::SetActive(m_btn1More, true);
            InitMorebutton();
            // One frame passes between writing the button's texts and laying it out, so the row is
            // arranged with their new sizes.
            co_await eng::NextFrame();
            LayoutMorebutton();
        }
        co_await eng::WaitSeconds(1.6f);
    }
    m_bWaittouch = false;
    ShowResultview();
    co_await eng::NextFrame();
    LayoutMorebutton();
    co_await eng::NextFrame();
}

// Makes one grid cell and returns it, or null when the grid or the template is missing. The item
// index kept in the cell is what CoShowNewoperators later reads to choose the cells it animates,
// and 0 keeps a cell out of that.
eng::GameObject* csGachyaresult::AddCell(int32_t itemindex, const std::string& sprite,
                                         const std::string& count, const std::string& name) {
    eng::GameObject* parent = m_tfResultparent.get();
    const eng::ObjectTemplate* tmpl = m_pfRewarditem.get();
    if (parent == nullptr || tmpl == nullptr) return nullptr;
    eng::GameObject* cell = eng::Instantiate(tmpl, parent);
    cell->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    cell->transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (auto* item = cell->GetComponent<csItem>()) item->ITEMINDEX = itemindex;
    SetImage(cell->FindChild("Item"), sprite);
    NameReward(cell, name);
    if (eng::GameObject* holder = cell->FindChild("Count")) {
        eng::GameObject* label = holder->GetChild(0);
        if (auto* text = label != nullptr ? label->GetComponent<eng::Text>() : nullptr) text->SetText(count);
    }
    // Cells start without stars. For an operator, the caller turns them on again after this
    // returns.
    ShowStars(cell, 0);
    return cell;
}

// Reached both at the end of the reveal and from skip. A single pull leaves its opened page on
// view and builds no grid; a ten pull replaces the page with cells in a fixed order: operators,
// items of the 300000 family, parts, then other items and equipment.
void csGachyaresult::ShowResultview() {
    csIcon::SetActive(m_btnSkip, false);
    csIcon::SetActive(m_btnConfirm, true);
    csIcon::SetActive(m_btn1More, true);
    InitMorebutton();
    if (!m_bIs10gachya) {
        StartCoroutine(CoShowNewoperators(), "CoShowNewoperators");
        return;
    }
    HideFrames();
    for (const auto& face : m_objRewarditem) csIcon::SetActive(face, false);
    for (const auto& character : m_objRewardCharacter) csIcon::SetActive(character, false);
    csIcon::SetActive(m_objResultview, true);
    for (const ZGS_GACHYA_NEW_U& page : m_arrGachyadatas)
        for (const ZGS_MYOPERATOR& op : page.m_arrOperators) {
            if (op.m_iOperatorindex < 1) continue;
            // Adding 300000 puts the operator in the operator item family: operator 12 becomes
            // 300012. The cell then gets the same animation as an item of that family.
            eng::GameObject* cell = AddCell(300000 + op.m_iOperatorindex, OperatorSprite(op.m_iOperatorindex),
                                            "", OperatorName(op.m_iOperatorindex));
            if (cell == nullptr) continue;
            if (eng::GameObject* count = cell->FindChild("Count")) count->SetActive(false);
            ShowStars(cell, OperatorStars(op.m_iOperatorindex));
        }
    // Whole division picks the family: 300012 / 100000 is 3 and belongs here, while 1000005 gives
    // 10 and waits for the last loop.
    for (const ZGS_GACHYA_NEW_U& page : m_arrGachyadatas)
        for (const ZGS_MYITEM& item : page.m_arrItems)
            if (item.m_iItemindex / 100000 == 3)
                AddCell(item.m_iItemindex, ItemSprite(item.m_iItemindex), std::to_string(item.m_iCount),
                        ItemName(item.m_iItemindex));
    for (const ZGS_GACHYA_NEW_U& page : m_arrGachyadatas)
        for (const ZGS_MYPART& part : page.m_arrParts) {
            eng::GameObject* parent = m_tfResultparent.get();
            const eng::ObjectTemplate* tmpl = m_pfResultPartsicon.get();
            if (parent == nullptr || tmpl == nullptr) break;
            eng::GameObject* cell = eng::Instantiate(tmpl, parent);
            cell->transform()->SetLocalPosition({0.f, 0.f, 0.f});
            cell->transform()->SetLocalScale({1.f, 1.f, 1.f});
            eng::GameObject* first = cell->GetChild(0);
            if (auto* icon = first != nullptr ? first->GetComponent<csPartsicon>() : nullptr) {
                first->transform()->SetLocalScale({1.2f, 1.2f, 1.f});
                icon->InitIcon(gameObject(), part);
            }
        }
    for (const ZGS_GACHYA_NEW_U& page : m_arrGachyadatas) {
        for (const ZGS_MYITEM& item : page.m_arrItems)
            if (item.m_iItemindex / 100000 != 3)
                AddCell(item.m_iItemindex, ItemSprite(item.m_iItemindex), std::to_string(item.m_iCount),
                        ItemName(item.m_iItemindex));
        // An equipment cell names no item: its unique key, taken for an item number, could fall in
        // the operator or skin families and play their "got it" animation.
        for (const ZGS_MYOPERATOREQUIP& e : page.m_arrOperatorequips)
            if (auto sprite = EquipSprite(e)) AddCell(0, *sprite, "1", EquipName(e));
        for (const ZGS_MYSPACESHIPEQUIP& e : page.m_arrSpaceshipequips)
            if (auto sprite = EquipSprite(e)) AddCell(0, *sprite, "1", EquipName(e));
    }
    // The scroll view is two levels above the cells' parent. A vertical position of 1 is the top,
    // so the list opens at its first cells.
    eng::GameObject* parent = m_tfResultparent.get();
    eng::GameObject* up = parent != nullptr ? parent->parent() : nullptr;
    eng::GameObject* view = up != nullptr ? up->parent() : nullptr;
    if (auto* scroll = view != nullptr ? view->GetComponent<eng::ScrollRect>() : nullptr)
        scroll->SetNormalizedPosition({0.f, 1.f});
    // Started after the grid is complete, since the coroutine walks the cells that exist when its
    // popups are done.
    StartCoroutine(CoShowNewoperators(), "CoShowNewoperators");
}

// Writes the retry button: what is pulled again, how many, and the ticket or price it takes. Types
// outside 1 to 7 leave the button untouched, which also keeps the index into the key table below
// in range.
void csGachyaresult::InitMorebutton() {
    eng::GameObject* button = m_btn1More.get();
    if (button == nullptr || m_iGachyaindex < 1 || m_iGachyaindex > 7) return;
    const csUserManager* um = csUserManager::INSTANCE.get();
    const int64_t gold = um != nullptr ? um->m_lGold : 0;
    const int64_t crystal = um != nullptr ? um->m_iCrystal : 0;
    eng::GameObject* goldicon = button->FindChild("GoldIcon");
    eng::GameObject* resourceicon = button->FindChild("ResourceIcon");
    eng::GameObject* ticketicon = button->FindChild("Ticketicon");
    auto numbers = [button](const std::string& text, bool red) {
        for (const char* name : {"Text1", "Text2"}) {
            eng::GameObject* o = button->FindChild(name);
            if (auto* t = o != nullptr ? o->GetComponent<eng::Text>() : nullptr) {
                t->SetText(text);
                t->SetColor(red ? kRed : kBlack);
            }
        }
    };
    auto show = [](eng::GameObject* o, bool on) {
        if (o != nullptr) o->SetActive(on);
    };
    const std::string count = m_bIs10gachya ? "10" : "1";
    const int32_t need = m_bIs10gachya ? 10 : 1;
    static const char* const keys[8] = {"",
                                        "csGachyaresult1-1",
                                        "csGachyaresult1-2",
                                        "csGachyaresult1-3",
                                        "csGachyaresult1-4",
                                        "csGachyaresult1-5",
                                        "csGachyaresult1-6",
                                        "csGachyaresult1-2"};
    const std::string gap = m_iGachyaindex == 5 ? "/ " : "/      ";
    if (eng::GameObject* o = button->FindChild("Text (TMP)"))
        if (auto* t = o->GetComponent<eng::Text>())
            // The pulls the price buys stand after the "x", which otherwise ends in nothing.
            t->SetText(gap + market::Popuptext(keys[m_iGachyaindex]) + " x" + count);
    // The need table counts from 0, so type 3 reads row 2. Type 7 reads row 1, the same as type 2,
    // because a retry after it is an ordinary special pull.
    const int32_t row = m_iGachyaindex == 7 ? 1 : m_iGachyaindex - 1;
    // The ticket is taken from the single pull's first need even for ten pulls; the number wanted
    // comes from need. With 9 tickets a ten pull is not held and falls to its price.
    const jsNeeditem* ticket = GachyaNeed(row, false, 0);
    const bool held = ticket != nullptr && GachyaOwned(ticket->ITEMINDEX) >= need;
    const auto showTicket = [&] {
        show(ticketicon, true);
        if (ticket != nullptr) SetImage(ticketicon, ItemSprite(ticket->ITEMINDEX));
    };
    switch (m_iGachyaindex) {
        case 1:
        case 2:
        case 7: {
            const bool goldgate = m_iGachyaindex == 1;
            if (held) {
                showTicket();
                show(goldicon, false);
                show(resourceicon, false);
                numbers(count, false);
                break;
            }
            show(ticketicon, false);
            show(goldicon, goldgate);
            show(resourceicon, !goldgate);
            // Entry 1 of the needs is the price used in place of the ticket, and the ten flag
            // selects the price of ten pulls.
            const jsNeeditem* price = GachyaNeed(row, m_bIs10gachya, 1);
            const int64_t cost = price != nullptr ? price->COUNT : 0;
            // Red means the balance is below the cost. A balance equal to the cost stays black.
            numbers(eng::Format("{0:#,###}", cost), (goldgate ? gold : crystal) < cost);
            if (!goldgate)  // the crystal price is sized to its new text
                for (const char* name : {"Text1", "Text2"})
                    if (eng::GameObject* o = button->FindChild(name))
                        if (auto* fit = o->GetComponent<eng::ContentSizeFitter>()) fit->SetLayoutHorizontal();
            break;
        }
        case 3:
        case 4:
            // These two gates are paid in tickets alone, so no price replaces a shortage: the
            // ticket count stays on the button and turns red.
            showTicket();
            show(goldicon, false);
            show(resourceicon, false);
            numbers(count, !held);
            break;
        default: {
            show(ticketicon, false);
            show(goldicon, false);
            show(resourceicon, true);
            // Types 5 and 6 have no ticket branch. Their first need is already the crystal price,
            // so entry 0 is read here where the gates above read entry 1.
            const jsNeeditem* price = GachyaNeed(m_iGachyaindex - 1, m_bIs10gachya, 0);
            const int64_t cost = price != nullptr ? price->COUNT : 0;
            numbers(eng::Format("{0:#,###}", cost), crystal < cost);
            break;
        }
    }
}

void csGachyaresult::LayoutMorebutton() {
    eng::GameObject* button = m_btn1More.get();
    if (auto* row = button != nullptr ? button->GetComponent<eng::HorizontalLayoutGroup>() : nullptr)
        row->SetLayoutHorizontal();
}

// Shows a popup for each operator gained, then plays the cells' animation, then starts a tutorial
// that is due. The popups are awaited one at a time, so nothing after them begins while one is
// still open.
eng::Task csGachyaresult::CoShowNewoperators() {
    std::map<int32_t, ZGS_MYOPERATOR> hashCurplusoperators;
    const csUserManager* um = csUserManager::INSTANCE.get();
    for (const ZGS_GACHYA_NEW_U& page : m_arrGachyadatas)
        for (const ZGS_MYOPERATOR& op : page.m_arrOperators) {
            // Indexes below 1 are no operators, and one drawn more than once gets a single popup.
            // The map also puts the popups in rising order of operator index, whatever the order
            // of the pages.
            if (op.m_iOperatorindex < 1 || hashCurplusoperators.count(op.m_iOperatorindex)) continue;
            ZGS_MYOPERATOR stored = op;
            if (um != nullptr) {
                auto it = um->m_hashMyoperators.find(op.m_iUniqindex);
                if (it != um->m_hashMyoperators.end()) stored = it->second;
            }
            hashCurplusoperators.emplace(op.m_iOperatorindex, stored);
        }
    for (const auto& [index, record] : hashCurplusoperators) {
        // Closing may destroy the popup or only hide it. The reference turns null in the first
        // case and activeInHierarchy is false in the second, so the loop ends either way.
        eng::Ref<eng::GameObject> popup(csOperatorrecvPopup::ShowOperatorrecvPopup(index, transform()));
        while (popup.get() != nullptr && popup->activeInHierarchy()) co_await eng::NextFrame();
    }
    hashCurplusoperators.clear();
    if (eng::GameObject* parent = m_tfResultparent.get()) {
        for (int i = 0; i < parent->childCount(); ++i) {
            eng::GameObject* cell = parent->GetChild(i);
            const auto* item = cell->GetComponent<csItem>();
            // Rounds the index down to its family: 300012 gives 300000 and 1000005 gives 1000000.
            // Cells with index 0, such as equipment, match neither. After a single pull the grid
            // is empty and this loop does nothing.
            const int32_t family = item != nullptr ? item->ITEMINDEX / 100000 * 100000 : 0;
            if (family == 300000 || family == 1000000) Play(cell, "Ani_Item_Get");
        }
    }
    csNavigator* nav = csNavigator::CURRENT;
    const csLobbyHub* hub = csLobbyHub::CURRENT;
    // No tutorial starts while the lobby's advert popup is shown. Without a hub there is no such
    // popup to wait for, so a null hub lets it through.
    if (nav != nullptr && um != nullptr && (hub == nullptr || !hub->IsAdverpopupShown())) {
        eng::GameObject* lobby = nav->LobbyRoot();
        eng::GameObject* canvas = lobby != nullptr ? lobby->FindChild("Canvas") : nullptr;
        const std::string user = std::to_string(um->m_iUserindex);
        const std::string sidekey = user + "TUTOEX2500000";
        const std::string mainkey = user + "_TUTORIALINDEX";
        // A player without a stored step counts as 10000, outside the range of 80000 to 89999 that
        // is resumed here.
        const int32_t main = eng::PlayerPrefs::GetInt(mainkey, 10000);
        const csJsondatas* data = csJsondatas::INSTANCE.get();
        // The side tutorial goes first, and the main one is looked at only when it is not due. The
        // next step is stored before it starts, so a later result does not start it a second time.
        if (eng::PlayerPrefs::GetInt(sidekey, 2500000) == 2500003) {
            eng::PlayerPrefs::SetInt(sidekey, 2500004);
            nav->StartTutorial(2500004, canvas, true);
        } else if (main >= 80000 && main <= 89999 && data != nullptr &&
                   !data->IsTutorialMissionResult(main)) {
            nav->StartTutorial(main, canvas, false);
        }
    }
    co_await eng::NextFrame();
    LayoutMorebutton();
}

void csGachyaresult::OnClickedConfirm() {
    if (!gameObject()->activeSelf()) return;  // already closed
    // The reveal is stopped first so that it does not go on working with a closed view. Turning
    // the object off then makes a second press return at the check above, and the source gate is
    // told only if it still exists.
    StopCoroutine(kRevealTask);
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
    if (csGachyasource* gate = m_lpGachyasource.get()) gate->FinishFx();
}

void csGachyaresult::OnClickedRetry() {
    // Source, type and count are copied before OnClickedConfirm, because that call gives this view
    // up for destruction.
    csGachyasource* source = m_lpGachyasource.get();
    const int32_t type = m_iGachyaindex;
    const bool ten = m_bIs10gachya;
    OnClickedConfirm();
    // The retry goes through the gate's own button handlers, so the player is asked again before
    // anything is paid. Type 7 goes on as a special pull, and type 5 is handled only when the
    // source is the pickup gate.
    if (auto* gate = dynamic_cast<csGachyagate*>(source)) {
        switch (type) {
            case 1:
                ten ? gate->OnClickedNormal10() : gate->OnClickedNormal1();
                break;
            case 2:
            case 7:
                ten ? gate->OnClickedSpecial10() : gate->OnClickedSpecial1();
                break;
            case 3:
                ten ? gate->OnClickedLimited10() : gate->OnClickedLimited1();
                break;
            case 4:
                ten ? gate->OnClickedStriker10() : gate->OnClickedStriker1();
                break;
            case 6:
                ten ? gate->OnClickedParts10() : gate->OnClickedParts1();
                break;
            default:
                break;
        }
    } else if (auto* pickup = dynamic_cast<csPickupgate*>(source)) {
        if (type == 5) ten ? pickup->OnClickedPickup10() : pickup->OnClickedPickup1();
    }
}

// Ends the reveal wherever it stands. The coroutine may have been stopped in the middle of its
// touch wait, so the flag is cleared here; left set, it would keep the base class's step from
// running until another touch.
void csGachyaresult::OnClickedSkip() {
    StopCoroutine(kRevealTask);
    m_bWaittouch = false;
    ShowResultview();
}

// ---- door effect ----

void csGachyaFX::InitGachyaFX(int32_t type) {
    // Time and skip flag are reset for each run, or a skip made during the last effect would block
    // the next one.
    m_fTime = 0.f;
    m_bSkip = false;
    if (type < 1 || type > 7) return;
    // Several types share a door: 5 uses door 4, 6 uses door 3 and 7 uses door 2. The title
    // picture follows the door number as well, so type 6 shows GateText03. Entry 0 is never read
    // because of the range check above.
    static const int32_t doors[8] = {0, 1, 2, 3, 4, 4, 3, 2};
    const int32_t d = doors[type];
    const std::string left = eng::Format("Images/UI/Mothership/UI_Gate_L_door{0}", d);
    const std::string right = eng::Format("Images/UI/Mothership/UI_Gate_R_door{0}", d);
    csIcon::SetSprite(m_imgGateLdoor1, left);
    csIcon::SetSprite(m_imgGateLdoor12, left);
    csIcon::SetSprite(m_imgGateRdoor1, right);
    csIcon::SetSprite(m_imgGateRdoor12, right);
    csIcon::SetSprite(m_imgGachyaTitle, eng::Format("Images/UI/Mothership/UI_Gate_GateText0{0}", d));
    Play(gameObject()->GetChild(0), "Ani_UI_Gate_nomal");
    // Only the two types behind door 4 play the spine entrance. It is built again from the start,
    // so an effect used before does not continue from its old pose.
    if (type == 4 || type == 5) {
        if (eng::SkeletonGraphic* spine = m_Spine.get()) {
            spine->Initialize(true);
            spine->ClearTracks();
            spine->SetAnimation(0, "in", false);
            spine->Advance(0.f);
            spine->MatchRectTransformWithBounds();
        }
    }
}

// Lets one touch cut the effect short, but not in its first second, so the press that started the
// pull does not skip it too. After that m_bSkip blocks further touches until the next
// InitGachyaFX.
void csGachyaFX::FixedUpdate() {
    m_fTime += eng::Time::deltaTime;
    if (m_fTime < 1.f || m_bSkip) return;
    const bool touched = eng::Input::touchCount() > 0 || eng::Input::GetMouseButton(0) ||
                         eng::Input::GetKey(eng::KeyCode::Escape);
    if (!touched || eng::Time::time - csUIView::ESCAPETIME <= 0.09f) return;
    m_bSkip = true;
    // Recorded in the field the views use, so a result view opening just after does not take this
    // same touch as its own.
    csUIView::ESCAPETIME = eng::Time::time;
    if (eng::SkeletonGraphic* spine = m_Spine.get()) {
        spine->Initialize(true);
        spine->ClearTracks();
        spine->SetAnimation(0, "skip", false);
        spine->Advance(0.f);
        spine->MatchRectTransformWithBounds();
    }
    // The effect's sound would otherwise run on after the picture has been cut short, so the first
    // UI source is stopped with it.
    if (csSoundManager* sound = csSoundManager::INSTANCE.get())
        if (eng::AudioSource* source = sound->m_UISources[0].get()) source->Stop();
}
