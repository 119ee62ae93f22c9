/*
 * Fills the team power popup while keeping a running total. InitTeampowerinfo adds the operators'
 * rows first, then the parts bonus, which is partly a share of that sum, and last the attack
 * bonus, so the order of the steps changes the result. The fixed blocks are taken out of the list
 * first and put back as their turn comes, which places them below the rows. The preview is paused
 * for as long as the popup is open.
 */
#include "game/ui/csTeampowerinfo.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/state/csTeamloadout.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIconTemplates.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csPowerinfoitem.h"
#include "game/ui/csPreview.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUnitlist.h"

namespace {

// Whole part of a sum, saturated so a broken table cannot wrap it.
std::string Truncated(float v) {
    // NaN and infinity have no integer value to cast to, so they show as 0.
    if (!std::isfinite(v)) return "0";
    // 9.0e18 lies just below the int64 limit of about 9.22e18, so a value that reaches the cast
    // fits. 1234.9 shows as 1234, and 1e19 as 9223372036854775807.
    constexpr float kMax = 9.0e18f;
    const float t = std::trunc(v);
    return std::to_string(t >= kMax    ? std::numeric_limits<int64_t>::max()
                          : t <= -kMax ? std::numeric_limits<int64_t>::min()
                                       : static_cast<int64_t>(t));
}

void Detach(const eng::Ref<eng::GameObject>& block, eng::GameObject* holder) {
    if (eng::GameObject* b = block.get()) b->SetParent(holder, false);
}

void Attach(const eng::Ref<eng::GameObject>& block, eng::GameObject* list) {
    if (eng::GameObject* b = block.get()) b->SetParent(list, false);
}

}  // namespace

void csTeampowerinfo::InitTeampowerinfo(csUnitlist* owner, bool singleOperator, const csTeamloadout& team) {
    m_Battleshipsetting = owner;
    eng::Transform* listTf = m_tfPowerinfoparent.get();
    eng::GameObject* list = listTf == nullptr ? gameObject() : listTf->gameObject();
    // New rows go to the end of the list, so the blocks leave it first and wait on the popup's own
    // object.
    Detach(m_objResult, gameObject());
    Detach(m_objPartsinfo, gameObject());
    Detach(m_objAtkbonusinfo, gameObject());

    float sum = 0.f;
    // An operator whose row cannot be made adds nothing to the sum, so the total agrees with the
    // rows shown.
    auto addRow = [&](const ZGS_MYOPERATOR& record) {
        const eng::ObjectTemplate* tmpl = m_pfPowerinfoitem.get();
        eng::GameObject* rowObj = tmpl == nullptr ? nullptr : eng::Instantiate(tmpl, list);
        csPowerinfoitem* row = rowObj == nullptr ? nullptr : rowObj->GetComponent<csPowerinfoitem>();
        if (row == nullptr) return;
        rowObj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        rowObj->transform()->SetLocalScale({1.f, 1.f, 1.f});
        sum += row->InitPowerinfoitem(record);
    };
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (singleOperator) {
        // An empty first slot gives no row and leaves the sum at 0.
        if (team.m_Operators[0].m_iUniqindex >= 1) addRow(team.m_Operators[0]);
    } else if (user != nullptr) {
        for (const auto& [id, record] : user->m_hashMyoperators) addRow(record);
    }

    bool anyParts = false;
    for (size_t i = 0; i < 4; ++i) {
        csPartsicon* icon = m_Partsicons[i].get();
        if (icon == nullptr) continue;
        if (team.m_Parts[i].m_iUniqindex < 1) {
            icon->gameObject()->SetActive(false);
        } else {
            icon->gameObject()->SetActive(true);
            icon->InitIcon(gameObject(), team.m_Parts[i]);
            anyParts = true;
        }
    }
    Attach(m_objPartsinfo, list);
    if (anyParts) {
        float flat = 0.f;
        // `flat` is filled in by the call. With a sum of 1000, a factor of 0.1 and a flat part of
        // 50, the bonus is 150 and the sum goes on as 1150.
        const float factor = csUserManager::GetPartsAddpower(nullptr, nullptr, team.m_Parts, flat);
        // The bonus grows from the operators' sum before the attack bonus joins it.
        const float bonus = flat + sum * factor;
        csIcon::SetActive(m_objPartsinfo, true);
        csIcon::SetText(m_strPartsbonus, Truncated(bonus));
        sum += bonus;
    } else {
        csIcon::SetActive(m_objPartsinfo, false);
    }

    Attach(m_objAtkbonusinfo, list);
    // Zero, or no user, hides the block; a negative value is shown and lowers the total.
    const int32_t addpower = user == nullptr ? 0 : user->m_iAddpower;
    if (addpower != 0) {
        csIcon::SetActive(m_objAtkbonusinfo, true);
        csIcon::SetText(m_strAtkbonus, std::to_string(addpower));
        sum += static_cast<float>(addpower);
    } else {
        csIcon::SetActive(m_objAtkbonusinfo, false);
    }

    csIcon::SetText(m_strResult, Truncated(sum));
    Attach(m_objResult, list);

    // The returned flag decides whether OnClickedExit restarts the preview.
    if (csPreview* preview = csPreview::INSTANCE.get()) m_bPausedPreview = preview->PausePreview();
}

void csTeampowerinfo::Start() {
    if (const eng::RectTransform* rt = gameObject()->rectTransform()) {
        // Below 3556 the first child shrinks in proportion: a height of 1778 gives a scale of 0.5.
        // Taller views keep their size.
        const float h = rt->rect().height;
        if (h < 3556.f) {
            if (eng::GameObject* first = gameObject()->GetChild(0))
                first->transform()->SetLocalScale({h / 3556.f, h / 3556.f, 1.f});
        }
    }
    csUIView::Start();
}

void csTeampowerinfo::OnClickedExit() {
    // The instance is looked up again because the preview may be gone by the time the popup
    // closes.
    if (m_bPausedPreview) {
        if (csPreview* preview = csPreview::INSTANCE.get()) preview->RestartPreview();
    }
    eng::Destroy(gameObject());
}

eng::GameObject* csTeampowerinfo::Build(eng::GameObject* parent) {
    csTreeBuilder root = csTreeBuilder::Root(parent, "Teampowerinfo", {1280.f, 720.f});
    root->SetActive(false);
    auto* popup = root.Add<csTeampowerinfo>();
    csTreeBuilder list = root.Node("Frame").Node("List");
    popup->m_tfPowerinfoparent = list->transform();
    popup->m_pfPowerinfoitem = eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kPowerinfoitem);
    // The three blocks are made in the order in which InitTeampowerinfo puts them back: parts,
    // attack bonus, result.
    csTreeBuilder parts = list.Node("Partsinfo");
    for (int i = 0; i < 4; ++i)
        popup->m_Partsicons[i] = csPartsicon::Build(parts)->GetComponent<csPartsicon>();
    popup->m_strPartsbonus = parts.Label("Bonus");
    popup->m_objPartsinfo = parts;
    csTreeBuilder atk = list.Node("Atkbonusinfo");
    popup->m_strAtkbonus = atk.Label("Bonus");
    popup->m_objAtkbonusinfo = atk;
    csTreeBuilder result = list.Node("Result");
    popup->m_strResult = result.Label("Total");
    popup->m_objResult = result;
    root->SetActive(true);
    return root;
}
