/*
 * Fills the rank-up result view from one operator record and takes the view down again.
 * InitRankupResult writes each field behind its own checks, so a missing table row, child or
 * component skips that field and the rest still get their values. Start publishes the view's
 * object in INSTANCE. The exit button and the back key polled in FixedUpdate both end in
 * OnClickExit, which destroys the whole object.
 */
#include "game/screens/operator/csOperatorRankupResult.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/data/csBundleManager.h"
#include "game/data/csJsondatas.h"
#include "game/data/csTableError.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csUIView.h"

namespace {

// Used purely as a membership test before a sprite path is built from the rank, so the order has
// no effect here.
constexpr std::array<std::u16string_view, 9> kRanks{u"C",  u"C+", u"B",  u"B+", u"A",
                                                    u"A+", u"S",  u"S+", u"SS"};

// Gives null for a null parent or an index out of range, so calls can be nested:
// ChildAt(ChildAt(sd, 1), 0) is null when either level is absent.
eng::GameObject* ChildAt(eng::GameObject* obj, int index) {
    return obj != nullptr && index >= 0 && index < obj->childCount() ? obj->GetChild(index) : nullptr;
}

}  // namespace

void csOperatorRankupResult::InitRankupResult(const ZGS_MYOPERATOR& record, csOperatorSetting* opener) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const int32_t kind = record.m_iOperatorindex;
    eng::GameObject* sd = m_objSDOperator.get();

    // A line of speech for key 13, when the kind has any.
    if (db != nullptr && kind >= 0 && static_cast<size_t>(kind) < db->m_hashOperatorspeeches2.size())
        if (const auto& speeches = db->m_hashOperatorspeeches2[static_cast<size_t>(kind)])
            if (const auto it = speeches->find(kSpeechline); it != speeches->end() && !it->second.empty()) {
                // The list is known to be non-empty here, so count - 1 is at least 0 and the clamp
                // bounds are valid. With 3 lines the pick stays within 0 to 2 even if Range were
                // to return its upper bound.
                const int count = static_cast<int>(it->second.size());
                const int pick = std::clamp(eng::Random::Range(0, count), 0, count - 1);
                if (eng::GameObject* holder = ChildAt(ChildAt(sd, 1), 0))
                    if (auto* text = holder->GetComponent<eng::Text>())
                        text->SetText(it->second[static_cast<size_t>(pick)]);
            }

    // This needs no tables, so the figure is set even when db is null.
    if (eng::GameObject* figure = ChildAt(sd, 0))
        if (auto* graphic = figure->GetComponent<eng::SkeletonGraphic>()) {
            // The number is padded to three digits: kind 7 gives Operator_SD_007_SkeletonData. The
            // path has to be set before Initialize, and the animation is started last because
            // ClearTracks would drop it.
            graphic->SetSkeletonDataPath("Spine/Plane/" +
                                         eng::Format("Operator_SD_{0:D3}_SkeletonData", kind));
            graphic->Initialize(true);
            graphic->MatchRectTransformWithBounds();
            graphic->ClearTracks();
            graphic->SetAnimation(0, "attack", true);
        }

    m_Opener = opener;
    // The tables and the sprite names use UTF-8 text, so the record's UTF-16 rank is converted
    // once for both.
    const std::string rank = eng::Utf16ToUtf8(record.m_strRank);
    if (db != nullptr)
        if (const auto it = db->m_hashOperatorlevelupinfo.find(rank);
            it != db->m_hashOperatorlevelupinfo.end() && it->second)
            if (eng::Text* t = m_strRightLevellimit.get()) t->SetText(std::to_string(it->second->MAXLEVEL));

    // Declared outside the lookup because the icon at the end receives it too, null when the kind
    // has no row.
    std::shared_ptr<const jsOperatordata> row;
    if (db != nullptr)
        if (const auto it = db->m_hashOperators.find(kind); it != db->m_hashOperators.end()) row = it->second;
    if (row != nullptr) {
        // The weapon is the first WEAPON entry of the record's own awakening step; no other step
        // is tried.
        const jsOperatorskill* weapon = nullptr;
        if (const auto step = row->AWAKENDATA.find(record.m_iAwaken); step != row->AWAKENDATA.end())
            if (const auto list = step->second.find("WEAPON");
                list != step->second.end() && !list->second.empty())
                weapon = &list->second.front();
        if (weapon != nullptr) {
            // Only the level is lowered in this copy. The rank stays the new one, so the bonus is
            // the gain of the last level.
            ZGS_MYOPERATOR before = record;
            before.m_iLevel -= 1;
            // The truncated powers are subtracted, not the exact ones. Stats the tables lack
            // leave the text as it was.
            try {
                // With powers of 100.9 and 110.1 the values become 100 and 110 and the text is
                // +10, while truncating the exact difference of 9.2 would give 9.
                const auto p1 =
                    static_cast<int64_t>(db->GetOperatorBasicPower(weapon, nullptr, *row, before));
                const auto p2 =
                    static_cast<int64_t>(db->GetOperatorBasicPower(weapon, nullptr, *row, record));
                if (eng::Text* t = m_strRightAttackbonus.get()) t->SetText("+" + std::to_string(p2 - p1));
            } catch (const csTableError&) {
            }
        }
    }

    // Only the nine rank texts name a label sprite.
    if (std::find(kRanks.begin(), kRanks.end(), std::u16string_view(record.m_strRank)) != kRanks.end())
        if (eng::Image* img = m_imgRightRank.get()) {
            // S+ becomes text-rank-s+. The lambda takes unsigned char because tolower is undefined
            // for negative char values.
            std::string lower = rank;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            const csBundleManager* bundles = csBundleManager::INSTANCE.get();
            img->SetSprite(bundles != nullptr ? bundles->Resourceload("Images/UI/Operator/text-rank-" + lower)
                                              : nullptr);
        }

    if (csOperatoricon* icon = m_Operatoricon.get()) icon->InitIcon(nullptr, record, row, false, true);
}

void csOperatorRankupResult::OnClickExit() { eng::Destroy(gameObject()); }

void csOperatorRankupResult::Start() { INSTANCE = gameObject(); }

void csOperatorRankupResult::FixedUpdate() {
    if (csUIView::TakeBackKey()) {
        OnClickExit();
    }
}
