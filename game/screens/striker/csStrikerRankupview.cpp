/*
 * Shows the ladder of grade steps for one striker and carries out a rank-up. InitStrikerrankupview
 * builds one row and one marker per step, and each row works out whether its step is done, open or
 * blocked. A click on an open row goes to Rankup, which checks the order and starts the request;
 * the outcome then leads to a message or to ShowRankup. That updates the stored record, opens the
 * result page and rebuilds the ladder. Grade orders must be filled by Awake first, and they must
 * match the order of the grade rows in the table.
 */
#include "game/screens/striker/csStrikerRankupview.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/csBundleManager.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsStriker.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/striker/csStrikerGrowth.h"
#include "game/screens/striker/csStrikerInfo.h"
#include "game/screens/striker/csStrikerStatus.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csLadderBand.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

using eng::kBlack;
using eng::kRed;
using eng::kWhite;
using eng::kYellow;

using strikergrowth::StarList;

// A null colour leaves the label's present colour alone.
void SetLabel(eng::GameObject* obj, const std::string& text, const eng::Color* color = nullptr) {
    auto* t = obj != nullptr ? obj->GetComponent<eng::Text>() : nullptr;
    if (t == nullptr) return;
    t->SetText(text);
    if (color != nullptr) t->SetColor(*color);
}

// The skeleton graphic is expected on the holder's first child. Path and skin are set before
// Initialize, which reads them, and `true` forces a rebuild over the former model. Advancing by 0
// then applies the pose without moving time on.
void LoadModel(const eng::Ref<eng::GameObject>& holder, const jsStrikerdata& kind) {
    eng::GameObject* h = holder.get();
    if (h == nullptr || h->childCount() == 0) return;
    auto* graphic = h->GetChild(0)->GetComponent<eng::SkeletonGraphic>();
    if (graphic == nullptr) return;
    graphic->SetSkeletonDataPath("Spine/Plane/" + kind.PREFAB.value_or("") + "_SkeletonData");
    graphic->initialSkinName = "default";
    graphic->Initialize(true);
    graphic->Advance(0.f);
}

}  // namespace

void csStrikerRankupview::Awake() {
    // Orders start at 1, so "C" is 1 and "SS" is 9, which leaves 0 free to mean an unknown grade.
    int32_t order = 1;
    for (const char* rank : {"C", "C+", "B", "B+", "A", "A+", "S", "S+", "SS"})
        m_hashRankorders[rank] = order++;
    csUIView::Awake();
}

// The weapon's index is stored as a float in ATTACKDATA1 of the kind's weapon skill at awakening
// step 0. The step rows use it as the key into m_hashStrikerWeapons.
int32_t csStrikerRankupview::WeaponIndex(int32_t strikerindex) {
    const jsStrikerAwaken* zero = strikergrowth::AwakenRow(0);
    if (zero == nullptr || !zero->SKILLDATA) return 0;
    for (const jsStrikerskilldata& d : *zero->SKILLDATA)
        if (d.STRIKERINDEX == strikerindex && d.WEAPON) return static_cast<int32_t>(d.WEAPON->ATTACKDATA1);
    return 0;
}

// The scroll view is looked for two levels above the row parent. m_srRankuptable serves only when
// there are no two such ancestors; a grandparent without a ScrollRect gives null.
eng::ScrollRect* csStrikerRankupview::List() const {
    eng::Transform* p = m_tfRankupitemParent ? m_tfRankupitemParent->transform()->parent() : nullptr;
    eng::Transform* pp = p != nullptr ? p->parent() : nullptr;
    return pp != nullptr ? pp->gameObject()->GetComponent<eng::ScrollRect>() : m_srRankuptable.get();
}

