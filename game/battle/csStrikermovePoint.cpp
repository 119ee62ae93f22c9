/*
 * InitMove builds a point object under the owner's axis and hangs the striker on it; each fixed
 * step then resets the world rotations that the turning axis has changed. The hero's
 * m_hashOutobjects ties the two classes together: showing the striker adds an entry that pairs its
 * HUD anchor with the point, and hiding or destroying removes it.
 */
#include "game/battle/csStrikermovePoint.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csHero.h"

namespace {
constexpr float kDegToRad = 0.017453292f;
}  // namespace

csHero* csStrikermovePoint::OwnerHero() const {
    eng::GameObject* owner = m_objOwner.get();
    return owner ? owner->GetComponent<csHero>() : nullptr;
}

void csStrikermovePoint::InitMove(eng::GameObject* owner, std::shared_ptr<const jsStrikermovedata> record) {
    m_objOwner = owner;
    // Copied here and moved only in the next call, since InitPoint needs the record too. A
    // repeated call replaces owner and record but not the point.
    m_lpMovedata = record;
    InitPoint(owner, std::move(record));
}

void csStrikermovePoint::InitPoint(eng::GameObject* owner, std::shared_ptr<const jsStrikermovedata> record) {
    if (m_objPoint) return;
    eng::GameObject* axis = owner ? owner->FindChild("Axis") : nullptr;
    if (!axis || !record) {
        eng::Debug::LogWarning("striker point mover: no owner axis or no move record");
        return;
    }
    const float a = record->ANGLE * kDegToRad;
    eng::GameObject* point = eng::GameObject::Create("strikerpoint", axis);
    // DIST 2 and ANGLE 90 give (0, 2) in the axis's own frame.
    point->transform()->SetLocalPosition({record->DIST * std::cos(a), record->DIST * std::sin(a), 0.f});
    m_objPoint = point;
    transform()->SetParent(point->transform(), true);
    // Has to follow SetParent, so that zero means the point's place and not the world origin.
    transform()->SetLocalPosition({});
    m_tfFigure = transform()->Find("Spine");
    const auto* unit = GetComponent<csCharacter>();
    // Without a csCharacter the anchor stays null, and ShowStrker and HideStriker then do nothing.
    m_tfParentUI = unit ? unit->m_tfParentUI.get() : nullptr;
    if (const eng::Transform* ui = m_tfParentUI.get()) {
        const eng::Vector3 p = ui->localPosition();
        m_fUIx = p.x;
        m_fUIy = p.y;
        m_fUIz = p.z;
    }
}

void csStrikermovePoint::FixedUpdate() {
    eng::GameObject* point = m_objPoint.get();
    if (!m_objOwner || !point) return;
    // Only the rotation is reset; the point's position still swings round with the axis.
    point->transform()->SetRotation(eng::Quaternion::identity());
    if (eng::Transform* ui = m_tfParentUI.get()) {
        ui->SetRotation(eng::Quaternion::identity());
        ui->SetLocalPosition({m_fUIx, m_fUIy, m_fUIz});
    }
    if (eng::Transform* figure = m_tfFigure.get()) figure->SetRotation(eng::Quaternion::identity());
}

void csStrikermovePoint::ShowStrker() {
    csHero* hero = OwnerHero();
    eng::Transform* ui = m_tfParentUI.get();
    eng::GameObject* point = m_objPoint.get();
    if (!hero || !ui || !point) return;
    auto& table = hero->m_hashOutobjects;
    const bool listed =
        std::any_of(table.begin(), table.end(), [ui](const auto& e) { return e.first == ui->gameObject(); });
    // The check keeps repeated calls from listing the anchor twice.
    if (!listed) table.emplace_back(ui->gameObject(), point->transform());
}

void csStrikermovePoint::HideStriker() {
    csHero* hero = OwnerHero();
    const eng::Transform* ui = m_tfParentUI.get();
    if (!hero || !ui) return;
    std::erase_if(hero->m_hashOutobjects, [ui](const auto& e) { return e.first == ui->gameObject(); });
}

void csStrikermovePoint::OnDestroy() {
    eng::GameObject* point = m_objPoint.get();
    if (!point) return;
    // The HUD anchor entry points at the point too; neither may outlive it.
    if (csHero* hero = OwnerHero()) {
        const eng::GameObject* ui = m_tfParentUI ? m_tfParentUI->gameObject() : nullptr;
        std::erase_if(hero->m_hashOutobjects, [point, ui](const auto& e) {
            return e.first == point || (ui && e.first == ui) || e.second == point->transform();
        });
    }
    eng::Destroy(point);
    // Cleared so that a further call returns at the null check.
    m_objPoint = nullptr;
}
