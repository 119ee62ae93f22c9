/*
 * Fills and drives the detail screen of a single operator, either from an owned record or, for an
 * operator not yet owned, from its index alone. m_lpOperator is the shared state: the rank
 * lookups, costs, requests and equipment slot read it, and a unique index of 0 in it makes the
 * level, rank and lead actions turn away. A press starts a coroutine that sends a request, and a
 * successful level-up refills the whole screen from the player's stored record. The busy flags
 * keep level-up requests from overlapping and hold the screen open until the answer is handled.
 * Child popups and the equipment overlay sit on top of this screen and take the back key before it
 * does.
 */
#include "game/screens/operator/csOperatorSetting.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/util/Random.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsOperator.h"
#include "game/screens/operator/csOperatorInfo.h"
#include "game/screens/operator/csOperatorKit.h"
#include "game/screens/operator/csOperatorequipChangeview.h"
#include "game/screens/operator/csOperatorequipicon.h"
#include "game/screens/operator/csOperatorequipinfo.h"
#include "game/screens/operator/csOperatorgrades.h"
#include "game/screens/operator/csSkillbox.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csIcon.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csMessageitempopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPreview.h"
#include "game/ui/csRequestTask.h"

namespace {

using eng::kRed;
using eng::kWhite;
constexpr const char* kMaxlevelText = "현재 랭크에서의 최대 레벨에 도달하였습니다.";
constexpr const char* kNorankupText = "더 이상 랭크업할 수 없습니다.";

using operatorkit::Popup;

// The user's index leads the key, so accounts sharing a device keep separate settings: user 42
// with ".MYTEAMINDEX" reads "42.MYTEAMINDEX". Without a user manager the index is 0.
std::string UserKey(const char* suffix) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    return std::to_string(user != nullptr ? user->m_iUserindex : 0) + suffix;
}

// Gives null both for an empty reference and for a path that finds nothing, so the setters below
// turn into no-ops when a part is absent from the layout.
eng::GameObject* Child(const eng::Ref<eng::GameObject>& obj, std::string_view path) {
    eng::GameObject* o = obj.get();
    return o != nullptr ? o->FindChild(path) : nullptr;
}

void SetChildActive(const eng::Ref<eng::GameObject>& obj, std::string_view path, bool on) {
    if (eng::GameObject* c = Child(obj, path)) c->SetActive(on);
}

void SetChildText(const eng::Ref<eng::GameObject>& obj, std::string_view path, std::string_view text) {
    if (eng::GameObject* c = Child(obj, path))
        if (auto* t = c->GetComponent<eng::Text>()) t->SetText(text);
}

// Finds the child by position, not by name. The view buttons keep their off mark as the first
// child, so reordering those children would switch the wrong object.
void SetFirstChildActive(const eng::Ref<eng::GameObject>& obj, bool on) {
    if (eng::GameObject* o = obj.get())
        if (eng::GameObject* c = o->GetChild(0)) c->SetActive(on);
}

bool FirstChildActive(const eng::Ref<eng::GameObject>& obj) {
    eng::GameObject* o = obj.get();
    eng::GameObject* c = o != nullptr ? o->GetChild(0) : nullptr;
    return c != nullptr && c->activeSelf();
}

void ShowLabel(const eng::Ref<eng::Text>& label, bool on) {
    if (eng::Text* t = label.get()) t->gameObject()->SetActive(on);
}

void ShowImage(const eng::Ref<eng::Image>& img, bool on) {
    if (eng::Image* i = img.get()) i->gameObject()->SetActive(on);
}

// A cost label: red when short, width fitted to the text.
void ShowCount(const eng::Ref<eng::Text>& label, int64_t count, bool shorts) {
    eng::Text* t = label.get();
    if (t == nullptr) return;
    const std::string amount = eng::Format("{0:#,###}", count);
    t->SetText(shorts ? "<color=#FF0000>" + amount + "</color>" : amount);
    t->SetColor(shorts ? kRed : kWhite);
    // Must follow SetText, because preferredWidth measures the text the label holds at that
    // moment. Only the width changes; the height is written back as it was.
    if (eng::RectTransform* rt = t->rectTransform())
        rt->SetSizeDelta({t->preferredWidth(), rt->sizeDelta().y});
}

// Caps the 64-bit holding before narrowing it. A stock of 3,000,000,000 becomes 2,147,483,647
// instead of wrapping to a negative number that would read as a shortage.
int32_t Owned(int32_t item) {
    return static_cast<int32_t>(std::min<int64_t>(csIcon::Owned(item), INT32_MAX));
}

// Null means either that the tables are not loaded or that the item has no row, and callers treat
// both alike. The pointer refers into the table, which keeps ownership.
const jsIteminfo* ItemRow(int32_t item) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashIteminfo.find(item);
    return it != db->m_hashIteminfo.end() ? it->second.get() : nullptr;
}

}  // namespace

// ---- rules ----

int64_t csOperatorSetting::LevelupCost(int32_t level) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // Without the service table the unit passed to the gold formula is 0, so the cost is still
    // computed rather than refused.
    const int32_t unit = db != nullptr && db->m_Services ? db->m_Services->OPERATORGOLDUNIT : 0;
    return csIcon::LevelupGoldCost(level, unit);
}

int32_t csOperatorSetting::PreferredTeam() {
    const int32_t team = eng::PlayerPrefs::GetInt(UserKey(".MYTEAMINDEX"), 0);
    // The saved value is used as an index into kTeamnames, so a negative or too large one falls
    // back to team 0 instead of reading outside the array.
    return team >= 0 && team < static_cast<int32_t>(kTeamnames.size()) ? team : 0;
}

// Turns a record's skin value into a button slot. Values below kSkinslots are the slot itself;
// larger ones are item indexes whose DATA2 picks the button, so a skin item with DATA2 2 lands on
// slot 5. An operator that is not the lead gets slot 0 whatever its record says, as does an item
// without a row.
int32_t csOperatorSetting::SkinSlot(int32_t skin, bool lead) {
    if (skin < 1 || !lead) return 0;
    if (skin < kSkinslots) return skin;
    if (skin == kSkinslots) return 0;  // 18 names no button
    const jsIteminfo* item = ItemRow(skin);
    if (item == nullptr) return 0;
    switch (item->DATA2) {
        case 1:
            return 4;
        case 2:
            return 5;
        case 10:
            return 6;
        default:
            return 0;
    }
}

