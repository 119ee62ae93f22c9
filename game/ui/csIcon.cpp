/*
 * Holds what the icon kinds share: virtual hooks that do nothing or answer false until overridden,
 * the click report to the parent, and static helpers for costs, ranks and drawing. Owned and Gold
 * read the user singleton at each call, so no amount is cached here. The setters take Refs and
 * skip empty ones, so a kind may leave out labels or images it does not use.
 */
#include "game/ui/csIcon.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/Color.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/csUserManager.h"

csIcon::csIcon() = default;

void csIcon::TeamCheck(int32_t) {}
void csIcon::InitIcon(const ZGS_MYOPERATOR&, std::shared_ptr<const jsOperatordata>, bool, bool) {}
bool csIcon::IsTeamsetting() const { return false; }
void csIcon::ChangeIcon(csIcon*) {}
void csIcon::InitIcon(const ZGS_MYSTRIKER&, std::shared_ptr<const jsStrikerdata>, const csStrikercounts*,
                      int32_t) {}
void csIcon::CopyIcon(csIcon*) {}
bool csIcon::IsExploresetting() const { return false; }

void csIcon::InitIcon(eng::GameObject* parent) { m_objParent = parent; }

void csIcon::OnClickedBlankicon() {
    // The message carries the icon as its eng::Object base, so a receiver must cast it back to
    // reach icon members.
    if (eng::GameObject* parent = m_objParent.get())
        parent->SendMessage("OnClickedBlankicon", static_cast<eng::Object*>(this));
}

std::string csIcon::LevelText(int32_t level) { return "<size=16>Lv.</size>" + std::to_string(level); }

int64_t csIcon::LevelupGoldCost(int32_t level, int32_t unit) {
    // Level 10 gives 11^1.6 * 0.1, about 4.64, which rounds up to 5 steps and costs 5000; with a
    // unit of 3000 that becomes 6000.
    const float base = std::pow(static_cast<float>(level) + 1.0f, 1.6f) * 0.1f;
    const float steps = std::ceil(base);
    // A level no table holds must not overflow into a negative cost.
    constexpr float kMaxSteps = static_cast<float>(std::numeric_limits<int64_t>::max() / 4000);
    // A level below -1 makes pow return NaN, which takes the cap like any huge value. The test
    // must precede the cast, as converting a float outside the int64 range is undefined. Dividing
    // the limit by 4000 while multiplying by 1000 leaves room for the rounding below.
    int64_t cost = (std::isfinite(steps) && steps < kMaxSteps) ? static_cast<int64_t>(steps) * 1000
                                                               : static_cast<int64_t>(kMaxSteps) * 1000;
    // Testing the unit first also keeps the modulo from dividing by zero.
    if (unit >= 1 && cost % unit != 0) cost = (cost / unit + 1) * unit;
    return cost;
}

int64_t csIcon::Owned(int32_t item) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr) return 0;
    const auto it = user->m_hashMyitems.find(item);
    return it == user->m_hashMyitems.end() ? 0 : it->second.m_iCount;
}

int64_t csIcon::Gold() {
    const csUserManager* user = csUserManager::INSTANCE.get();
    return user == nullptr ? 0 : user->m_lGold;
}

std::string csIcon::Rank(std::u16string_view rank) { return eng::Utf16ToUtf8(rank); }

std::string csIcon::LowerRank(std::u16string_view rank) {
    std::string s = Rank(rank);
    // Bytes of non-ASCII text can be negative as char, and tolower is undefined for those, hence
    // the unsigned step.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string csIcon::NextRank(std::string_view rank) {
    static constexpr std::string_view kOrder[] = {"C", "B", "A", "S", "SS"};
    // Stops one entry early so that i + 1 stays inside the table; "SS" therefore falls through to
    // the empty result.
    for (size_t i = 0; i + 1 < std::size(kOrder); ++i) {
        if (kOrder[i] == rank) return std::string(kOrder[i + 1]);
    }
    return {};
}

eng::Sprite* csIcon::LoadSprite(std::string_view path) { return eng::Resources::Load<eng::Sprite>(path); }

void csIcon::SetSprite(const eng::Ref<eng::Image>& img, std::string_view path) {
    if (eng::Image* i = img.get()) i->SetSprite(LoadSprite(path));
}

void csIcon::SetActive(const eng::Ref<eng::GameObject>& obj, bool value) {
    if (eng::GameObject* o = obj.get()) o->SetActive(value);
}

bool csIcon::IsActive(const eng::Ref<eng::GameObject>& obj) {
    const eng::GameObject* o = obj.get();
    return o != nullptr && o->activeSelf();
}

void csIcon::SetText(const eng::Ref<eng::Text>& label, std::string_view text) {
    if (eng::Text* t = label.get()) t->SetText(text);
}

void csIcon::SetHtmlColor(const eng::Ref<eng::Image>& img, std::string_view html) {
    eng::Image* i = img.get();
    eng::Color c;
    if (i != nullptr && eng::ParseHtmlString(html, c)) i->SetColor(c);
}

void csIcon::SetLevelTexts(std::string_view text) {
    for (const auto& label : m_strLevel) SetText(label, text);
}

// SetLevelTexts writes the same text to both labels, so the first can answer for both. An empty
// result means either no label or a label without text.
std::string csIcon::FirstLevelText() const {
    const eng::Text* t = m_strLevel[0].get();
    return t == nullptr ? std::string() : t->text();
}
