/*
 * Draws a parts icon from a stored record, or from a bare index and grade. The record forms of
 * InitIcon keep the parent and the record and then go through Draw, which takes the picture from
 * the tables, the backdrop from the first tier and the lock from the record. RefreshIcon repeats
 * that draw, so a record stored by PartsLevelup shows only after it. Clicks are passed to the
 * stored parent, and CopyIcon and ChangeIcon move finished pictures between icons without drawing
 * again.
 */
#include "game/ui/csPartsicon.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csResourceManager.h"
#include "game/ui/csTreeBuilder.h"

namespace {

// Null both when the tables are not there and when the index is unknown, so callers need just one
// check.
std::shared_ptr<const jsParts> PartsRow(int32_t index) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashPartses.find(index);
    return it == db->m_hashPartses.end() ? nullptr : it->second;
}

}  // namespace

csPartsicon::csPartsicon() = default;

void csPartsicon::Awake() { m_iIcontype = 2; }

void csPartsicon::SetBackdrop(int32_t grade) {
    eng::Image* base = m_imgPartsbase.get();
    if (base == nullptr) return;
    // Backdrops are the resource manager's frames by grade - 1; a grade
    // outside them (or no manager) leaves the backdrop empty.
    const csResourceManager* rm = csResourceManager::INSTANCE.get();
    // Widened before the subtraction, so the lowest int32 grade cannot overflow. Grade 2 reads
    // entry 1; grade 0 gives -1 and clears the sprite.
    const int64_t i = static_cast<int64_t>(grade) - 1;
    const bool inRange = rm != nullptr && i >= 0 && i < static_cast<int64_t>(rm->m_imgPartsbases.size());
    base->SetSprite(inRange ? rm->m_imgPartsbases[static_cast<size_t>(i)].get() : nullptr);
}

// An unknown index returns null and leaves just the folder as the picture path; the backdrop is
// set from the grade either way.
std::shared_ptr<const jsParts> csPartsicon::InitIcon(int32_t partsIndex, int32_t gradeNumber) {
    auto row = PartsRow(partsIndex);
    SetSprite(m_imgPartimg, "Images/UI/Parts/Icon/" + (row ? row->ICON.value_or("") : std::string()));
    SetBackdrop(gradeNumber);
    return row;
}

void csPartsicon::InitIcon(eng::GameObject* parent, const ZGS_MYPART& record) {
    m_objParent = parent;
    m_Mypartsdata = record;
    RefreshIcon();
}

void csPartsicon::InitIcon2(eng::GameObject* parent, const ZGS_MYPART& record) {
    m_objParent = parent;
    m_Mypartsdata = record;
    // Writes the second mark only. A later RefreshIcon draws the lock on m_objLock and leaves this
    // one as it was.
    Draw(m_objLock2);
}

void csPartsicon::RefreshIcon() { Draw(m_objLock); }

void csPartsicon::Draw(const eng::Ref<eng::GameObject>& lock) {
    const auto row = PartsRow(m_Mypartsdata.m_iPartindex);
    SetSprite(m_imgPartimg, "Images/UI/Parts/Icon/" + (row ? row->ICON.value_or("") : std::string()));
    SetBackdrop(m_Mypartsdata.m_arrTier[0]);
    // Only the value 1 counts as locked; any other value hides the mark.
    SetActive(lock, m_Mypartsdata.m_iLock == 1);
}

void csPartsicon::PartsLevelup(const ZGS_MYPART& record) { m_Mypartsdata = record; }

bool csPartsicon::SetCheck() {
    // Flips the state through the setter, so flag and mark change together, and the return value
    // is the new state.
    SetCheck(!m_bCheck);
    return m_bCheck;
}

void csPartsicon::SetCheck(bool state) {
    m_bCheck = state;
    SetActive(m_objSelected, state);
}

// A mark of 0 or more shows the team badge and a negative one hides it. The four numbered marks
// are switched off in both cases.
void csPartsicon::TeamCheck(int32_t mark) {
    SetActive(m_objTeamset, mark >= 0);
    for (const auto& t : m_objTeamsets) SetActive(t, false);
}