// Works the other way from SkinSlot: it turns the selected button into the value sent to the
// server. Slots 4, 5, 6 and 15 to 17 stand for a group of skin items, the others are sent
// unchanged. Slot 5 means group 2, so the result is the item index of a held skin whose DATA2 is
// 2.
int32_t csOperatorSetting::SeniorSkinvalue(int32_t operatorindex, int32_t slot) {
    int32_t group = 0;
    switch (slot) {
        case 4:
            group = 1;
            break;
        case 5:
            group = 2;
            break;
        case 6:
        case 15:
        case 16:
        case 17:
            group = 10;
            break;
        default:
            return slot;
    }
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (db == nullptr || user == nullptr) return 0;
    const auto skins = db->m_hashOperatorSkindatas.find(operatorindex);
    if (skins == db->m_hashOperatorSkindatas.end() || !skins->second) return 0;
    // The first held skin in table order wins, so the row order decides when the player holds
    // several of one group. Holding none gives 0, the same value as the first button.
    for (const jsSkinResources& skin : *skins->second) {
        const jsIteminfo* item = ItemRow(skin.SKININDEX);
        if (item != nullptr && item->DATA2 == group && user->m_hashMyitems.contains(skin.SKININDEX))
            return skin.SKININDEX;
    }
    return 0;
}

// The record keeps its rank as UTF-16 while the table is keyed in UTF-8, hence the conversion.
// Null means a rank without a row; callers then leave the level section alone or drop the action.
const jsOperatorlevelupinfo* csOperatorSetting::RankRow() const {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashOperatorlevelupinfo.find(eng::Utf16ToUtf8(m_lpOperator.m_strRank));
    return it != db->m_hashOperatorlevelupinfo.end() ? it->second.get() : nullptr;
}

// Looks up the same rank as RankRow but in another table: this row lists the materials one
// level-up needs, while RankRow's gives the level limit.
const jsSpaceshipLevelupinfo* csOperatorSetting::TierRow() const {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashOperatortierinfo.find(eng::Utf16ToUtf8(m_lpOperator.m_strRank));
    return it != db->m_hashOperatortierinfo.end() ? it->second.get() : nullptr;
}

// ---- opening ----

void csOperatorSetting::ShowSpeech() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const int32_t kind = m_lpOperator.m_iOperatorindex;
    // The speech tables are indexed directly by operator index, so the range is checked first. The
    // cast to size_t is sound only because negative indexes have already been turned away.
    if (db == nullptr || kind < 0 || static_cast<size_t>(kind) >= db->m_hashOperatorspeeches2.size()) return;
    const auto& table = db->m_hashOperatorspeeches2[static_cast<size_t>(kind)];
    if (!table) return;
    const auto lines = table->find(8);
    if (lines == table->end() || lines->second.empty()) return;
    const int count = static_cast<int>(lines->second.size());
    // The drawn number indexes the list directly, so with three lines it has to stay within 0 to
    // 2. An empty list has returned above and cannot reach the draw.
    const std::string& line = lines->second[static_cast<size_t>(eng::Random::Range(0, count))];
    eng::GameObject* sd = m_objSDOperator.get();
    // The balloon is the second child of the figure's holder and the label is the balloon's first
    // child. ShowArt uses the first child of the same holder, so the order of these children
    // matters.
    eng::GameObject* balloon = sd != nullptr ? sd->GetChild(1) : nullptr;
    eng::GameObject* label = balloon != nullptr ? balloon->GetChild(0) : nullptr;
    if (auto* t = label != nullptr ? label->GetComponent<eng::Text>() : nullptr) t->SetText(line);
}

void csOperatorSetting::ShowArt(int32_t operatorindex) {
    eng::GameObject* sd = m_objSDOperator.get();
    eng::GameObject* figure = sd != nullptr ? sd->GetChild(0) : nullptr;
    auto* graphic = figure != nullptr ? figure->GetComponent<eng::SkeletonGraphic>() : nullptr;
    if (graphic == nullptr) return;
    // The index is padded to three digits, so operator 7 loads
    // "Spine/Plane/Operator_SD_007_SkeletonData". The path has to be set before Initialize(true)
    // rebuilds the figure from it, and the rect can be fitted only once the new figure has bounds.
    graphic->SetSkeletonDataPath("Spine/Plane/" +
                                 eng::Format("Operator_SD_{0:D3}_SkeletonData", operatorindex));
    graphic->Initialize(true);
    graphic->MatchRectTransformWithBounds();
}

// Both settings default to shown for a player who has not touched them. The first child of each
// button is its off mark, so it is lit when the stored setting is false.
void csOperatorSetting::ShowInfowindow() {
    const bool view = eng::PlayerPrefs::GetBool("ISVIEWUI", true);
    if (eng::GameObject* window = m_objInfowindow.get()) window->SetActive(view);
    SetFirstChildActive(m_btnViewUI, !view);
    // The art switch's off mark follows the stored setting too, so that a press flips what is stored.
    SetFirstChildActive(m_btnViewOperator, !eng::PlayerPrefs::GetBool("ISVIEWOPERATOR", true));
}

void csOperatorSetting::SetLeadToggle(bool lead) {
    eng::Toggle* toggle = m_tglSenioroperator.get();
    if (toggle == nullptr) return;
    // Changing the toggle from code reaches OnClickedSetsenior just as a press does, and the flag
    // tells that handler to skip one call. It is raised only when the value really changes:
    // otherwise no call would come to clear it, and the player's next press would be swallowed.
    if (toggle->isOn() != lead) m_bIgnoretoggle = true;
    toggle->SetIsOn(lead);
}

