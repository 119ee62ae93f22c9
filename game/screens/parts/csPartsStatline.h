#pragma once
// What the parts screens draw from the tables alike: the stat line of a stat slot, the grade
// colours, the table rows they read (range-checked) and the sprite paths built from table names.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace eng {
class Image;
}
struct ZGS_MYPART;
struct jsParts;
struct jsPartsTierinfo;
struct jsPartsUIinfo;
struct jsReinforceinfo;

namespace csPartsStatline {

inline constexpr int32_t kSlots = 5;  // stat slots of a part
inline constexpr int32_t kMaxTier = 9;
inline constexpr const char* kTopcolor = "#ff8a00";  // the grade 4 colour

// Value writing of a percent kind: "F2" (detail, side panel, dismantle dialog) or the general
// format (reroll). Plain kinds are always written in the general format.
enum class Percent { Fixed2, General };
// Colour of a line: its grade's colour, or the grade's only on slots 0 and 1 and the top colour
// on slots 2 to 4 (repeated boost, dismantle dialog).
enum class Coloring { Grade, FirstTwoByGrade };

// "#00cb05", "#0081cb", "#cb00e9", "#ff8a00" for grades 1 to 4; empty for any other grade.
std::string_view GradeColor(int32_t grade);
// Kinds 1, 2, 3, 8, 9, 14, 15 and 16.
bool IsPercentKind(int32_t kind);
// At most 7 significant digits, trailing zeros dropped (35 -> "35", 12.5 -> "12.5").
std::string GeneralNumber(float value);

// The stat line of slot s: "<color=C>DESC +V[%]</color>". None for a closed slot (kind 0), and
// refused (none, logged) for a slot outside 0..4, a kind without a reinforce row or a grade
// outside 1..4 where the grade gives the colour.
std::optional<std::string> StatLine(const ZGS_MYPART& part, int32_t slot, Percent percent,
                                    Coloring coloring = Coloring::Grade);

// Table rows; none when the store or the row is missing.
std::shared_ptr<const jsParts> PartsRow(int32_t partsindex);
std::shared_ptr<const jsPartsTierinfo> TierRow(int32_t tier);       // tiers 1 to 9 only
const jsReinforceinfo* ReinforceRow(int32_t kind);                  // the first row of that kind
std::shared_ptr<const jsPartsUIinfo> RankRow(int32_t tier);         // type "RANK", tiers 1 to 9 only
std::shared_ptr<const jsPartsUIinfo> ShapeRow(int32_t partsindex);  // type "SHAPE"

// The tier of a part (element 0); 0 when outside 1 to 9.
int32_t Tier(const ZGS_MYPART& part);
// The slot shape of a part from its table row; 0 when the row is missing or the shape is
// outside 1 to 5.
int32_t Shape(const ZGS_MYPART& part);

// True when a table-given resource name stays under the folder it is appended to: no ".."
// part, no leading '/' or '\', no '\', ':' or NUL.
bool IsSafeName(std::string_view name);
// root + name when the name is safe, else none (logged).
std::optional<std::string> Resource(std::string_view root, std::string_view name);
// Sets the image's sprite from root + name; a refused name clears the sprite.
void SetResourceSprite(const eng::Ref<eng::Image>& img, std::string_view root, std::string_view name);

// "Images/UI/Parts/Icon/" + the parts row's ICON.
void SetPartsSprite(const eng::Ref<eng::Image>& img, const ZGS_MYPART& part);
// "Images/UI/" + the RANK row's ICON of the part's tier (cleared for a tier outside 1..9).
void SetTierSprite(const eng::Ref<eng::Image>& img, const ZGS_MYPART& part);
// "Images/UI/Mission/parts-{0:D2}" with the part's slot shape (cleared for a shape outside 1..5).
void SetShapeSprite(const eng::Ref<eng::Image>& img, const ZGS_MYPART& part);
// "efftext-NORMAL" ... "efftext-LEGENDARY" for tiers 1 to 5, empty for any other tier.
std::string_view GradeLabel(int32_t tier);

}  // namespace csPartsStatline