// The badge's own active flag is the state; no separate field has to be kept in step with it.
bool csPartsicon::IsTeamsetting() const { return IsActive(m_objTeamset); }

void csPartsicon::OnClickedIcon() {
    eng::GameObject* parent = m_objParent.get();
    // The index and grade form of InitIcon sets no parent, so an icon filled only that way ignores
    // clicks and keeps its new mark.
    if (parent == nullptr) return;
    SetActive(m_objIsnewicon, false);
    parent->SendMessage("OnClickedIcon", static_cast<eng::Object*>(gameObject()));
}

// Takes the sprites as they stand on the source instead of looking them up again. Parent,
// selection and team marks stay this icon's own.
void csPartsicon::CopyIcon(csIcon* other) {
    csPartsicon* src = other == nullptr ? nullptr : other->GetComponent<csPartsicon>();
    if (src == nullptr || src == this) return;
    if (m_imgPartsbase && src->m_imgPartsbase) m_imgPartsbase->SetSprite(src->m_imgPartsbase->sprite());
    if (m_imgPartimg && src->m_imgPartimg) m_imgPartimg->SetSprite(src->m_imgPartimg->sprite());
    SetLevelTexts(src->FirstLevelText());
    SetActive(m_objLock, IsActive(src->m_objLock));
    m_Mypartsdata = src->m_Mypartsdata;
}

void csPartsicon::ChangeIcon(csIcon* other) {
    csPartsicon* o = other == nullptr ? nullptr : other->GetComponent<csPartsicon>();
    if (o == nullptr || o == this) return;
    auto swapSprite = [](const eng::Ref<eng::Image>& a, const eng::Ref<eng::Image>& b) {
        // If either side lacks the image, neither is changed, so no sprite is lost halfway through
        // the swap.
        if (!a || !b) return;
        eng::Sprite* s = a->sprite();
        a->SetSprite(b->sprite());
        b->SetSprite(s);
    };
    swapSprite(m_imgPartsbase, o->m_imgPartsbase);
    swapSprite(m_imgPartimg, o->m_imgPartimg);
    // Copied first, because the next call overwrites this icon's text before the other icon
    // receives it.
    const std::string mine = FirstLevelText();
    SetLevelTexts(o->FirstLevelText());
    o->SetLevelTexts(mine);
    std::swap(m_Mypartsdata, o->m_Mypartsdata);
}

eng::GameObject* csPartsicon::Build(eng::GameObject* parent) {
    csTreeBuilder root = csTreeBuilder::Root(parent, "Partsicon");
    // Kept inactive until the end, so the icon is activated only once its members are set and its
    // button is bound.
    root->SetActive(false);
    auto* icon = root.Target<csPartsicon>();
    // Without art the icon's caption says what it shows (name, grade).
    icon->m_imgPartsbase = root.Image("Partsbase");
    root.At(icon->m_imgPartsbase.get()).As(eng::LookRole::Skip);
    icon->m_imgPartimg = root.Image("Partimg");
    root.At(icon->m_imgPartimg.get()).As(eng::LookRole::Skip);
    icon->m_strLevel[0] = root.Label("Level");
    icon->m_strLevel[1] = root.Label("Level2");
    root.At(icon->m_strLevel[1].get()).As(eng::LookRole::Skip);
    icon->m_objTeamset = root.Node("Teamset").As(eng::LookRole::Badge);
    icon->m_objTeamset->SetActive(false);
    icon->m_objIsnewicon = root.Node("Isnew").As(eng::LookRole::Badge);
    icon->m_objLock = root.Node("Lock").As(eng::LookRole::Badge);
    icon->m_objLock->SetActive(false);
    icon->m_objLock2 = root.Node("Lock2").As(eng::LookRole::Badge);
    icon->m_objLock2->SetActive(false);
    icon->m_objSelected = root.Node("Selected").As(eng::LookRole::Badge);
    icon->m_objSelected->SetActive(false);
    // Entry k is named from 1: entry 0 is "Teamset1" and entry 3 is "Teamset4".
    for (int k = 0; k < 4; ++k) icon->m_objTeamsets[k] = root.Node("Teamset" + std::to_string(k + 1));
    root.AsButton(&csPartsicon::OnClickedIcon);
    root->SetActive(true);
    return root;
}