void csOperatorSetting::InitOperatorSetting(const ZGS_MYOPERATOR& record, bool keeplink, bool fromteam,
                                            csBattleshipsetting* teamscreen) {
    // With keeplink the stored team link survives for OnClickExit and OnClikedEquip. The fromteam
    // argument itself still decides below whether the equip button is filled in.
    if (!keeplink) {
        m_bFromteam = fromteam;
        m_Battleshipsetting = teamscreen;
    }
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* user = csUserManager::INSTANCE.get();

    if (record.m_iUniqindex >= 1 && fromteam) {
        if (eng::GameObject* button = m_btnEquip.get())
            if (eng::GameObject* holder = button->parent()) holder->SetActive(true);
        // Searches the three teams for this operator; -1 means it is in none of them, and the
        // search ends at the first team that holds it. A hit offers to unequip from that team, a
        // miss offers to equip into the player's saved team.
        int32_t found = -1;
        if (user != nullptr)
            for (int32_t t = 0; t < 3 && found < 0; ++t)
                for (int32_t id : user->m_Myteams[static_cast<size_t>(t)].m_iOperatorids)
                    if (id == record.m_iUniqindex) {
                        found = t;
                        break;
                    }
        std::string text;
        if (found >= 0) {
            m_bInteam = true;
            text =
                std::string(kTeamnames[static_cast<size_t>(found)]) + " <color=red>Unequip</color> operator";
        } else {
            text = std::string(kTeamnames[static_cast<size_t>(PreferredTeam())]) +
                   " <color=yellow>Equip</color> operator";
        }
        SetChildText(m_btnEquip, "enable/text", text);
    }

    m_lpOperator = record;  // the speech and art read the kind from here
    if (record.m_iOperatorindex != csOperatoricon::kNotOwnedIndex) ShowSpeech();
    ShowArt(record.m_iOperatorindex);
    // The re-show refill keeps what the opening's pause found.
    m_bPausedpreview = csPreview::PauseCovered() || m_bPausedpreview;

    // The info panel's return value decides whether the awaken button lights up. Without a panel
    // the button stays dark.
    const bool awaken = m_Operatorinfo ? m_Operatorinfo->InitOperatorInfo(record, false, false) : false;
    SetChildActive(m_btnAwaken, "enable", awaken);

    // Level 1 is the lowest level, so there is nothing to step down to; OnClickedDown makes the
    // same test.
    if (eng::GameObject* down = m_btnDown.get()) down->SetActive(record.m_iLevel > 1);
    csIcon::SetActive(m_objLock, false);
    SetChildText(m_btnAwaken, "text", Popup("csOperatorSetting1-2"));
    SetChildText(m_btnAwaken, "enable/text", Popup("csOperatorSetting1-2"));
    if (csOperatorInfo* info = m_Operatorinfo.get())
        if (info->m_sldExp) info->m_sldExp->gameObject()->SetActive(true);
    csIcon::SetActive(m_uiChiptext, false);

    // Only the first skin button is left visible. The selection made further down still works on
    // any slot within kSkinslots.
    for (int32_t i = 0; i < kSkinslots; ++i) csIcon::SetActive(m_btnSkins[static_cast<size_t>(i)], i == 0);
    // A refill can come while the previous scroll is running, for example during a held level-up.
    // Stopping it first keeps two coroutines from moving the same list.
    StopCoroutine("CoSkinscroll");
    StartCoroutine(CoSkinscroll(), "CoSkinscroll");

    if (csSkillbox* box = m_Skillbox.get()) box->InitSkillbox(record, record.m_strRank, {}, nullptr, false);

    ShowEquipslot();

    // The mark is cleared first and lit again only when the next awaken step exists and the player
    // has enough pieces. An operator at awaken 2 looks up step 3; past the last step the lookup
    // fails and the mark stays off. The pieces are an item found at kEssencebase plus the
    // operator's index.
    SetChildActive(m_btnAwaken, "alimicon", false);
    if (db != nullptr)
        if (const auto step = db->m_hashOperatorAwakens.find(record.m_iAwaken + 1);
            step != db->m_hashOperatorAwakens.end() && step->second &&
            Owned(kEssencebase + record.m_iOperatorindex) >= step->second->NEEDPIECES)
            SetChildActive(m_btnAwaken, "alimicon", true);

    const bool lead = user != nullptr && user->m_iSenioroperatorindex == record.m_iUniqindex;
    SetLeadToggle(lead);
    OnClickedSkin(SkinSlot(record.m_iSkin, lead));

    // A rank the level-up table lacks leaves the level section as it was.
    if (const jsOperatorlevelupinfo* row = RankRow()) ShowLevelsection(*row);

    ShowInfowindow();
    csIcon::SetActive(m_objMarketplanetitem, false);
}

void csOperatorSetting::InitOperatorSetting(int32_t operatorindex, bool fromteam,
                                            csBattleshipsetting* teamscreen) {
    m_bFromteam = fromteam;
    m_Battleshipsetting = teamscreen;
    ZGS_MYOPERATOR record;
    record.m_iOperatorindex = operatorindex;
    record.m_strRank = u"C";
    record.m_iLevel = 1;
    // Stored before ShowSpeech, which takes the operator index from m_lpOperator rather than from
    // an argument.
    m_lpOperator = record;
    ShowSpeech();
    ShowArt(operatorindex);
    // The re-show refill keeps what the opening's pause found.
    m_bPausedpreview = csPreview::PauseCovered() || m_bPausedpreview;
    if (csOperatorInfo* info = m_Operatorinfo.get()) info->InitOperatorInfo(record, false, false);

    csIcon::SetActive(m_btnDown, false);
    csIcon::SetActive(m_objLock, true);
    SetChildText(m_btnAwaken, "text", Popup("csOperatorSetting1-1"));
    SetChildText(m_btnAwaken, "enable/text", Popup("csOperatorSetting1-1"));
    if (csOperatorInfo* info = m_Operatorinfo.get())
        if (info->m_sldExp) info->m_sldExp->gameObject()->SetActive(true);
    csIcon::SetActive(m_uiChiptext, true);

    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const int32_t needed = db != nullptr ? db->m_iPickoveresse : 0;
    const int32_t owned = Owned(kEssencebase + operatorindex);
    if (csOperatorInfo* info = m_Operatorinfo.get()) {
        if (eng::Slider* slider = info->m_sldExp.get()) {
            // The maximum is set before the value, so that the value is placed on the new range
            // and not on the one left from an earlier use of the bar.
            slider->SetMaxValue(static_cast<float>(needed));
            slider->SetValue(static_cast<float>(owned));
        }
        if (eng::Text* exp = info->m_strExp.get()) {
            // With 12 pieces held and 30 needed the label reads "<color=red>12</color> / 30", so
            // the red covers only the held amount.
            exp->SetText((owned < needed ? "<color=red>" : "") + std::to_string(owned) + "</color> / " +
                         std::to_string(needed));
            exp->gameObject()->SetActive(true);
        }
    }
    SetChildActive(m_btnAwaken, "enable", owned >= needed);

    for (int32_t i = 0; i < kSkinslots; ++i) csIcon::SetActive(m_btnSkins[static_cast<size_t>(i)], i == 0);
    if (csSkillbox* box = m_Skillbox.get()) box->InitSkillbox(record, record.m_strRank, {}, nullptr, false);
    SetChildActive(m_btnAwaken, "alimicon", false);
    SetLeadToggle(false);
    OnClickedSkin(0);
    ShowImage(m_imgHardronicon, false);
    ShowLabel(m_strHardroncount, false);
    ShowImage(m_imgRaremetalicon, false);
    ShowLabel(m_strRaremetalcount, false);
    ShowInfowindow();
    csIcon::SetActive(m_objMarketplanetitem, false);
}

