/*
 * Asks about one market offer, carries the purchase out and then serves as its notice. OK starts a
 * chain: the server's check, a store payment unless the offer costs crystals, the buy request, and
 * a message with the answer to the opener. m_bPurchasing blocks OK along the chain, so the steps
 * that end it clear the flag. A purchase whose answer was lost stays in m_mapIndoubt, keyed by
 * type and index, with the earlier count and the store token; the next check uses it to show the
 * purchase as done or to go on buying.
 */
#include "game/screens/market/csMarketplanetBuypopup.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/device/Device.h"
#include "engine/device/Purchases.h"
#include "engine/render/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/util/Random.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/screens/market/csMarketRows.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csItem.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csPurchaseDoubt.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csResourcename.h"
#include "game/ui/csSoundManager.h"
#include "game/ui/csUIView.h"

using market::Col;
using market::ColInt;

namespace {

// Empty parts are kept, so "5,,2" gives "5", "" and "2", and places in two parallel lists still
// match. Empty text gives one empty part; the result therefore has at least one element and
// front() may be called on it.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return out;
        start = comma + 1;
    }
}

// The bytes are copied out because the writer and its buffer end with this function.
template <class T>
std::vector<uint8_t> BuypopupBytes(const T& rec) {
    proto::Writer w;
    const int64_t n = proto::Encode(w, rec);
    return std::vector<uint8_t>(w.Data(), w.Data() + n);
}

// The answer's first reply as a frame, for the openers of other folders that read it so.
PacketEntry FirstReply(const csReplyAnswer& answer) {
    if (const auto* ok = answer.First<ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U>())
        return PacketEntry{proto::Op(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U), BuypopupBytes(*ok)};
    if (const auto* fail = answer.First<ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U>())
        return PacketEntry{proto::Op(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U), BuypopupBytes(*fail)};
    // Without a purchase record only the opcode goes along, with an empty body. A receiver that
    // reads the attached answer still learns how the request ended.
    return PacketEntry{answer.Opcode(), {}};
}

// Reads the leading number and gives 0 for text that has none or that overflows: "12x" is 12,
// while " 5" is 0 because from_chars skips no blanks.
int32_t ToInt(const std::string& text) {
    int32_t v = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() ? v : 0;
}

}  // namespace

void csMarketplanetBuypopup::Awake() {
    csUIView::Awake();
    CURRENT = this;
}

void csMarketplanetBuypopup::OnDestroy() {
    // Another popup may have set CURRENT in its own Awake, so the pointer is cleared only while it
    // still names this one.
    if (CURRENT == this) CURRENT = nullptr;
    csUIView::OnDestroy();
}

void csMarketplanetBuypopup::Start() {
    csUIView::Start();
    eng::GameObject* canvas = csUIView::SceneCanvas();
    eng::RectTransform* crt = canvas != nullptr ? canvas->rectTransform() : nullptr;
    if (crt == nullptr) return;
    const float h = crt->rect().height;
    // Canvases lower than 3306 scale the popup down, to 0.5 at 1653; on higher ones it keeps its
    // own scale.
    if (h < 3306.f) transform()->SetLocalScale({h / 3306.f, h / 3306.f, 1.f});
}

void csMarketplanetBuypopup::OnHide() {
    csUIView::OnHide();
    if (LASTONE.get() == gameObject()) LASTONE = nullptr;
}

void csMarketplanetBuypopup::OpenQuestion(eng::GameObject* opener, const ZGS_MYMARKETPLANETITEM& state,
                                          const csRow& row, int32_t markettype, int32_t userdata) {
    gameObject()->SetActive(true);
    InitQuestionpopup(opener, state, row, markettype, userdata);
}

// The market screen waits on this object's active state until the player closes the notice, so the
// popup has to be active when this returns.
void csMarketplanetBuypopup::OpenAlim(std::string_view text) {
    gameObject()->SetActive(true);
    InitAlimpopup(text);
}

// Common last step of the question setups. It frees OK from an earlier purchase and shows it
// again, so a setup that wants OK hidden for its offer has to hide it after this call.
void csMarketplanetBuypopup::SetQuestionButtons() {
    m_bQuestion = true;
    m_bPurchasing = false;
    csIcon::SetActive(m_btnMailbox, false);
    csIcon::SetActive(m_btnCancel, true);
    csIcon::SetActive(m_btnOK, true);
    if (eng::Text* t = m_strContent.get()) t->gameObject()->SetActive(true);
    csIcon::SetActive(m_Skillbox, false);
}

