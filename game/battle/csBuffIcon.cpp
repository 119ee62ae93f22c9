/*
 * Drives a drifting pickup box from set-up until it is destroyed. InitBufficon filters the team,
 * caches pictures, draws a first offer and starts a coroutine that moves the box once a frame
 * along its up axis. Screen edges and the arena rim turn the box round and, through a timer held
 * in that coroutine, may trigger a new draw. A knock from another box changes heading and speed
 * but leaves offer and timer alone. The picture cache runs parallel to the operator list, so the
 * two must be rebuilt together before a draw.
 */
#include "game/battle/csBuffIcon.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/text/Format.h"
#include "engine/util/Random.h"
#include "game/battle/BattleGeometry.h"
#include "game/battle/csArenaBounds.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/state/csResumeSnapshot.h"

namespace {
constexpr int32_t kTutorialBattle = 6;
constexpr int32_t kCardcap = 4;          // taken this often, a carried kind is full
constexpr float kRedrawInterval = 0.5f;  // an edge re-draws at most this often
constexpr float kBounceSpeed = 30.f;     // the drift bonus after a bounce or a knock
constexpr float kBaseSpeed = 3.f;        // what is left once the bonus has decayed
constexpr float kDecay = 6.f;            // of the bonus, per second
// Beyond this an operator's offer (100 + its index) has no kind number.
constexpr int32_t kLastOperator = std::numeric_limits<int32_t>::max() - csBuffIcon::kOperatorkind;
// The order is shared with m_sprKinds, where entry i here has its picture at i + 1.
constexpr int32_t kSpecialkinds[] = {csBuffIcon::kWeaponcard, csBuffIcon::kPassivecard,
                                     csBuffIcon::kActivecard};

csHero* BattleHero() {
    const csGameManager* gm = csGameManager::INSTANCE.get();
    return gm ? gm->HERO() : nullptr;
}

eng::Sprite* LoadPicture(int32_t kind) {
    const std::string path = csBuffIcon::PicturePath(kind);
    return path.empty() ? nullptr : eng::Resources::Load<eng::Sprite>(path);
}

// The degrees of the direction between two points, brought into 0..360.
float AngleTo(eng::Vector3 from, eng::Vector3 to) {
    return Reduce360(DirectionAngle(to.x - from.x, to.y - from.y));
}
}  // namespace

std::string csBuffIcon::PicturePath(int32_t kind) {
    switch (kind) {
        case kHeal:
            return "Images/UI/GameItem/heal";
        case kWeaponcard:
            return "Images/UI/GameItem/icon-item-char-997";
        case kPassivecard:
            return "Images/UI/GameItem/icon-item-char-998";
        case kActivecard:
            return "Images/UI/GameItem/icon-item-char-999";
        default:
            break;
    }
    // Strictly greater, so 100 itself has no picture; 107 gives 7, padded to "007".
    if (kind > kOperatorkind)
        return eng::Format("Images/UI/GameItem/icon-item-char-{0:D3}", kind - kOperatorkind);
    return {};
}

void csBuffIcon::InitBufficon(std::span<const ZGS_MYOPERATOR> slots, bool anywhere) {
    m_arrOperators.clear();
    for (const ZGS_MYOPERATOR& slot : slots)
        if (slot.m_iOperatorindex > 0 && slot.m_iOperatorindex <= kLastOperator &&
            CheckOperator(slot.m_iOperatorindex))
            m_arrOperators.push_back(slot.m_iOperatorindex);
    // Must follow the filter and precede the first draw, which looks its picture up in this cache.
    CachePictures();
    m_arrCandidates.reserve(m_arrOperators.size() + std::size(kSpecialkinds));

    ChangeBufftype();

    float turn = eng::Random::Range(0.f, anywhere ? 360.f : 30.f);
    // The integer range excludes its upper bound, so this is 0 or 1 and either sense of turn is
    // equally likely.
    if (eng::Random::Range(0, 2) != 1) turn = -turn;
    eng::Vector3 e = transform()->eulerAngles();
    e.z += 180.f + turn;
    transform()->SetEulerAngles(e);

    // One drift per box, however often it is set up.
    StopCoroutine("CoBufficonmove");
    StartCoroutine(CoBufficonmove(), "CoBufficonmove");
}