// Draws one of two states. Below the rank's limit it shows the price of the next level and
// rebuilds the list of what is missing; at the limit it hides the price and offers the rank-up.
// The material icons are hidden first because the number of materials depends on the rank.
void csOperatorSetting::ShowLevelsection(const jsOperatorlevelupinfo& row) {
    ShowImage(m_imgHardronicon, false);
    ShowLabel(m_strHardroncount, false);
    ShowImage(m_imgRaremetalicon, false);
    ShowLabel(m_strRaremetalcount, false);

    if (m_lpOperator.m_iLevel < row.MAXLEVEL) {
        ShowLabel(m_strLevelupmessage, false);
        csIcon::SetActive(m_tfNeeditemparent, true);
        csIcon::SetActive(m_btnExpup, true);
        SetChildActive(m_btnExpup, "enable", true);
        // OnClickedExpplus and ShowNeeditems read this list later, so it has to match the prices
        // shown. Leftovers from the previous level would block a level-up the player can now pay
        // for.
        m_arrMissingitems.clear();

        const int64_t cost = LevelupCost(m_lpOperator.m_iLevel);
        const csUserManager* user = csUserManager::INSTANCE.get();
        // Without a user the wallet counts as 0, so any price above 0 is marked short.
        const bool goldshort = (user != nullptr ? user->m_lGold : 0) < cost;
        if (goldshort) m_arrMissingitems.push_back(kGoldmarker);
        ShowCount(m_strGoldcount, cost, goldshort);

        if (const jsSpaceshipLevelupinfo* tier = TierRow(); tier && tier->NEEDITEM) {
            for (size_t i = 0; i < tier->NEEDITEM->size(); ++i) {
                const jsNeeditem& need = (*tier->NEEDITEM)[i];
                // The first material takes the hardron icon and label, a later one the raremetal
                // pair. A rank with a single material leaves the second pair hidden.
                const eng::Ref<eng::Image>& icon = i == 0 ? m_imgHardronicon : m_imgRaremetalicon;
                const eng::Ref<eng::Text>& count = i == 0 ? m_strHardroncount : m_strRaremetalcount;
                ShowImage(icon, true);
                ShowLabel(count, true);
                // Holding exactly the needed count is enough: with 5 needed, 5 held passes and 4
                // held is marked short and listed as missing.
                const bool shorts = Owned(need.ITEMINDEX) < need.COUNT;
                if (shorts) m_arrMissingitems.push_back(need.ITEMINDEX);
                if (const jsIteminfo* item = ItemRow(need.ITEMINDEX); item && item->ICON)
                    csIcon::SetSprite(icon, "Images/UI/" + *item->ICON);
                if (eng::Image* img = icon.get())
                    if (auto* shortcut = img->gameObject()->GetComponent<csItemshortcut>())
                        shortcut->InitItemshortcut(need.ITEMINDEX, gameObject());
                ShowCount(count, need.COUNT, shorts);
            }
        }

        // Below the limit this button stays lit too, because OnClickedRankup then opens the
        // level-up popup instead of the rank-up.
        SetChildActive(m_btnRankup, "enable", true);
        if (eng::GameObject* enable = Child(m_btnRankup, "enable"))
            if (eng::GameObject* image = enable->GetChild(1))
                if (auto* img = image->GetComponent<eng::Image>()) img->SetColor(kWhite);
        SetChildText(m_btnRankup, "text", Popup("csBattleshipinfo1-2"));
        SetChildText(m_btnRankup, "enable/text", Popup("csBattleshipinfo1-2"));
    } else {
        ShowLabel(m_strLevelupmessage, true);
        csIcon::SetActive(m_tfNeeditemparent, false);
        // An empty next rank means the operator is at the end of the ranks, and the button loses
        // its lit look.
        const std::string_view next = csOperatorgrades::NextRank(m_lpOperator.m_strRank);
        SetChildText(m_btnRankup, "text", Popup("csBattleshipinfo1-3"));
        SetChildText(m_btnRankup, "enable/text", Popup("csBattleshipinfo1-3"));
        csIcon::SetActive(m_btnExpup, false);
        SetChildActive(m_btnRankup, "enable", !next.empty());
    }
}

// ---- skins and views ----

void csOperatorSetting::OnClickedSkin(int32_t slot) {
    // A slot outside the buttons selects the first one. This also keeps m_iSelectedskin a valid
    // index for OnClickedOperatorFullview, which uses it without a check of its own.
    if (slot < 0 || slot >= kSkinslots) slot = 0;
    for (int32_t i = 0; i < kSkinslots; ++i)
        SetChildActive(m_btnSkins[static_cast<size_t>(i)], "Selected", i == slot);
    const eng::Ref<eng::GameObject>& chosen = m_btnSkins[static_cast<size_t>(slot)];
    const eng::GameObject* locked = Child(chosen, "Locked");
    // A locked skin can still be selected, but its marker and frame are dimmed to kLockedgrey;
    // otherwise the factor is 1 and they show in full colour.
    const float grey = locked != nullptr && locked->activeSelf() ? kLockedgrey : 1.f;
    const eng::Color shade(grey, grey, grey, 1.f);
    if (eng::Image* marker = m_objSkinselected.get()) marker->SetColor(shade);
    if (eng::GameObject* selected = Child(chosen, "Selected"))
        if (auto* img = selected->GetComponent<eng::Image>()) img->SetColor(shade);
    m_iSelectedskin = slot;
    StopCoroutine("CoSkinselected");
    StartCoroutine(CoSkinselected(slot), "CoSkinselected");
    m_arrSpeeches.clear();
}

// Moves the selection marker beside the chosen button. It waits a frame because the buttons may
// have been shown or hidden in the same call, and their positions are dependable only after the
// layout has run. Only the height is copied; the marker keeps its own x and z.
eng::Task csOperatorSetting::CoSkinselected(int32_t slot) {
    co_await eng::NextFrame();
    eng::Image* marker = m_objSkinselected.get();
    eng::GameObject* button = m_btnSkins[static_cast<size_t>(slot)].get();
    if (marker == nullptr || button == nullptr) co_return;
    const eng::Vector3 at = marker->transform()->position();
    marker->transform()->SetPosition({at.x, button->transform()->position().y, at.z});
}

// Runs the skin list from its top (1) to its bottom (0) when the screen is filled. At 10 units a
// second this takes about a tenth of a second, or some six frames at 60 frames a second. The clamp
// at 0 ends the loop exactly at the bottom.
eng::Task csOperatorSetting::CoSkinscroll() {
    eng::GameObject* view = Child(m_objSkinbtnwindow, "Menu Scroll View");
    eng::ScrollRect* scroll = view != nullptr ? view->GetComponent<eng::ScrollRect>() : nullptr;
    if (scroll == nullptr) co_return;
    float y = 1.f;
    scroll->SetNormalizedPosition({0.f, 1.f});
    while (y > 0.f) {
        co_await eng::NextFrame();
        y = std::max(0.f, y - eng::Time::deltaTime * 10.f);
        if (eng::ScrollRect* s = view != nullptr ? view->GetComponent<eng::ScrollRect>() : nullptr)
            s->SetNormalizedPosition({0.f, y});
    }
}

void csOperatorSetting::OnClickedViewOperator() {
    // The off mark as it stands before the press is the new setting. If it is lit the art was
    // hidden, so true is stored and the mark goes out; a second press reverses both.
    const bool shown = FirstChildActive(m_btnViewOperator);
    eng::PlayerPrefs::SetBool("ISVIEWOPERATOR", shown);
    SetFirstChildActive(m_btnViewOperator, !shown);
    if (eng::GameObject* tavik = m_objTavikoperator.get())
        if (auto* graphic = tavik->GetComponentInChildren<eng::SkeletonGraphic>(true))
            graphic->SetColor(!shown ? kWhite : eng::Color(0.f, 0.f, 0.f, 1.f));
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMainlobby(0);
}