void csStrikerRankupview::InitStrikerrankupview(const ZGS_MYSTRIKER& record, const jsStrikerdata& kind) {
    m_Mystriker = record;
    // Old rows and markers go first, since this method runs again after each rank-up and would
    // otherwise add a second ladder.
    csUIView::DestroyChildren(m_tfRankupitemParent.get());
    csUIView::DestroyChildren(m_tfNemoparent.get());
    // Must be known before the loop, which passes it to each row.
    m_iWeaponindex = WeaponIndex(record.m_iStrikerindex);
    const auto it = m_hashRankorders.find(strikergrowth::Utf8(record.m_strRank));
    // With order 0 no step is current or done, because steps start at 1.
    const int32_t cur = it != m_hashRankorders.end() ? it->second : 0;
    // The step the list scrolls to. With nine grade rows, step 1 gives (1 - 1) / 7 = 0, the start
    // of the list, and step 8 gives (8 - 1) / 7 = 1, its end.
    int32_t marked = 0;
    bool passed = false;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const size_t count = db != nullptr ? db->m_arrStrikerlevelupinfo.size() : 0;
    // Row i describes the step from grade i - 1 to grade i, so row 0 has no step of its own. As
    // "C" has order 1 and sits in row 0, a "C" striker's current step is row 1, the way to "C+".
    for (size_t i = 1; i < count; ++i) {
        const jsStrikerlevelupinfo* row = db->m_arrStrikerlevelupinfo[i].get();
        const jsStrikerlevelupinfo* prev = db->m_arrStrikerlevelupinfo[i - 1].get();
        if (row == nullptr || prev == nullptr) continue;
        const int32_t step = static_cast<int32_t>(i);
        if (eng::GameObject* obj = csUIView::PlaceUnder(m_pfRankupitem.get(), m_tfRankupitemParent.get()))
            if (auto* item = obj->GetComponent<csStrikerrankupitem>())
                item->InitStrikerrankupitem(this, record, kind, row, prev, step == cur, step < cur,
                                            m_iWeaponindex);
        eng::GameObject* nemo = csUIView::PlaceUnder(m_pfNemo.get(), m_tfNemoparent.get());
        auto* img = nemo != nullptr ? nemo->GetComponent<eng::Image>() : nullptr;
        // Markers before the current step turn black, the current one yellow and the later ones
        // white.
        if (step == cur) {
            marked = cur;
            passed = true;
            if (img != nullptr) img->SetColor(kYellow);
        } else if (img != nullptr) {
            img->SetColor(passed ? kWhite : kBlack);
        }
    }
    // With two grade rows or fewer there is nothing to scroll: the list starts at 0.
    m_fStartposition =
        count > 2 ? static_cast<float>(marked - 1) / static_cast<float>(static_cast<int32_t>(count) - 2)
                  : 0.f;
    // Stops a scroll still waiting from an earlier fill, which would move the new list to an old
    // position.
    StopCoroutine("CoScrollRanklist");
    StartCoroutine(CoScrollRanklist(m_fStartposition), "CoScrollRanklist");
    if (eng::Slider* lader = m_sldLader.get())
        if (eng::RectTransform* rt = lader->gameObject()->rectTransform()) {
            // Nine rows give 8 x 10 + 9 x 30 = 350.
            const float n = static_cast<float>(count);
            rt->SetSizeDelta({(n - 1.f) * 10.f + n * 30.f, 20.f});
        }
}

eng::Task csStrikerRankupview::CoScrollRanklist(float position) {
    // The rows were placed in this frame. Waiting one frame lets the layout settle, since a
    // normalized position depends on the content's size.
    co_await eng::NextFrame();
    if (eng::ScrollRect* list = List()) list->SetNormalizedPosition({position, 0.f});
}

// Moves the list sideways only and keeps its vertical position.
void csStrikerRankupview::OnLaderChanged(float value) {
    if (eng::ScrollRect* list = List()) list->SetNormalizedPosition({value, list->normalizedPosition().y});
}

void csStrikerRankupview::OnRanklistChanged() {
    eng::ScrollRect* list = List();
    if (list == nullptr) return;
    if (eng::Slider* lader = m_sldLader.get())
        lader->SetValueWithoutNotify(list->horizontalNormalizedPosition());
    csLadderBand::ShowRowsInBand(m_tfRankupitemParent.get());
}

void csStrikerRankupview::OnClickedExit() { gameObject()->SetActive(false); }

void csStrikerRankupview::Rankup(const std::string& target, const jsStrikerlevelupinfo* row,
                                 const jsStrikerlevelupinfo* prev) {
    const auto t = m_hashRankorders.find(target);
    const auto c = m_hashRankorders.find(strikergrowth::Utf8(m_Mystriker.m_strRank));
    // Only the next grade is accepted: from "C" (1) to "C+" (2) passes, while "B" (3) or an
    // unknown name is dropped without a message.
    if (t == m_hashRankorders.end() || c == m_hashRankorders.end() || t->second != c->second + 1) return;
    // A repeated call replaces the coroutine still waiting, so only the latest one handles its
    // outcome.
    StopCoroutine("CoRankupMystriker");
    StartCoroutine(CoRankupMystriker(target, row, prev), "CoRankupMystriker");
}