void csBuffIcon::CachePictures() {
    m_sprKinds[0] = LoadPicture(kHeal);
    for (size_t i = 0; i < std::size(kSpecialkinds); ++i) m_sprKinds[i + 1] = LoadPicture(kSpecialkinds[i]);
    m_sprOperators.clear();
    // A picture that fails to load still takes its place as null, which keeps the indexes aligned
    // with m_arrOperators.
    for (const int32_t o : m_arrOperators) m_sprOperators.emplace_back(LoadPicture(kOperatorkind + o));
}

eng::Sprite* csBuffIcon::PictureOf(int32_t kind) const {
    if (kind == kHeal) return m_sprKinds[0].get();
    for (size_t i = 0; i < std::size(kSpecialkinds); ++i)
        if (kind == kSpecialkinds[i]) return m_sprKinds[i + 1].get();
    for (size_t i = 0; i < m_arrOperators.size() && i < m_sprOperators.size(); ++i)
        if (kind == kOperatorkind + m_arrOperators[i]) return m_sprOperators[i].get();
    return nullptr;
}

// Gathers the kinds other than the current one and picks evenly among them. With operators 5 and 7
// and 105 on show, outside battle type 6, the candidates are 107, 12, 13 and 14.
void csBuffIcon::ChangeBufftype() {
    m_arrCandidates.clear();
    for (const int32_t o : m_arrOperators)
        if (kOperatorkind + o != m_iBufftype) m_arrCandidates.push_back(kOperatorkind + o);
    const csGameManager* gm = csGameManager::INSTANCE.get();
    if (!gm || gm->BATTLETYPE() != kTutorialBattle)
        for (const int32_t kind : kSpecialkinds)
            if (kind != m_iBufftype) m_arrCandidates.push_back(kind);

    // With nothing else to offer the current kind stays, as when 105 is the sole operator's card
    // in battle type 6; a box that has no offer yet falls back to the heal.
    if (m_arrCandidates.empty()) {
        if (m_iBufftype == kNone) m_iBufftype = kHeal;
    } else {
        const int pick = eng::Random::Range(0, static_cast<int>(m_arrCandidates.size()));
        m_iBufftype = m_arrCandidates[static_cast<size_t>(pick)];
    }
    m_iOperatorindex = m_iBufftype > kOperatorkind ? m_iBufftype - kOperatorkind : 0;

    eng::Sprite* picture = PictureOf(m_iBufftype);
    for (const eng::Ref<eng::SpriteRenderer>& r : m_imgOperator)
        if (eng::SpriteRenderer* renderer = r.get()) renderer->SetSprite(picture);
    if (auto* anim = GetComponent<eng::Animation>()) anim->Play(kGlowClip);
}

bool csBuffIcon::CheckOperator(int32_t operatorindex) const {
    // Without a hero nothing is carried yet.
    csHero* hero = BattleHero();
    // One open kind is enough, so false needs all three carried and each taken at least 4 times:
    // saved counts of 4, 4 and 3 still return true.
    for (const int32_t kind : kSpecialkinds)
        if (!(hero && hero->GetBuffcardtype(kind, operatorindex)) ||
            CheckOperatorSkill(operatorindex, kind) < kCardcap)
            return true;
    return false;
}