void csOperatorSetting::OnClickedViewUI() {
    // Same flip as in OnClickedViewOperator: a lit off mark means the window was hidden, so the
    // press stores true and shows it again.
    const bool shown = FirstChildActive(m_btnViewUI);
    eng::PlayerPrefs::SetBool("ISVIEWUI", shown);
    csIcon::SetActive(m_objInfowindow, shown);
    SetFirstChildActive(m_btnViewUI, !shown);
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMainlobby(0);
}

void csOperatorSetting::OnClickedOperatorFullview() {
    // A locked skin has no full view, so the press does nothing while the lock is lit.
    const eng::GameObject* locked = Child(m_btnSkins[static_cast<size_t>(m_iSelectedskin)], "Locked");
    if (locked != nullptr && locked->activeSelf()) return;
    if (csLobbyHub* hub = csLobbyHub::CURRENT)
        hub->ShowOperatorView(gameObject(), m_lpOperator.m_iOperatorindex, m_iSelectedskin, false, false,
                              false);
}

void csOperatorSetting::OnClickedOperatoredit() {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowLobbyeditView(gameObject());
}

// ---- closing ----

void csOperatorSetting::Close(bool toteam) {
    // The object may outlive this call for a moment, so the index is cleared first: handlers and
    // loops that test it for 0 then do nothing more for this operator.
    m_lpOperator.m_iUniqindex = 0;
    if (csOperatorInfo* info = m_Operatorinfo.get()) info->DestroyOperatorinfo();
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
    csPreview::RestartCovered(m_bPausedpreview);
    // A return to the team screen ends here; the lobby's level-up icons are checked only on the
    // other way out.
    if (toteam) return;
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->CheckLevelupIcons();
}

void csOperatorSetting::OnClickExit() {
    // A running request still has its answer to show on this screen, so leaving is refused until
    // the busy flags drop. The back key comes through here as well and waits in the same way.
    if (m_bLevelupbusy || m_bAwakenbusy) return;
    if (csBattleshipsetting* team = m_Battleshipsetting.get(); team && m_bFromteam) {
        team->CancelOperatorTeamselect();
        team->ReloadTotalinfo();
    }
    Close(false);
}

void csOperatorSetting::OnClikedEquip() {
    if (m_bLevelupbusy || m_bAwakenbusy) return;
    // The team screen has to be told before Close, which sets the unique index to 0. m_bInteam
    // tells it whether the operator was found in a team when the screen was filled.
    if (csBattleshipsetting* team = m_Battleshipsetting.get(); team && m_bFromteam)
        team->OperatorTeamSelect(m_bInteam, m_lpOperator.m_iUniqindex);
    Close(true);
}

// ---- level and rank ----

void csOperatorSetting::OnClickedExpplus() {
    if (m_lpOperator.m_iUniqindex == 0 || m_bLevelupbusy || m_bAwakenbusy) return;
    // The shortage is tested before the level limit and answered with the list of needs. The list
    // was built when the level section was last drawn, so no request is spent on a price the
    // screen already shows as short.
    if (!m_arrMissingitems.empty()) {
        ShowNeeditems();
        return;
    }
    const jsOperatorlevelupinfo* row = RankRow();
    if (row == nullptr) return;
    if (m_lpOperator.m_iLevel >= row->MAXLEVEL) {
        csMessagePopup::ShowPopup(kMaxlevelText, false);
        return;
    }
    // Raised here and not inside the coroutine, so a second press is turned away at once. The hold
    // object in CoOperatorLevelup lowers it again when the coroutine ends.
    m_bLevelupbusy = true;
    StartCoroutine(CoOperatorLevelup(false), "CoOperatorLevelup");
}

void csOperatorSetting::OnPointerdownLevelup() {
    m_bLevelupheld = true;
    StopCoroutine("CoHoldLevelup");
    StartCoroutine(CoHoldLevelup(), "CoHoldLevelup");
}

void csOperatorSetting::OnPointerupLevelup() {
    m_bLevelupheld = false;
    // Letting go stops only the repeating loop. A request already sent runs in its own coroutine,
    // and its answer is still shown.
    StopCoroutine("CoHoldLevelup");
}

// Repeats single level-ups while the button is held. The first half second separates a hold from a
// plain press, which OnClickedExpplus handles. The loop tests level, gold and materials afresh on
// each pass, and ends without a popup when one of them fails.
eng::Task csOperatorSetting::CoHoldLevelup() {
    co_await eng::WaitSeconds(0.5f);
    const jsOperatorlevelupinfo* row = RankRow();
    while (m_bLevelupheld) {
        if (row == nullptr || m_lpOperator.m_iUniqindex == 0 || m_lpOperator.m_iLevel >= row->MAXLEVEL) break;
        if (csIcon::Gold() < LevelupCost(m_lpOperator.m_iLevel)) break;
        bool shorts = false;
        if (const jsSpaceshipLevelupinfo* tier = TierRow(); tier && tier->NEEDITEM)
            for (const jsNeeditem& need : *tier->NEEDITEM)
                shorts = shorts || Owned(need.ITEMINDEX) < need.COUNT;
        if (shorts) break;
        if (m_bLevelupbusy || m_bAwakenbusy) {  // a press's own request still runs
            co_await eng::NextFrame();
            continue;
        }
        // The next pass has to wait until this flag falls, so held requests go out one after
        // another and each test sees the holdings left by the answer before it.
        m_bLevelupbusy = true;
        StartCoroutine(CoOperatorLevelup(false), "CoOperatorLevelup");
        while (m_bLevelupbusy) co_await eng::NextFrame();
    }
}

// Asks the server for the batch form of the level-up, sent as 1 where a single one sends 0. Prices
// are not tested here; a refusal over missing materials comes back through ProcessOperatorLevelup.
void csOperatorSetting::BatchLevelup() {
    if (m_bLevelupbusy || m_bAwakenbusy || m_lpOperator.m_iUniqindex == 0) return;
    m_bLevelupbusy = true;
    StartCoroutine(CoOperatorLevelup(true), "CoOperatorLevelup");
}