// The members set here are what the later steps read: type and index find the offer's row when OK
// is tapped, userdata travels with the check and the buy request, and the opener gets the result
// message. The row itself is not kept.
void csMarketplanetBuypopup::InitQuestionpopup(eng::GameObject* opener, const ZGS_MYMARKETPLANETITEM& state,
                                               const csRow& row, int32_t markettype, int32_t userdata) {
    m_objOpener = opener;
    m_iMarkettype = markettype;
    m_iUniqindex = state.m_iUniqindex;
    m_iUserdata = userdata;
    csIcon::SetText(m_strContent, Col(row, "POPUPDESC_ENG"));

    csMarketplanetitemBig* big = m_MarketplanetBig.get();
    csMarketplanetitemSmall* small = m_MarketplanetSmall.get();
    // BANNER chooses between the big and the small card. Both are switched either way, since the
    // other one may still be showing from the previous offer.
    const bool banner = Col(row, "BANNER") == "1";
    if (big != nullptr) big->gameObject()->SetActive(banner);
    if (small != nullptr) small->gameObject()->SetActive(!banner);
    if (banner && big != nullptr) big->InitMarketplanetitembig(nullptr, state, row, false, markettype);
    if (!banner && small != nullptr) small->InitMarketplanetitemsmall(0, state, row);
    if (csMarketplanetitemSkin* skin = m_MarketplanetSkin.get()) skin->gameObject()->SetActive(false);
    ShowItems(row);

    SetQuestionButtons();
    csIcon::SetActive(m_btnSkin, markettype == kMarketSkin);

    const int32_t force = ColInt(row, "FORCEAPPEAR");
    const csUserManager* um = csUserManager::INSTANCE.get();
    // These conditions hide OK while the offer stays visible. They have to follow
    // SetQuestionButtons, which shows OK again. On a test server the whole block is skipped, the
    // voice line for skins included.
    if (force >= 1 && um != nullptr && !um->m_bTestserver) {
        if (markettype == kMarketPackage) {
            const int32_t mission = ColInt(row, "MISSIONAPPEAR");
            // A required mission of 12 hides OK while the last normal mission is 11 and leaves it
            // from 12 on.
            if (mission >= 1 && um->NORMALLASTMISSION() < mission) csIcon::SetActive(m_btnOK, false);
        } else if (markettype == kMarketSkin) {
            const int32_t needed = ColInt(row, "BUYAPPEAR");
            if (needed >= 1) {
                // The operator index is a field of the map's values and not its key, so finding
                // out whether it is owned takes a walk through all the entries.
                bool owned = false;
                for (const auto& [uniq, op] : um->m_hashMyoperators)
                    owned = owned || op.m_iOperatorindex == needed;
                if (!owned) csIcon::SetActive(m_btnOK, false);
            }
            SpeakOffer(force);
        }
    }
    // Operator and spaceship offers with user data need the player's agreement, which OnClickedOK
    // checks by the toggle being active. It starts unticked for each such offer, so an earlier
    // tick does not count, and it is set without notifying so that its listeners do not run.
    if (eng::Toggle* agree = m_tglAgree.get()) {
        const bool shown = (markettype == kMarketOperator || markettype == kMarketSpaceship) && userdata >= 1;
        if (shown) agree->SetIsOnWithoutNotify(false);
        agree->gameObject()->SetActive(shown);
    }
}

