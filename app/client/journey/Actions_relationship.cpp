// The relationships' action: a row's reward claimed.
#include <optional>
#include <string>
#include <vector>

#include "app/client/journey/csActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/relationship/csRelationitem.h"
#include "game/screens/relationship/csRelationshipView.h"
#include "game/ui/csItemrecvPopup.h"

namespace {

using journey::Act;

// With no list on the view the vector comes back empty: PressUnclaimedRelation then falls through
// to its last failure, and ShowsRelationClaimed finds no mark.
std::vector<csRelationitem*> RelationRows(csRelationshipView& view) {
    std::vector<csRelationitem*> rows;
    if (eng::GameObject* list = view.m_tRelationitemparent.get()) list->GetComponentsInChildren(rows, false);
    return rows;
}

// The claimed state is read from the mark on the row, not from the row's data; a row that has no
// mark object counts as unclaimed.
bool RelationClaimed(const csRelationitem& row) {
    return row.m_objRecvedback && row.m_objRecvedback->activeInHierarchy();
}

// The first row not claimed yet, pressed.
bool PressUnclaimedRelation(Act& a) {
    auto* view = a.Shown<csRelationshipView>();
    if (!view) return a.Fail("the relationships do not open");
    for (csRelationitem* row : RelationRows(*view)) {
        if (RelationClaimed(*row)) continue;
        // Kept before the tap, so that ShowsRelationClaimed can find the same row again by its
        // index rather than by a pointer.
        a.m_Kept["relation"] = std::to_string(row->m_iUniqindex);
        return a.Tap(row->gameObject());
    }
    return a.Fail("every relationship shown is claimed");
}

std::string ShowsRelationClaimed(Act& a) {
    const std::string index = a.m_Kept["relation"];
    auto* view = a.Shown<csRelationshipView>();
    // Stays false when the view is gone or no row carries the kept index, so both end in the same
    // failure as a row without its mark.
    bool marked = false;
    if (view)
        for (csRelationitem* row : RelationRows(*view))
            if (std::to_string(row->m_iUniqindex) == index) marked = RelationClaimed(*row);
    if (!marked) a.Fail("relationship " + index + " shows no claimed mark");
    auto* popup = a.Shown<csItemrecvPopup>();
    if (!popup) a.Fail("relationship " + index + ": no popup shows its reward");
    // The popup's words give the hit points the row added.
    const std::optional<int64_t> shown =
        popup && popup->m_strContent ? Act::Figure(popup->m_strContent->text()) : std::nullopt;
    // Stays empty when the later reading has no ADDHP. A missing earlier value counts as 0: none
    // before and 120 after is a gain of 120, while 100 before and 120 after is 20.
    std::optional<int64_t> gained;
    if (const auto before = a.DevBefore().Number("ADDHP"), after = a.Dev().Number("ADDHP"); after)
        gained = *after - before.value_or(0);
    return "relationship " + index + (marked ? " marked claimed" : " not marked") + ", reward shown, " +
           a.Same("hit points gained", shown, gained);
}

// The taps go through btnMothership, Relation and Operators in that order; the last step then
// leaves the index that ShowsRelationClaimed reads.
const journey::Actions kRelationship("relationship", 35,
                                     {
                                         {"relationship claim",
                                          "ZGS_RELATIONSHIP_COMPLETE",
                                          {[](Act& a) { return a.Tap("Bottommenu/btnMothership"); },
                                           [](Act& a) { return a.Tap("Relation"); },
                                           [](Act& a) { return a.Tap("Operators"); }, PressUnclaimedRelation},
                                          ShowsRelationClaimed},
                                     });

}  // namespace