int32_t csBuffIcon::CheckOperatorSkill(int32_t operatorindex, int32_t kind) {
    if (!csResumeSnapshot::HasBuffcards()) return 0;
    // A corrupt count must not walk the store for millions of keys.
    const int32_t count = std::min(eng::PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.BUFFCOUNT"), 0),
                                   csResumeSnapshot::kMaxBuffcards);
    int32_t taken = 0;
    // Saved cards are numbered from 1; a zero or negative count skips the loop and gives 0.
    for (int32_t n = 1; n <= count; ++n) {
        if (eng::PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.BUFFDATA.INDEX", n), 0) != kind) continue;
        if (eng::PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.BUFFDATA.DATA1", n), 0) == operatorindex &&
            eng::PlayerPrefs::GetBool(csResumeSnapshot::Key("GAMING.BUFFDATA.DATA2", n), false))
            ++taken;
    }
    return taken;
}

// Takes the slots unfiltered, so operators that are already full are loaded too. The first
// renderer is left showing the last picture, kind 14's.
void csBuffIcon::PreloadImages(std::span<const ZGS_MYOPERATOR> slots) {
    eng::SpriteRenderer* first = m_imgOperator.empty() ? nullptr : m_imgOperator.front().get();
    const auto load = [first](int32_t kind) {
        eng::Sprite* picture = LoadPicture(kind);
        if (first) first->SetSprite(picture);
    };
    load(kHeal);
    for (const ZGS_MYOPERATOR& slot : slots)
        if (slot.m_iOperatorindex > 0) load(kOperatorkind + slot.m_iOperatorindex);
    for (const int32_t kind : kSpecialkinds) load(kind);
}

eng::Task csBuffIcon::CoBufficonmove() {
    float elapsed = 0;
    bool first = true;
    for (;;) {
        const float dt = eng::Time::deltaTime;
        // The first pass moves at the full starting speed, 70 + 3, and decay begins a frame later.
        if (first) {
            first = false;
            elapsed = 0;
        } else {
            // At 60 frames per second the bonus keeps nine tenths each frame: 70, 63, 56.7. A
            // frame longer than 1/6 s would turn it negative, hence the floor at 0.
            m_fSpeed = std::max(0.f, m_fSpeed - kDecay * dt * m_fSpeed);
            elapsed += dt;
        }
        eng::Transform* tf = transform();
        // Without a camera there is no screen to stay on.
        if (const eng::Camera* cam = eng::Camera::main()) {
            const eng::Vector3 p = cam->WorldToViewportPoint(tf->position());
            float x = p.x;
            if (p.x < 0.f || p.x > 1.f) {
                Bounce();
                x = p.x < 0.f ? 0.f : 1.f;
                tf->SetPosition(cam->ViewportToWorldPoint({x, p.y, p.z}));
                Redraw(elapsed);
            }
            // In a corner both branches run. The clamped x is reused here so that this write does
            // not undo the side edge's, and a draw made there has zeroed the timer, so no second
            // one follows.
            if (p.y < 0.f || p.y > 1.f) {
                Bounce();
                Redraw(elapsed);
                tf->SetPosition(cam->ViewportToWorldPoint({x, p.y < 0.f ? 0.f : 1.f, p.z}));
            }
        }
        // The screen reaches past the arena's rim near it: a box out there is out of the ship's reach.
        if (eng::Vector3 at = tf->position(); arena::KeepInside(csGameManager::INSTANCE.get(), at)) {
            Bounce();
            Redraw(elapsed);
            tf->SetPosition(at);
        }
        // Moving after the clamps can leave the box slightly past an edge until the next frame's
        // check.
        tf->Translate(tf->up() * ((m_fSpeed + kBaseSpeed) * dt), eng::Space::World);
        co_await eng::NextFrame();
    }
}

void csBuffIcon::Redraw(float& elapsed) {
    // Returning early leaves the timer running: after a draw, a bounce at 0.3 s just turns the
    // box, and one at 0.6 s draws. The speed bonus comes with the draw, not with each bounce.
    if (elapsed <= kRedrawInterval) return;
    m_fSpeed = kBounceSpeed;
    ChangeBufftype();
    elapsed = 0;
}

void csBuffIcon::Bounce() {
    eng::Transform* tf = transform();
    float z = 0;
    if (const csHero* hero = BattleHero()) {
        const eng::Vector3 d = hero->transform()->position() - tf->position();
        // The up axis points 90 degrees ahead of the z rotation, so subtracting 90 would aim
        // straight at the hero and 60 to 120 spreads that by 30 either way. A hero directly to the
        // right (angle 0) gives headings from 240 to 300.
        z = DirectionAngle(d.x, d.y) - eng::Random::Range(60.f, 120.f);
    } else {
        // Negating the rotation flips the sideways part of the drift and keeps the vertical part:
        // 300 becomes 60.
        z = 360.f - Reduce360(tf->eulerAngles().z);
    }
    tf->SetEulerAngles({0.f, 0.f, Reduce360(z)});
}

void csBuffIcon::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other || !other->CompareTag("BUFFICON")) return;
    // The angle is used without the 90 degree offset, so the box leaves at right angles to the
    // line between the two. For boxes side by side, the left one gets 0 and drifts up, the right
    // one 180 and drifts down.
    transform()->SetEulerAngles({0.f, 0.f, AngleTo(transform()->position(), other->transform()->position())});
    m_fSpeed = kBounceSpeed;
}