// Removes the old icons before the early return, so a row without items leaves none of the
// previous offer's behind.
void csMarketplanetBuypopup::ShowItems(const csRow& row) {
    eng::GameObject* parent = m_tfItemparent.get();
    if (parent != nullptr) {
        csUIView::DestroyChildren(parent);
    }
    const std::vector<std::string> items = Split(Col(row, "ITEMDESC"));
    const std::vector<std::string> counts = Split(Col(row, "ITEMCOUNTDESC"));
    const eng::ObjectTemplate* tmpl = m_pfItemicon.get();
    if (parent == nullptr || tmpl == nullptr || items.front().empty()) return;
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    for (size_t i = 0; i < items.size(); ++i) {
        const int32_t d = ToInt(items[i]);
        if (d <= 0) continue;
        // Items and counts are matched by place, and a missing or empty count means 1: items
        // "101,102" with counts "5" give five of 101 and one of 102. An item that is skipped still
        // uses up its place in the counts.
        const int32_t count = i < counts.size() && !counts[i].empty() ? ToInt(counts[i]) : 1;
        eng::GameObject* icon = eng::Instantiate(tmpl, parent);
        if (icon == nullptr) continue;
        icon->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        icon->transform()->SetLocalScale({1.f, 1.f, 1.f});
        if (auto* item = icon->GetComponent<csItem>()) {
            item->ITEMINDEX = d;
            item->COUNT = count;
        }
        if (data != nullptr) {
            auto info = data->m_hashIteminfo.find(d);
            eng::GameObject* image = icon->FindChild("Item");
            // An item without table entry or picture keeps its icon and its count; only the sprite
            // is not set.
            if (info != data->m_hashIteminfo.end() && info->second && image != nullptr)
                if (auto path = csResourceunder("Images/UI/", info->second->ICON.value_or("")))
                    csIcon::SetSprite(eng::Ref<eng::Image>(image->GetComponent<eng::Image>()), *path);
        }
        if (eng::GameObject* holder = icon->FindChild("Count")) {
            holder->SetActive(true);
            eng::GameObject* first = holder->GetChild(0);
            if (auto* label = first != nullptr ? first->GetComponent<eng::Text>() : nullptr)
                label->SetText(std::to_string(count));
        }
    }
}

// Plays a random voice clip in two draws: a speech entry from category 8, then one of the clips
// listed under that entry. The number f is used directly as a position in both tables, hence the
// range checks, and a gap in the tables or a missing sound source or clip ends the call in
// silence.
void csMarketplanetBuypopup::SpeakOffer(int32_t f) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data == nullptr || f < 0 || f >= static_cast<int32_t>(data->m_hashOperatorspeecheskin.size())) return;
    const auto& speeches = data->m_hashOperatorspeecheskin[static_cast<size_t>(f)];
    if (!speeches) return;
    auto category = speeches->find(8);
    if (category == speeches->end() || category->second.empty()) return;
    // The size is passed as the upper end, which relies on Range leaving that value out. Empty
    // lists are turned away above because they have no element to draw.
    const std::string& entry =
        category
            ->second[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(category->second.size())))];
    if (f >= static_cast<int32_t>(data->m_hashOperatorsounds.size())) return;
    const auto& sounds = data->m_hashOperatorsounds[static_cast<size_t>(f)];
    if (!sounds) return;
    auto clips = sounds->find(entry);
    if (clips == sounds->end() || clips->second.empty()) return;
    const std::string& clipname =
        clips->second[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(clips->second.size())))];
    csSoundManager* sound = csSoundManager::INSTANCE.get();
    eng::AudioSource* source = sound != nullptr ? sound->m_ActorSource.get() : nullptr;
    // The number is padded to three digits, so f = 7 loads from Sound/VOICE/007.
    auto* clip = eng::Resources::Load<eng::AudioClip>(eng::Format("Sound/VOICE/{0:D3}/{1}", f, clipname));
    if (source == nullptr || clip == nullptr) return;
    source->SetClip(clip);
    source->Play();
}

// Variant for a skin row, which brings its name and price as typed fields. Only the title of the
// skin card is filled; the big and the small card are hidden.
void csMarketplanetBuypopup::InitQuestionpopup(const jsMarketplanetSkinitem& row, int32_t markettype) {
    m_iMarkettype = markettype;
    m_iUniqindex = row.UNIQINDEX;
    const std::string money =
        market::Popuptext(row.MONEYTYPE == 1 ? "csSpaceshipbuypopup1-1" : "csSpaceshipbuypopup1-2");
    csIcon::SetText(m_strContent, eng::Format(market::Popuptext("csQuestionArenaitempopup1-1"),
                                              row.NAME.value_or(""), row.PRICE, money));
    if (csMarketplanetitemBig* big = m_MarketplanetBig.get()) big->gameObject()->SetActive(false);
    if (csMarketplanetitemSmall* small = m_MarketplanetSmall.get()) small->gameObject()->SetActive(false);
    if (csMarketplanetitemSkin* skin = m_MarketplanetSkin.get()) {
        skin->gameObject()->SetActive(true);
        csIcon::SetText(skin->m_strItemtitle, row.NAME.value_or(""));
    }
    SetQuestionButtons();
}