// `target` is taken by value because the caller's string is a temporary that ends before the reply
// arrives. The two row pointers must stay valid across the wait.
eng::Task csStrikerRankupview::CoRankupMystriker(std::string target, const jsStrikerlevelupinfo* row,
                                                 const jsStrikerlevelupinfo* prev) {
    const int32_t myindex = m_Mystriker.m_iUniqindex;
    std::u16string rank;
    // Widening byte by byte suits ASCII only, which holds because Rankup lets through just the
    // names listed in Awake.
    for (char ch : target) rank.push_back(static_cast<char16_t>(ch));
    // The refusals' texts are this screen's own.
    eng::TaskOf<csOutcome<ZGS_RANKUP_MYSTRIKER_SUCC_U>> call =
        csRequestTask::Call<ZGS_RANKUP_MYSTRIKER_SUCC_U>(
            [myindex, &rank](csNetworkManager& n) { return n.SendRankupMystriker(myindex, rank); },
            {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    // The lambda refers to `rank` by reference. That works across the wait because the string
    // lives in this coroutine's frame.
    const csOutcome<ZGS_RANKUP_MYSTRIKER_SUCC_U> outcome = co_await call;
    ProcessRankup(outcome, row, prev);
}

void csStrikerRankupview::ProcessRankup(const csOutcome<ZGS_RANKUP_MYSTRIKER_SUCC_U>& outcome,
                                        const jsStrikerlevelupinfo* row, const jsStrikerlevelupinfo* prev) {
    // The request was told to show neither refusals nor unreadable replies, so both messages have
    // to come from here. An outcome of any other kind changes nothing.
    if (outcome.refused()) {
        ShowRankupRefusal(outcome.result());
    } else if (outcome.unreadable()) {
        csMessagePopup::ShowPopup(strikergrowth::kFailText, false);
    } else if (outcome.ok()) {
        ShowRankup(outcome.value(), row, prev);
    }
}

void csStrikerRankupview::ShowRankupRefusal(int32_t code) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (code == 1) {
        csMessagePopup::ShowPopup(kLevelText, false);
    } else if (code == 0) {
        csMessagePopup::ShowPopup(strikergrowth::kFailText, false);
    } else {
        // Any other code names the material that is short.
        std::string name;
        // A code without an item row leaves the name empty, and the message is still shown.
        if (db != nullptr)
            if (const auto it = db->m_hashIteminfo.find(code); it != db->m_hashIteminfo.end() && it->second)
                name = it->second->NAME.value_or("");
        const std::string format =
            db != nullptr ? db->m_Popupcodes.GetText("csSpaceshipRankup1-1") : std::string();
        std::string text;
        eng::TryFormat(text, format, name);
        csMessagePopup::ShowPopup(text, false);
    }
}

void csStrikerRankupview::ShowRankup(const ZGS_RANKUP_MYSTRIKER_SUCC_U& rec, const jsStrikerlevelupinfo* row,
                                     const jsStrikerlevelupinfo* prev) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr) return;
    csLobbyHub* hub = csLobbyHub::CURRENT;
    if (hub != nullptr) {
        hub->RefreshMygold();
        hub->RefreshQuest();
    }
    // The record filed under the same unique id in csUserManager takes precedence; the reply's own
    // copy is used when none is filed.
    const auto filed = user->m_hashMystrikers.find(rec.m_arrList[0].m_iUniqindex);
    m_Mystriker = filed != user->m_hashMystrikers.end() ? filed->second : rec.m_arrList[0];
    if (csBattleManage::INSTANCE) csBattleManage::ReloadStrikerlist(m_Mystriker);
    // Holding the shared pointer keeps the kind alive while the result page and the ladder are
    // filled.
    const auto kind = strikergrowth::Kind(m_Mystriker.m_iStrikerindex);
    if (!kind) return;
    if (csStrikerrankupresult* result = m_RankupResult.get()) {
        result->gameObject()->SetActive(true);
        // Runs before the rebuild and gets the rows of the step just taken, while the ladder below
        // is drawn for the new grade.
        result->InitRankupResult(m_Mystriker, this, *kind, row, prev, m_iWeaponindex);
    }
    // The copy keeps the argument apart from m_Mystriker, which InitStrikerrankupview assigns.
    const ZGS_MYSTRIKER record = m_Mystriker;
    InitStrikerrankupview(record, *kind);
}

// ---- step rows ----

