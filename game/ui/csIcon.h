#pragma once
// Base of every unit icon (operator, striker, parts, spaceship). An icon draws
// itself from a record its owner hands over and reports clicks to its parent
// object by by-name messages; the owner decides what a click means.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace eng

struct ZGS_MYOPERATOR;
struct ZGS_MYSTRIKER;
struct jsOperatordata;
struct jsStrikerdata;

// Striker number -> how many strikers of that number the player owns.
using csStrikercounts = std::unordered_map<int32_t, int32_t>;

class csIcon : public eng::Component {
public:
    csIcon();

    eng::Ref<eng::GameObject> m_objParent;     // receives the click messages
    eng::Ref<eng::GameObject> m_objChildicon;  // nested icon filled by screens with CopyIcon
    std::array<eng::Ref<eng::Text>, 2> m_strLevel;
    // 0 spaceship, 1 operator, 2 parts, 3 striker (other users keep codes of their own).
    int32_t m_iIcontype = 0;

    // ---- the kinds override what concerns them ----
    virtual void TeamCheck(int32_t mark);
    virtual void InitIcon(const ZGS_MYOPERATOR& record, std::shared_ptr<const jsOperatordata> data,
                          bool noAlert, bool libraryStyle);
    virtual bool IsTeamsetting() const;
    virtual void ChangeIcon(csIcon* other);
    virtual void InitIcon(const ZGS_MYSTRIKER& record, std::shared_ptr<const jsStrikerdata> data,
                          const csStrikercounts* counts, int32_t useMainLock);
    virtual void CopyIcon(csIcon* other);
    virtual bool IsExploresetting() const;

    // Sets the parent only.
    void InitIcon(eng::GameObject* parent);
    // Sends "OnClickedBlankicon" (this component) to the parent when there is one.
    void OnClickedBlankicon();

    // ---- drawing helpers the kinds and their owners share ----
    // "<size=16>Lv.</size>" followed by the level.
    static std::string LevelText(int32_t level);
    // ceil((level + 1)^1.6 * 0.1) * 1000 in single precision, raised to the next
    // multiple of `unit` when it is not one (a unit below 1 raises nothing).
    static int64_t LevelupGoldCost(int32_t level, int32_t unit);
    // Count of an item the player holds (0 when absent or with no user state).
    static int64_t Owned(int32_t item);
    static int64_t Gold();
    // Held amount of a cost entry: gold for item 7, else the item count.
    static int64_t Held(int32_t item) { return item == 7 ? Gold() : Owned(item); }
    static std::string LowerRank(std::u16string_view rank);
    static std::string Rank(std::u16string_view rank);
    // The next rank in "C", "B", "A", "S", "SS"; empty after "SS" or for an unknown rank.
    static std::string NextRank(std::string_view rank);

    static eng::Sprite* LoadSprite(std::string_view path);
    static void SetSprite(const eng::Ref<eng::Image>& img, std::string_view path);
    static void SetActive(const eng::Ref<eng::GameObject>& obj, bool value);
    static bool IsActive(const eng::Ref<eng::GameObject>& obj);
    static void SetText(const eng::Ref<eng::Text>& label, std::string_view text);
    // Colour from an HTML colour text ("#RRGGBB"); a text that does not parse leaves it.
    static void SetHtmlColor(const eng::Ref<eng::Image>& img, std::string_view html);

protected:
    void SetLevelTexts(std::string_view text);
    std::string FirstLevelText() const;
};