void csMarketplanetBuypopup::InitQuestionpopup(std::string_view text) {
    csIcon::SetText(m_strContent, text);
    if (csMarketplanetitemBig* big = m_MarketplanetBig.get()) big->gameObject()->SetActive(false);
    if (csMarketplanetitemSmall* small = m_MarketplanetSmall.get()) small->gameObject()->SetActive(false);
    if (eng::Toggle* agree = m_tglAgree.get()) agree->gameObject()->SetActive(false);
    // A null row just empties the icon list, so a plain text question shows no items of an earlier
    // offer.
    ShowItems(nullptr);
    SetQuestionButtons();
}

void csMarketplanetBuypopup::InitSkinQuestionpopup(const Myskinsaleitem& state, const csRow& row) {
    m_iMarkettype = kMarketOperator;
    m_Myskinsaleitem = state;
    // A value below 1 leaves the count's place in the sentence empty instead of showing a number
    // such as 0.
    const std::string count =
        state.m_iValue1 >= 1 ? eng::Format(market::Popuptext("csMarketplanetBuypopup1-1"), state.m_iValue1)
                             : std::string();
    const std::string money = market::Popuptext(Col(row, "ISCRYSTAL") == "1" ? "csSpaceshipbuypopup1-2"
                                                                             : "csMarketplanetBuypopup1-1");
    csIcon::SetText(m_strContent, eng::Format(market::Popuptext("csMarketplanetBuypopup1-3"),
                                              Col(row, "DESC"), count, Col(row, "PRICE"), money));
    if (csMarketplanetitemBig* big = m_MarketplanetBig.get()) {
        big->gameObject()->SetActive(true);
        csIcon::SetText(big->m_strItemtitle, Col(row, "DESC_ENG"));
    }
    if (csMarketplanetitemSmall* small = m_MarketplanetSmall.get()) small->gameObject()->SetActive(false);
    if (csMarketplanetitemSkin* skin = m_MarketplanetSkin.get()) skin->gameObject()->SetActive(false);
    SetQuestionButtons();
}

// Turns the popup into a notice. With m_bQuestion off, OnClickedOK closes the popup instead of
// starting a purchase, and the mailbox button is offered while Cancel is hidden.
void csMarketplanetBuypopup::InitAlimpopup(std::string_view text) {
    csIcon::SetText(m_strContent, text);
    m_bQuestion = false;
    m_bPurchasing = false;
    csIcon::SetActive(m_btnMailbox, true);
    csIcon::SetActive(m_btnCancel, false);
    csSoundManager* sound = csSoundManager::INSTANCE.get();
    eng::AudioSource* source = sound != nullptr ? sound->m_UISources[0].get() : nullptr;
    if (auto* clip = eng::Resources::Load<eng::AudioClip>("Sound/VUZA_SE_00_VICTORY"); clip && source) {
        source->SetClip(clip);
        source->Play();
    }
    if (eng::Toggle* agree = m_tglAgree.get()) agree->gameObject()->SetActive(false);
}

// The order matters: a purchase under way swallows the tap first, and a notice closes before
// agreement and offer are looked at. The later returns come before m_bPurchasing is set, so OK can
// be tapped again after the player has ticked the agreement.
void csMarketplanetBuypopup::OnClickedOK() {
    if (m_bPurchasing) return;
    if (!m_bQuestion) {
        OnClickedExit();
        return;
    }
    const eng::Toggle* agree = m_tglAgree.get();
    if (agree != nullptr && agree->gameObject()->activeSelf() && !agree->isOn()) {
        csMessagePopup::ShowPopup(market::Popuptext("csMarketplanetBuypopup1-5"), false);
        return;
    }
    if (!market::MarketRow(m_iMarkettype, m_iUniqindex)) return;
    // Set before the coroutine starts, so a second tap finds it and the resets made by the
    // coroutine come after it.
    m_bPurchasing = true;
    StartCoroutine(CoCheckMymarketplanetItem(m_iUniqindex, m_iMarkettype, m_iUserdata),
                   "CoCheckMymarketplanetItem");
}