void csStrikerrankupitem::InitStrikerrankupitem(csStrikerRankupview* view, const ZGS_MYSTRIKER& record,
                                                const jsStrikerdata& kind, const jsStrikerlevelupinfo* row,
                                                const jsStrikerlevelupinfo* prev, bool current, bool done,
                                                int32_t weaponindex) {
    // The view and the rows are kept for the later click. The result page passes no view, which
    // makes its row ignore clicks.
    m_Rankupview = view;
    m_lpLevelupinfo = row;
    m_lpPrevlevelupinfo = prev;
    if (row == nullptr || prev == nullptr) return;
    const std::string target = row->RANKING.value_or("");
    // These sprite names use lower-case grades, unlike the ones csStrikerInfo loads.
    std::string lower = target;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (eng::Image* img = m_imgRank.get()) {
        csIcon::SetSprite(m_imgRank, "Images/UI/Operator/text-rank-" + lower);
        img->SetNativeSize();
    }
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const auto code = [db](const char* key) {
        return db != nullptr ? db->m_Popupcodes.GetText(key) : std::string();
    };
    // The cover does more than dim the button: OnClickedRankup reads its active state to decide
    // whether the step may be taken.
    eng::GameObject* cover = inventory::Child(m_btnRankup.get(), "disable");
    if (m_btnRankup) {
        csIcon::SetText(m_strDisable,
                        done ? " >>                        COMPLETE                        <<"
                             : " >>           " + code("csStrikerrankupitem1-1") + "          << ");
        // At first only the current step is uncovered. The check further down covers it again if
        // the level or a material falls short.
        if (cover != nullptr) cover->SetActive(!current);
    }
    csIcon::SetText(m_strLimitlevel, std::to_string(row->MAXLEVEL));
    // The bonus is the weapon's ATTACK times TIERGROW of the target grade, so 200 and 0.5 show
    // "+100". A missing weapon or tier row makes it 0.
    float attack = 0.f;
    const jsStrikerTierinfo* tier = nullptr;
    if (db != nullptr) {
        if (const auto w = db->m_hashStrikerWeapons.find(weaponindex);
            w != db->m_hashStrikerWeapons.end() && w->second)
            attack = w->second->ATTACK;
        if (const auto t = db->m_hashStrikerWeapontierinfo.find(target);
            t != db->m_hashStrikerWeapontierinfo.end() && t->second)
            tier = t->second.get();
    }
    csIcon::SetText(m_strAttackbonus,
                    "+" + eng::Format("{0}", attack * (tier != nullptr ? tier->TIERGROW : 0.f)));
    if (eng::Image* skill = m_imgUnlockskill.get()) {
        // Hidden first, so a tier with no list for this star count shows no unlock image.
        skill->gameObject()->SetActive(false);
        const std::vector<int32_t>* slots = tier != nullptr ? StarList(*tier, kind.STAR) : nullptr;
        if (slots != nullptr) {
            skill->gameObject()->SetActive(true);
            // Only the first unlocked skill is pictured. The table numbers slots from 1 to 6 and
            // SkillOf from 0 to 5, so 1 is the weapon and 6 the active skill. An empty list gives
            // 0, which leaves the sprite unchanged.
            const int32_t slot = slots->empty() ? 0 : slots->front();
            const jsStrikerAwaken* zero = strikergrowth::AwakenRow(0);
            if (zero != nullptr && zero->SKILLDATA && slot >= 1 && slot <= 6)
                for (const jsStrikerskilldata& d : *zero->SKILLDATA)
                    if (d.STRIKERINDEX == record.m_iStrikerindex) {
                        if (const jsStrikerskill* s = strikergrowth::SkillOf(d, slot - 1))
                            csIcon::SetSprite(m_imgUnlockskill,
                                              "Images/UI/Striker/Icon/" + s->ICON.value_or(""));
                        break;
                    }
        }
    }
    // The level needed is the limit of the grade being left: if "C" ends at level 10, the step to
    // "C+" needs level 10. The limit shown above it is the target grade's own.
    const bool short_level = record.m_iLevel < prev->MAXLEVEL;
    if (eng::Text* t = m_strCurlevel.get()) {
        t->SetText("<size=40>" + std::to_string(record.m_iLevel) + "</size>LEVEL");
        t->SetColor(short_level ? kRed : kWhite);
    }
    csIcon::SetText(m_strNeedlevel, "<size=40>" + std::to_string(prev->MAXLEVEL) + "</size>LEVEL");

    bool enough = true;
    // Materials are listed in the kind under the target grade. Without such an entry nothing is
    // asked for and `enough` stays true.
    const auto entry = std::find_if(kind.RANK.begin(), kind.RANK.end(),
                                    [&](const jsOperatorrank& e) { return e.RANKING == target; });
    if (entry != kind.RANK.end()) {
        for (size_t k = 0; k < m_objNeeditems.size(); ++k) {
            eng::GameObject* slot = m_objNeeditems[k].get();
            if (slot == nullptr) continue;
            // Slots after the last entry keep the template's (hidden) state.
            if (!entry->NEEDITEM || k >= entry->NEEDITEM->size()) continue;
            const std::optional<jsNeeditem>* need = &(*entry->NEEDITEM)[k];
            // An entry without a value hides its slot, so a gap in the list does not shift the
            // items after it.
            if (!*need) {
                slot->SetActive(false);
                continue;
            }
            slot->SetActive(true);
            const jsNeeditem& n = **need;
            const int64_t held = csIcon::Held(n.ITEMINDEX);
            eng::GameObject* icon = slot->FindChild("itemicon");
            if (icon != nullptr) {
                if (auto* shortcut = icon->GetComponent<csItemshortcut>())
                    shortcut->InitItemshortcut(n.ITEMINDEX, nullptr);
                if (auto* img = icon->GetComponent<eng::Image>(); img != nullptr && db != nullptr)
                    if (const auto it = db->m_hashIteminfo.find(n.ITEMINDEX);
                        it != db->m_hashIteminfo.end() && it->second && it->second->ICON)
                        if (const csBundleManager* bundles = csBundleManager::INSTANCE.get())
                            img->SetSprite(bundles->Resourceload("Images/UI/" + *it->second->ICON));
                inventory::ShowChild(icon, "check", held >= n.COUNT);
                if (eng::GameObject* count = icon->FindChild("Count")) {
                    count->SetActive(true);
                    SetLabel(inventory::Child(count, 0), std::to_string(held));
                }
            }
            // Holding 3 of 5 shows the needed 5 in red and blocks the step. The loop goes on after
            // a shortage because the remaining slots still have to be drawn.
            const bool is_short = held < n.COUNT;
            SetLabel(slot->FindChild("tagname"), std::to_string(n.COUNT), is_short ? &kRed : &kWhite);
            if (is_short) enough = false;
        }
    }
    // Applies to the current step alone, as the other rows are covered already and keep their own
    // text.
    if (current && m_btnRankup && (!enough || short_level)) {
        csIcon::SetText(m_strDisable, " >>                       " + code("csBattleshipinfo1-3") +
                                          "                       << ");
        if (cover != nullptr) cover->SetActive(true);
    }
    if (csStrikerInfo* info = m_Strikerinfo.get()) info->InitStrikerInfo(record, kind, false);
    if (csStrikerStatus* status = m_Strikerstatus.get()) {
        // Compares the stats at the old grade's limit with those one level higher, the first level
        // the new grade opens up. Values 0 to 3 of both lists are read.
        const std::vector<float> a = csStrikerStatus::Stats(record.m_iStrikerindex, prev->MAXLEVEL);
        const std::vector<float> b = csStrikerStatus::Stats(record.m_iStrikerindex, prev->MAXLEVEL + 1);
        // Gains are rounded up, so a rise of 2.3 shows as "+3".
        for (size_t k = 0; k < 4; ++k)
            csIcon::SetText(status->m_strStatus[k], "+" + eng::Format("{0}", std::ceil(b[k] - a[k])));
    }
}

void csStrikerrankupitem::OnClickedRankup() {
    eng::GameObject* cover = inventory::Child(m_btnRankup.get(), "disable");
    // An active cover means the step is done, still ahead or short of something, so the click ends
    // here.
    if (m_btnRankup && cover != nullptr && cover->activeSelf()) return;
    csStrikerRankupview* view = m_Rankupview.get();
    if (view == nullptr || m_lpLevelupinfo == nullptr) return;
    view->Rankup(m_lpLevelupinfo->RANKING.value_or(""), m_lpLevelupinfo, m_lpPrevlevelupinfo);
}

void csStrikerrankupresult::InitRankupResult(const ZGS_MYSTRIKER& record, csStrikerRankupview* /*view*/,
                                             const jsStrikerdata& kind, const jsStrikerlevelupinfo* row,
                                             const jsStrikerlevelupinfo* prev, int32_t weaponindex) {
    LoadModel(m_objStriker, kind);
    // With no view, `current` false and `done` true, the shared row code draws the step as
    // complete and covered.
    if (csStrikerrankupitem* item = m_Strikerrankupitem.get())
        item->InitStrikerrankupitem(nullptr, record, kind, row, prev, false, true, weaponindex);
}
