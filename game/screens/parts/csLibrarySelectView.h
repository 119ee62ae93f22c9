#pragma once
// The collection hub: the operator art, two entries into the relationship screen (relationship
// sets, awakening rewards) with an alert each while a collection of that table can be completed
// now, and a log button without an action.

#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csUIView.h"

namespace eng {
class ObjectTemplate;
}
struct csUserCollection;

class csLibrarySelectView : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/LibrarySelectView";
    // The relationship screen of the operator growth screens (registered by them); it is told its
    // mode by the by-name message "InitRelationshipView".
    static constexpr const char* kRelationshipViewPath = "Prefabs/UI/RelationshipView";

    eng::Ref<eng::GameObject> m_objOperator;  // child 0 carries the art
    eng::Ref<eng::ObjectTemplate> m_pfRelationshipView;
    std::array<eng::Ref<eng::GameObject>, 2> m_objAlims;

    void OnShow() override;
    void OnClickedOperators() { OpenRelationship(0); }
    void OnClickedUnits() { OpenRelationship(1); }
    void OnClickedLog() {}
    void OnClickedExit() override;

    // Whether some row of relationship table t (0 "relationships", 1 "awakenreward") can be
    // completed now: not completed yet, and every operator kind it lists owned with at least the
    // awakening step listed beside it. A row that does not read is never completable.
    static bool HasCompletable(const csJsondatas& data, const csUserCollection& collection, int32_t table);

private:
    void OpenRelationship(int32_t mode);
};