void csMarketplanetBuypopup::OnClickedCancel() { OnClickedExit(); }

void csMarketplanetBuypopup::OnClickedMailbox() {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->OnClickedMails();
    OnClickedExit();
}

// Text and skill box are flipped separately. They alternate because SetQuestionButtons starts with
// the text shown and the box hidden.
void csMarketplanetBuypopup::OnClickedSkillinfo() {
    if (eng::Text* t = m_strContent.get()) t->gameObject()->SetActive(!t->gameObject()->activeSelf());
    csIcon::SetActive(m_Skillbox, !csIcon::IsActive(m_Skillbox));
}

// Gives the view mode for previewing skin c of f. It counts the skins listed before c whose item
// has a DATA2 of 10: two of them give 16 (14 + 2), and none gives 6, the same as without a skin or
// a table. When c is not in the list, the whole list is counted.
int32_t csMarketplanetBuypopup::SkinpreviewMode(int32_t f, int32_t c) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (c < 1 || data == nullptr) return 6;
    auto skins = data->m_hashOperatorSkindatas.find(f);
    if (skins == data->m_hashOperatorSkindatas.end() || !skins->second || skins->second->empty()) return 6;
    int32_t j = 0;
    for (const jsSkinResources& skin : *skins->second) {
        if (skin.SKININDEX == c) break;
        auto info = data->m_hashIteminfo.find(skin.SKININDEX);
        if (info != data->m_hashIteminfo.end() && info->second && info->second->DATA2 == 10) ++j;
    }
    return j >= 1 ? 14 + j : 6;
}

void csMarketplanetBuypopup::OnClickedSkinpreview() {
    const csRow row = market::MarketRow(m_iMarkettype, m_iUniqindex);
    const int32_t f = ColInt(row, "FORCEAPPEAR");
    if (f < 1) return;
    const int32_t c = ColInt(row, "CHECKITEMINDEX");
    if (csLobbyHub* hub = csLobbyHub::CURRENT)
        hub->ShowOperatorView(gameObject(), f, SkinpreviewMode(f, c), true, true, c >= 1);
}

// The flag has to drop together with the message, or OK would stay blocked after the player closes
// it.
void csMarketplanetBuypopup::FailPurchase() {
    m_bPurchasing = false;
    csMessagePopup::ShowPopup(market::kFailText, false);
}