eng::Task csOperatorSetting::CoOperatorLevelup(bool batch) {
    csBusyHold<csOperatorSetting> hold{this, &csOperatorSetting::m_bLevelupbusy};
    // Copied before the wait, because m_lpOperator can be refilled or cleared while the request is
    // out. The lambda captures the copies and does not touch the screen.
    const int32_t myoperator = m_lpOperator.m_iUniqindex;
    // The screen's own texts: a refusal naming a missing material lists the needs; an empty batch
    // shows nothing.
    eng::TaskOf<csOutcome<ZGS_OPERATOR_LEVELUP_SUCC_U>> call =
        csRequestTask::Call<ZGS_OPERATOR_LEVELUP_SUCC_U>(
            [myoperator, batch](csNetworkManager& n) {
                return n.SendOperatorLevelup(myoperator, batch ? 1 : 0);
            },
            {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_OPERATOR_LEVELUP_SUCC_U> outcome = co_await call;
    ProcessOperatorLevelup(outcome);
    // The hold object lives until the coroutine ends, so the busy flag stays up a tenth of a
    // second after the answer is shown. This spaces out the requests of a held button.
    co_await eng::WaitSeconds(0.1f);
}

// Sorts the answer: success redraws the screen and plays the effect, a refusal with a result above
// 1 lists the needs, and any other refusal shows the general failure text. A result of 3 therefore
// opens the list, a result of 1 the failure text. Outcomes outside these cases change nothing on
// screen.
void csOperatorSetting::ProcessOperatorLevelup(const csOutcome<ZGS_OPERATOR_LEVELUP_SUCC_U>& outcome) {
    if (outcome.ok()) {
        ShowLevelup(outcome.value());
        StopCoroutine("CoLevelupEffect");
        StartCoroutine(CoLevelupEffect(), "CoLevelupEffect");
    } else if (outcome.refused() && outcome.result() > 1) {
        ShowNeeditems();
    } else if (outcome.refused() || (outcome.unreadable() && outcome.answer().Opcode() != 0)) {
        // An answer that came but cannot be used is told as a failure, not passed over in silence.
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
    }
}

void csOperatorSetting::ShowLevelup(const ZGS_OPERATOR_LEVELUP_SUCC_U& rec) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (csLobbyHub* hub = csLobbyHub::CURRENT) {
        hub->RefreshMygold();
        hub->RefreshQuest();
    }
    // The answer's own record serves only the analytics event. The screen is refilled from the
    // player's stored operators, so it shows the same data as the rest of the game.
    const ZGS_MYOPERATOR levelled = rec.m_arrOperators[0];
    // Without a user there is no map to search, so an empty iterator stands in. The next condition
    // tests the user first and so does not compare that iterator.
    const auto filed = user != nullptr ? user->m_hashMyoperators.find(m_lpOperator.m_iUniqindex)
                                       : decltype(user->m_hashMyoperators.end()){};
    if (user != nullptr && filed != user->m_hashMyoperators.end()) {
        const ZGS_MYOPERATOR shown = filed->second;
        // keeplink is false, but the stored link is handed straight back, so the tie to the team
        // screen survives the refill.
        InitOperatorSetting(shown, false, m_bFromteam, m_Battleshipsetting.get());
    } else {
        m_lpOperator.m_iUniqindex = 0;  // no longer owned: nothing left to level
    }
    if (user == nullptr) return;
    // Operator 7 reaching level 12 is logged as "OPERATORLEVELUP_7_12", with the same numbers
    // repeated as parameters.
    eng::Device::Analytics().LogEvent(
        eng::Format("OPERATORLEVELUP_{0}_{1}", levelled.m_iOperatorindex, levelled.m_iLevel),
        {{"item_id", std::to_string(static_cast<int64_t>(user->m_iUserindex))},
         {"item_name", user->m_strNickname},
         {"OPERATORINDEX", std::to_string(levelled.m_iOperatorindex)},
         {"OPERATORLEVEL", std::to_string(levelled.m_iLevel)}});
}

// Gold is compared with the wallet at this moment, while the materials are those recorded as
// missing when the level section was last drawn. The entries carry the full price, not the part
// that is lacking.
void csOperatorSetting::ShowNeeditems() {
    std::vector<jsNeeditem> items;
    const int64_t cost = LevelupCost(m_lpOperator.m_iLevel);
    // A need's count is a 32-bit number, so a larger gold price is capped at the highest value it
    // can hold.
    if (csIcon::Gold() < cost)
        items.push_back({kGoldmarker, static_cast<int32_t>(std::min<int64_t>(cost, INT32_MAX))});
    if (const jsSpaceshipLevelupinfo* tier = TierRow(); tier && tier->NEEDITEM)
        for (const jsNeeditem& need : *tier->NEEDITEM)
            if (std::find(m_arrMissingitems.begin(), m_arrMissingitems.end(), need.ITEMINDEX) !=
                m_arrMissingitems.end())
                items.push_back(need);
    csMessageitempopup::ShowNeeditemPopup(Popup("csOperatorSetting1-7"), items);
}

eng::Task csOperatorSetting::CoLevelupEffect() {
    // Switched off for a frame before it is switched on, so that the effect starts over when
    // another level-up arrives while it is still showing.
    csIcon::SetActive(m_objLevelup, false);
    co_await eng::NextFrame();
    csIcon::SetActive(m_objLevelup, true);
    co_await eng::WaitSeconds(0.5f);
    csIcon::SetActive(m_objLevelup, false);
}

eng::GameObject* csOperatorSetting::OpenChildpopup(const eng::Ref<eng::ObjectTemplate>& tmpl,
                                                   const char* initialiser) {
    const eng::ObjectTemplate* t = tmpl.get();
    if (t == nullptr) return nullptr;
    eng::GameObject* popup = eng::Instantiate(t, gameObject());
    if (popup == nullptr) return nullptr;
    // Remembered so that FixedUpdate leaves the back key to the popup for as long as it is open.
    m_objChildpopup = popup;
    popup->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    popup->transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (eng::GameObject* canvas = csUIView::SceneCanvas())
        if (eng::RectTransform* rt = popup->rectTransform(); rt && canvas->rectTransform())
            rt->SetSizeDelta(canvas->rectTransform()->sizeDelta());
    // The popup is made active before the message goes out, so that it is able to receive its
    // initialiser.
    popup->SetActive(true);
    // The initialiser is found by name, so the string has to match a message the popup's class
    // registers, as csOperatorRankuppopup does with InitOperatorRankup. The popup receives this
    // screen as its opener.
    popup->SendMessage(initialiser, static_cast<eng::Object*>(this));
    return popup;
}

void csOperatorSetting::OnClickedDown() {
    if (m_lpOperator.m_iLevel <= 1) return;
    OpenChildpopup(m_pfLeveldownpopup, "InitOperatorLeveldown");
}

// One button serves two purposes. With a level limit of 20, a press at level 19 opens the level-up
// popup and a press at level 20 opens the rank-up popup.
void csOperatorSetting::OnClickedRankup() {
    if (m_lpOperator.m_iUniqindex == 0) return;
    const jsOperatorlevelupinfo* row = RankRow();
    if (row == nullptr) return;
    if (m_lpOperator.m_iLevel < row->MAXLEVEL) {
        OpenChildpopup(m_pfLeveluppopup, "InitLeveluppopup");
        return;
    }
    eng::GameObject* button = m_btnRankup.get();
    // The lit look is read from the button's fourth child, by position. When it is off there is no
    // further rank to reach, and the player is told so instead of seeing the popup.
    eng::GameObject* look = button != nullptr ? button->GetChild(3) : nullptr;
    if (look == nullptr || !look->activeSelf()) {
        csMessagePopup::ShowPopup(kNorankupText, false);
        return;
    }
    OpenChildpopup(m_pfOperatorRankuppopup, "InitOperatorRankup");
}

// ---- equipment slot ----

bool csOperatorSetting::EquipUnlocked() const {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (db == nullptr || !db->m_Services || user == nullptr) return false;
    return jsServiceArray::IsOpened(db->m_Services->OPERATOREQUIPOPENLEVEL, user->NORMALLASTMISSION());
}

eng::GameObject* csOperatorSetting::EquipIcon() const {
    eng::GameObject* slot = Child(m_objEquipback, "GameItemitem");
    return slot != nullptr ? slot->GetChild(0) : nullptr;
}

void csOperatorSetting::ShowEquipFrame(bool on) const {
    if (eng::GameObject* icon = EquipIcon())
        if (eng::GameObject* frame = icon->GetChild(1)) frame->SetActive(on);
}

void csOperatorSetting::MoveEquipback(eng::GameObject* parent) const {
    eng::GameObject* back = m_objEquipback.get();
    // The slot is moved onto the dark backdrop while the equipment overlay is open and back again
    // afterwards. The true argument keeps its place on screen although its parent changes. A slot
    // already under that parent is left alone.
    if (back != nullptr && parent != nullptr && back->parent() != parent) back->SetParent(parent, true);
}

// The icon is shown only when the slot is open and the player still holds the piece the record
// names. If either fails, control falls through to the last line and the icon is hidden.
void csOperatorSetting::ShowEquipslot() {
    const bool unlocked = EquipUnlocked();
    SetChildActive(m_objEquipback, "lock", !unlocked);
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (m_lpOperator.m_iEquipuniqindex >= 1 && unlocked && user != nullptr)
        if (const auto it = user->m_hashMyoperatorequips.find(m_lpOperator.m_iEquipuniqindex);
            it != user->m_hashMyoperatorequips.end()) {
            const ZGS_MYOPERATOREQUIP record = it->second;
            ChangeEquip(record);
            return;
        }
    if (eng::GameObject* icon = EquipIcon()) icon->SetActive(false);
}

void csOperatorSetting::ChangeEquip(const ZGS_MYOPERATOREQUIP& record) {
    OnClickExitAccessory();
    eng::GameObject* icon = EquipIcon();
    // A piece counts as worn only if its own record names this operator. If the screen shows
    // operator 9 and the piece now names 12, the slot is emptied. The test for a positive index
    // keeps an operator that is not owned from matching a piece that names 0.
    if (m_lpOperator.m_iUniqindex > 0 && record.m_iOperatoruniqindex == m_lpOperator.m_iUniqindex) {
        if (icon != nullptr) icon->SetActive(true);
        m_lpOperator.m_iEquipuniqindex = record.m_iUniqindex;
        if (const csJsondatas* db = csJsondatas::INSTANCE.get())
            if (const auto row = db->m_hashOperatorequips.find(record.m_iEquipindex);
                row != db->m_hashOperatorequips.end() && row->second)
                if (auto* equipicon = icon != nullptr ? icon->GetComponent<csOperatorequipicon>() : nullptr)
                    equipicon->InitEquipicon(m_lpOperator.m_iOperatorindex, record, *row->second);
    } else {
        if (icon != nullptr) icon->SetActive(false);
        m_lpOperator.m_iEquipuniqindex = 0;
    }
    // The frame marks the slot only while the overlay is open. The skill box comes last because it
    // is filled from m_lpOperator, whose equipment index was updated above.
    ShowEquipFrame(false);
    if (csSkillbox* box = m_Skillbox.get())
        box->InitSkillbox(m_lpOperator, m_lpOperator.m_strRank, {}, nullptr, false);
}

void csOperatorSetting::OnClickedAccessory() {
    eng::GameObject* back = m_objBlackback.get();
    // A lit backdrop means the overlay is already open, so a second press on the slot is ignored.
    if (!EquipUnlocked() || back == nullptr || back->activeSelf()) return;
    back->SetActive(true);
    MoveEquipback(back);
    const csUserManager* user = csUserManager::INSTANCE.get();
    const ZGS_MYOPERATOREQUIP* worn = nullptr;
    if (user != nullptr && m_lpOperator.m_iEquipuniqindex != 0)
        if (const auto it = user->m_hashMyoperatorequips.find(m_lpOperator.m_iEquipuniqindex);
            it != user->m_hashMyoperatorequips.end())
            worn = &it->second;
    // A piece the player no longer holds counts as none: the change list opens.
    if (worn == nullptr) {
        if (csOperatorequipChangeview* change = m_Equipchangeview.get()) {
            change->gameObject()->SetActive(true);
            change->InitEquipChangeview(m_lpOperator.m_iUniqindex, 0, this);
        }
        return;
    }
    ShowEquipFrame(true);
    if (csOperatorequipinfo* info = m_Equipinfoview.get()) {
        // The view is filled from a copy, so it does not depend on the map entry staying where it
        // is.
        const ZGS_MYOPERATOREQUIP record = *worn;
        info->gameObject()->SetActive(true);
        info->InitOperatorequipinfo(m_lpOperator.m_iUniqindex, m_lpOperator.m_iEquipuniqindex, record, this);
    }
}

void csOperatorSetting::OnClickExitAccessory() {
    ShowEquipFrame(false);
    // Puts the slot back beside the info panel before the backdrop is hidden; left on the
    // backdrop, it would vanish with it.
    if (csOperatorInfo* info = m_Operatorinfo.get()) MoveEquipback(info->gameObject()->parent());
    csIcon::SetActive(m_objBlackback, false);
    // Both equipment screens sit on the backdrop: the next opening shows only the one it asks for.
    if (csOperatorequipinfo* view = m_Equipinfoview.get()) view->gameObject()->SetActive(false);
    if (csOperatorequipChangeview* view = m_Equipchangeview.get()) view->gameObject()->SetActive(false);
}

// Goes straight to the change list for a given piece. Unlike OnClickedAccessory it does not stop
// when the backdrop is already up, so it also works from within the open overlay.
void csOperatorSetting::ShowEquipChangeview(int32_t myequipindex) {
    ShowEquipFrame(true);
    csIcon::SetActive(m_objBlackback, true);
    MoveEquipback(m_objBlackback.get());
    if (csOperatorequipChangeview* change = m_Equipchangeview.get()) {
        change->gameObject()->SetActive(true);
        change->InitEquipChangeview(m_lpOperator.m_iUniqindex, myequipindex, this);
    }
}

void csOperatorSetting::OperatorequipUpgraded(int32_t myoperatorindex, int32_t myequipindex) {
    csOperatorequipinfo* info = m_Equipinfoview.get();
    const csUserManager* user = csUserManager::INSTANCE.get();
    // Only a view that is really on screen is redrawn; a closed one is filled when it next opens.
    // The record is read again from the player's store so that it shows the values after the
    // upgrade.
    if (info == nullptr || !info->gameObject()->activeInHierarchy() || user == nullptr) return;
    const auto it = user->m_hashMyoperatorequips.find(myequipindex);
    if (it == user->m_hashMyoperatorequips.end()) return;
    const ZGS_MYOPERATOREQUIP record = it->second;
    info->InitOperatorequipinfo(myoperatorindex, myequipindex, record, this);
}

// ---- lead operator ----

void csOperatorSetting::OnClickedSetsenior() {
    // A change made by SetLeadToggle ends here, and clearing the flag lets the next press through
    // as a real one.
    if (m_bIgnoretoggle) {
        m_bIgnoretoggle = false;
        return;
    }
    const eng::Toggle* toggle = m_tglSenioroperator.get();
    if (toggle == nullptr) return;
    const bool on = toggle->isOn();
    // Only an owned operator can lead.
    if (m_lpOperator.m_iUniqindex == 0) {
        // Puts the toggle back as it was before the press. SetLeadToggle raises the ignore flag,
        // so this correction does not come back as another press.
        SetLeadToggle(!on);
        return;
    }
    // The server is sent the skin value, not the button number. Group buttons are turned into the
    // item the player holds, and the result is fixed before the request starts.
    const int32_t skin = SeniorSkinvalue(m_lpOperator.m_iOperatorindex, m_iSelectedskin);
    StopCoroutine("CoSetSenioroperator");
    StartCoroutine(CoSetSenioroperator(on, m_lpOperator.m_iUniqindex, skin), "CoSetSenioroperator");
}

eng::Task csOperatorSetting::CoSetSenioroperator(bool on, int32_t myoperatorindex, int32_t skin) {
    m_bLeadasked = on;
    // Refused or unanswered: the toggle shows the lead as it still is.
    eng::TaskOf<csOutcome<ZGS_SET_SENIOR_OPERATOR_SUCC_U>> call =
        csRequestTask::Call<ZGS_SET_SENIOR_OPERATOR_SUCC_U>(
            [=](csNetworkManager& n) {
                return n.SendSetSeniorOperator(myoperatorindex, on ? 1 : 0, skin, true);
            },
            {.overlayFrame = true, .showUnreadable = false});
    const csOutcome<ZGS_SET_SENIOR_OPERATOR_SUCC_U> outcome = co_await call;
    ProcessSetSenioroperator(outcome);
}

void csOperatorSetting::ProcessSetSenioroperator(const csOutcome<ZGS_SET_SENIOR_OPERATOR_SUCC_U>& outcome) {
    if (outcome.ok())
        ShowSenioroperator(outcome.value());
    else
        RevertLeadToggle();
}

void csOperatorSetting::RevertLeadToggle() {
    const csUserManager* user = csUserManager::INSTANCE.get();
    // The test for a positive index keeps an operator that is not owned from being shown as the
    // lead when the player's lead index is 0.
    SetLeadToggle(user != nullptr && m_lpOperator.m_iUniqindex > 0 &&
                  user->m_iSenioroperatorindex == m_lpOperator.m_iUniqindex);
}

void csOperatorSetting::ShowSenioroperator(const ZGS_SET_SENIOR_OPERATOR_SUCC_U& rec) {
    csUserManager* user = csUserManager::INSTANCE.get();
    // The lead keeps the skin this screen chose; another operator's record must not replace the
    // one shown.
    if (const ZGS_MYOPERATOR* lead = user != nullptr ? user->ApplySeniorSkin(rec) : nullptr;
        lead != nullptr && lead->m_iUniqindex == m_lpOperator.m_iUniqindex)
        m_lpOperator = *lead;
    // Runs whichever record came back, so the lobby shows the new lead even if this screen keeps
    // its own operator.
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->SetSenioroperator();
}

// ---- lifecycle ----

void csOperatorSetting::OnShow() {
    if (m_lpOperator.m_iUniqindex > 0) {
        const csUserManager* user = csUserManager::INSTANCE.get();
        const ZGS_MYOPERATOR* owned = nullptr;
        if (user != nullptr)
            if (const auto it = user->m_hashMyoperators.find(m_lpOperator.m_iUniqindex);
                it != user->m_hashMyoperators.end())
                owned = &it->second;
        if (owned != nullptr) {
            const ZGS_MYOPERATOR record = *owned;
            InitOperatorSetting(record, false, m_bFromteam, m_Battleshipsetting.get());
        } else {
            m_lpOperator.m_iUniqindex = 0;  // gone while a child screen was open
        }
    }
    // Hiding the screen can cut CoLevelupEffect off between switching the effect on and off, so a
    // leftover effect is cleared here.
    csIcon::SetActive(m_objLevelup, false);
    csUIView::OnShow();
}

void csOperatorSetting::OnHide() {
    // The screen's tasks end with it: nothing is held down or in flight any more.
    m_bLevelupheld = false;
    m_bAwakenheld = false;
    csUIView::OnHide();
}

void csOperatorSetting::Start() {
    INSTANCE = gameObject();
    if (eng::RectTransform* rt = gameObject()->rectTransform()) {
        const float height = rt->rect().height;
        // The layout is made for a height of 3556, and shorter screens shrink the content evenly:
        // a height of 2667 gives a scale of 0.75. Taller ones keep the scale they have.
        if (height < 3556.f)
            if (eng::GameObject* content = gameObject()->GetChild(0))
                content->transform()->SetLocalScale({height / 3556.f, height / 3556.f, 1.f});
    }
    // Builds the slot's lock label from the name of the mission that opens equipment. If a table,
    // row or name is missing, the label keeps its existing text.
    if (const csJsondatas* db = csJsondatas::INSTANCE.get(); db && db->m_Services)
        if (const auto rows = db->m_hashMissionCsvs.find(db->m_Services->OPERATOREQUIPOPENLEVEL);
            rows != db->m_hashMissionCsvs.end() && !rows->second.empty() && rows->second.front())
            if (const auto name = rows->second.front()->find("NAME"); name != rows->second.front()->end())
                csIcon::SetText(m_strEquiplock, eng::Format(Popup("csArenaselectview1-1"), name->second));
    csUIView::Start();
}

// Reads the back key only when nothing lies on top. Other popups, the child popup and the
// equipment overlay are tested before TakeBackKey is called, so that the key is left for them.
void csOperatorSetting::FixedUpdate() {
    const csNavigator* nav = csNavigator::CURRENT;
    if (nav != nullptr && nav->IsShowOtherpopup()) return;
    if (const eng::GameObject* child = m_objChildpopup.get(); child && child->activeInHierarchy()) return;
    // The equipment overlay takes the back key itself.
    if (const eng::GameObject* back = m_objBlackback.get(); back && back->activeInHierarchy()) return;
    if (csUIView::TakeBackKey()) {
        OnClickExit();
    }
}