// The request's own texts for refusals and unreadable answers are off, because
// ProcessCheckMymarketplanetItem must first find out whether a refusal means that an earlier
// purchase went through.
eng::Task csMarketplanetBuypopup::CoCheckMymarketplanetItem(int32_t uniqindex, int32_t markettype,
                                                            int32_t userdata) {
    eng::TaskOf<csOutcome<ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U>> call =
        csRequestTask::Call<ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U>(
            [=](csNetworkManager& n) {
                return n.SendCheckMymarketplanetItem(markettype, uniqindex, userdata);
            },
            {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U> outcome = co_await call;
    ProcessCheckMymarketplanetItem(outcome);
}

void csMarketplanetBuypopup::ProcessCheckMymarketplanetItem(
    const csOutcome<ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U>& outcome) {
    if (outcome.givenUp()) {
        m_bPurchasing = false;  // the request gave up with its own popup
        return;
    }
    if (outcome.refused()) {
        // Owned already after a purchase whose answer was lost: that purchase went through.
        const auto doubt = m_mapIndoubt.find({m_iMarkettype, m_iUniqindex});
        // With a count of 3 before the lost purchase, the item is now shown as bought with 4.
        // Without a doubt on record the same result is an ordinary refusal and gets its text.
        if (outcome.result() == 2 && doubt != m_mapIndoubt.end()) {
            // Copied before the erase, which ends the entry the iterator points to.
            const csIndoubt was = doubt->second;
            m_mapIndoubt.erase(doubt);
            StartCoroutine(CoShowTaken(m_iUniqindex, m_iMarkettype, was.countbefore + 1, was.token),
                           "CoShowTaken");
            return;
        }
        m_bPurchasing = false;
        csMessagePopup::ShowPopup(csBuypopupLink::RefusalText(outcome.result()), false);
        return;
    }
    if (!outcome.ok()) {
        FailPurchase();  // no answer to go on with: OK works again
        return;
    }
    const ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U& rec = outcome.value();
    // Kept as the count before the purchase that may follow. If the answer to that one is lost,
    // this number goes into m_mapIndoubt for comparison.
    m_iCheckedcount = rec.m_iBuycount;
    const auto doubt = m_mapIndoubt.find({rec.m_iMarketplanettype, rec.m_iUniqindex});
    if (doubt != m_mapIndoubt.end()) {
        const csIndoubt was = doubt->second;
        // The doubt is used up here whichever way it is settled; a buy or a state read that fails
        // later enters it anew. With 3 before, a count of 4 means bought and a count of 3 means
        // not bought.
        m_mapIndoubt.erase(doubt);
        // The count grew since the purchase whose answer was lost: it went through, and is shown
        // rather than bought again.
        if (rec.m_iBuycount > was.countbefore) {
            StartCoroutine(CoShowTaken(rec.m_iUniqindex, rec.m_iMarketplanettype, rec.m_iBuycount, was.token),
                           "CoShowTaken");
            return;
        }
        // It did not: the store's money, taken already, goes with its token again, not paid anew.
        if (!was.token.empty()) {
            StartBuy(rec.m_iUniqindex, rec.m_iMarketplanettype, was.token, m_iUserdata, "");
            return;
        }
    }
    // Reached without a doubt, or with one that has no token: a crystal purchase leaves no store
    // payment to carry over, so it simply starts again.
    GoOnChecked(rec);
}

void csMarketplanetBuypopup::GoOnChecked(const ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U& rec) {
    const csRow row = market::MarketRow(rec.m_iMarketplanettype, rec.m_iUniqindex);
    // Nothing to buy (no row, a store that cannot sell the product): the popup says so and OK
    // works again, rather than staying silent with OK dead until it is set up anew.
    if (!row) {
        FailPurchase();
        return;
    }
    // A crystal offer needs no store, so it goes straight to the buy request with an empty token,
    // which later also tells the buy coroutine that there is nothing to consume.
    if (Col(row, "ISCRYSTAL") == "1") {
        StartBuy(rec.m_iUniqindex, rec.m_iMarketplanettype, "", m_iUserdata, "");
        return;
    }
    eng::IPurchases& store = eng::Device::Purchases();
    // Item 126 is sold as the prefix followed by 126. OnPurchaseComplete takes the same form
    // apart, so the two have to change together.
    const std::string product = kProductPrefix + std::to_string(rec.m_iUniqindex);
    if (!store.IsInitialized() || !store.IsAvailable(product)) {
        FailPurchase();
        return;
    }
    // The store answers later, when the popup may be gone; the Ref then gives null where a plain
    // pointer would dangle. m_bPurchasing stays set meanwhile and keeps OK blocked during the
    // payment.
    eng::Ref<csMarketplanetBuypopup> self(this);
    store.Buy(product, [self](const eng::PurchaseResult& result) {
        csMarketplanetBuypopup* popup = self.get();
        if (popup == nullptr) return;
        if (result.ok)
            popup->OnPurchaseComplete(result.productId, result.token);
        else
            popup->OnPurchaseFailed();
    });
}

void csMarketplanetBuypopup::OnPurchaseComplete(std::string_view productId, const std::string& token) {
    std::string_view prefix(kProductPrefix);
    if (productId.substr(0, prefix.size()) != prefix) return;
    const std::string_view digits = productId.substr(prefix.size());
    int32_t index = 0;
    const auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // What follows the prefix must be a number to its last character and name the offer in
    // question: with offer 126 open, neither "126x" nor "127" reaches StartBuy.
    if (ec != std::errc() || p != digits.data() + digits.size() || index != m_iUniqindex) return;
    // The offer in question names its own table; another table may hold the same index.
    StartBuy(index, m_iMarkettype, token, m_iUserdata, "");
}

// No text is shown here for a failed or cancelled payment; OK is simply freed for another try.
void csMarketplanetBuypopup::OnPurchaseFailed() { m_bPurchasing = false; }

void csMarketplanetBuypopup::StartBuy(int32_t uniqindex, int32_t markettype, const std::string& token,
                                      int32_t userdata, const std::string& receipt) {
    m_bPurchasing = true;
    StartCoroutine(CoBuyMymarketplanetItem(uniqindex, markettype, token, userdata, receipt),
                   "CoBuyMymarketplanetItem");
}

// Token and receipt are taken by value because the coroutine goes on after the caller's strings
// are gone. The send lambdas capture by reference, which holds because each call is awaited inside
// the scope that owns what it refers to.
eng::Task csMarketplanetBuypopup::CoBuyMymarketplanetItem(int32_t uniqindex, int32_t markettype,
                                                          std::string token, int32_t userdata,
                                                          std::string receipt) {
    // The opener shows what the purchase came to.
    const csRequestTask::CallOptions options{
        .overlayFrame = true, .showRefusal = false, .showUnreadable = false};
    csOutcome<ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U> outcome;
    // A receipt within the limit, the empty one included, goes in a single message.
    if (receipt.size() <= static_cast<size_t>(kMaxReceiptBytes)) {
        eng::TaskOf<csOutcome<ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U>> call =
            csRequestTask::Call<ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U>(
                [&](csNetworkManager& n) {
                    return n.SendBuyMymarketplanetItem(markettype, uniqindex, token, userdata, receipt);
                },
                options);
        outcome = co_await call;
    } else {
        // A long receipt goes in pieces, each after the previous batch came back; the last
        // piece's answer is the purchase's. The pieces are cut by UTF-8 bytes, the unit the
        // message's length limit counts.
        const std::vector<std::string> pieces = ZgsSplitReceipt(receipt, kMaxReceiptBytes);
        // The first piece carries the offer, the token and a fixed 1 for more to follow, which
        // fits because a receipt over the limit makes at least two pieces. The others carry only
        // their text and the flag, so three pieces send 1, 1 and 0. Each answer replaces the one
        // before in outcome.
        for (size_t i = 0; i < pieces.size(); ++i) {
            const int32_t more = i + 1 < pieces.size() ? 1 : 0;
            const std::string& piece = pieces[i];
            csRequestTask::CallOptions each = options;
            each.overlayFrame = i == 0;
            eng::TaskOf<csOutcome<ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U>> call =
                csRequestTask::Call<ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U>(
                    [&, i, more](csNetworkManager& n) {
                        return i == 0 ? n.SendBuyMymarketplanetItemZgs(markettype, uniqindex, token, userdata,
                                                                       piece, 1)
                                      : n.SendBuyMymarketplanetItemZgsMore(piece, more);
                    },
                    each);
            outcome = co_await call;
            // After a piece that was given up the rest would not make a whole receipt, so sending
            // stops and the checks below see the given-up outcome.
            if (outcome.givenUp()) break;
        }
    }
    m_bPurchasing = false;
    // The token is stored with the count, so a payment already made can be sent again without a
    // second one. It is not consumed on this path.
    if (outcome.lost()) {
        // It may have gone through: the next OK's check tells by its count, before anything is
        // bought again. The opener has nothing to show.
        m_mapIndoubt[{markettype, uniqindex}] = csIndoubt{m_iCheckedcount, token};
        eng::Debug::LogWarning("market item {}/{}: the purchase's answer was lost; in doubt", markettype,
                               uniqindex);
        if (!outcome.givenUp())
            csMessagePopup::ShowPopup(market::kFailText, false);  // a given-up one told itself
        co_return;
    }
    // The token is consumed only after the server confirmed the purchase. A refused one leaves it
    // unconsumed at the store, and a crystal purchase has none.
    if (outcome.ok() && !token.empty())
        eng::Device::Purchases().Consume(kProductPrefix + std::to_string(uniqindex));
    if (eng::GameObject* opener = m_objOpener.get()) {
        // The argument points at the answer, and both live in this coroutine's frame. The receiver
        // may use them during the message but must not keep them.
        csPacketArg arg(FirstReply(outcome.answer()), &outcome.answer());
        opener->SendMessage("ProcessBuyMymarketplanetItem", eng::MessageArg(static_cast<eng::Object*>(&arg)));
    }
}

// Shows a purchase that went through although its answer was lost. It reads the player's state
// anew, fills a success record by hand and sends the opener the usual message, so the opener
// handles it like a fresh purchase. The count passed in is the one after that purchase.
eng::Task csMarketplanetBuypopup::CoShowTaken(int32_t uniqindex, int32_t markettype, int32_t count,
                                              std::string token) {
    m_bPurchasing = true;
    eng::Debug::Log("market item {}/{}: the purchase whose answer was lost went through (count {})",
                    markettype, uniqindex, count);
    eng::TaskOf<bool> read = csPurchaseDoubt::ReadServerState();
    if (!co_await read) {
        // Not shown yet: the next OK's check finds it made again.
        m_mapIndoubt[{markettype, uniqindex}] = csIndoubt{count - 1, token};
        // The doubt stored above holds count - 1: for a count of 4 it keeps 3, so the next check
        // that reads 4 recognises the purchase again. The token went back with it, still
        // unconsumed.
        FailPurchase();
        co_return;
    }
    // This waits for the state to be read, because a failed read has to put the token back into
    // the doubt.
    if (!token.empty()) eng::Device::Purchases().Consume(kProductPrefix + std::to_string(uniqindex));
    ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U rec;
    rec.m_iMarketplanettype = markettype;
    rec.m_iUniqindex = uniqindex;
    // Stays as it is when the list cannot be had or does not hold the item; index and count are
    // then right and the other two fields are 0.
    rec.m_arrBoughtitem = ZGS_MYMARKETPLANETITEM{uniqindex, count, 0, 0};
    // The range check keeps the type within the four lists that byType is indexed with. Operator
    // and spaceship offers skip the request. Its texts are all off, because the record can be
    // shown without the list.
    if (markettype >= kMarketPackage && markettype <= kMarketSkin) {
        // The item's state as the market lists it (its times among it).
        eng::TaskOf<csOutcome<ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U>> call =
            csRequestTask::Call<ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U>(
                [](csNetworkManager& n) { return n.SendGetMymarketplanetItems(); },
                {.showRefusal = false, .showUnreadable = false, .showGivenUp = false});
        const csOutcome<ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U> listed = co_await call;
        if (listed.ok()) {
            const ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U& lists = listed.value();
            const std::vector<ZGS_MYMARKETPLANETITEM>* byType[] = {&lists.m_arrPackage, &lists.m_arrMonthly,
                                                                   &lists.m_arrMoney, &lists.m_arrSkin};
            for (const ZGS_MYMARKETPLANETITEM& state : *byType[markettype])
                if (state.m_iUniqindex == uniqindex) rec.m_arrBoughtitem = state;
        }
    }
    // What the purchase changed is in the player's state already (read with the login).
    if (const csUserManager* um = csUserManager::INSTANCE.get()) {
        rec.m_iCrystal = um->m_iCrystal;
        rec.m_lGold = um->m_lGold;
        rec.m_arrNewquestcount = um->m_iNewquestcount;
        // For operator and spaceship offers the user data is the key of the player's own operator
        // or ship. When it is not found, the record goes out without one.
        if (markettype == kMarketOperator)
            if (auto it = um->m_hashMyoperators.find(m_iUserdata); it != um->m_hashMyoperators.end())
                rec.m_arrOperators.push_back(it->second);
        if (markettype == kMarketSpaceship)
            if (auto it = um->m_hashMyspaceships.find(m_iUserdata); it != um->m_hashMyspaceships.end())
                rec.m_arrSpaceships.push_back(it->second);
        // The record carries its counts beside the vectors, so they are taken from the vectors to
        // keep the two in agreement.
        rec.m_iOperatorcount = static_cast<int32_t>(rec.m_arrOperators.size());
        rec.m_iSpaceshipcount = static_cast<int32_t>(rec.m_arrSpaceships.size());
    }
    // Cleared before the message, since the market screen handles it by turning this same popup
    // into the notice.
    m_bPurchasing = false;
    // The record is only wrapped as an answer and not applied, because the state read above
    // already contains what the purchase changed.
    const csReplyAnswer answer = csReplyAnswer::Of(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U, rec);
    if (eng::GameObject* opener = m_objOpener.get()) {
        csPacketArg arg(FirstReply(answer), &answer);
        opener->SendMessage("ProcessBuyMymarketplanetItem", eng::MessageArg(static_cast<eng::Object*>(&arg)));
    }
}
