#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/screens/relationship/csRelationrow.h"
#include "game/state/csOutcome.h"
#include "game/ui/csUIView.h"

class csJsondatas;

namespace eng {
class GameObject;
class ObjectTemplate;
}  // namespace eng
struct ZGS_GET_MYRELATIONSHIPS_SUCC_U;

// The collection rewards of one reward type (0 relationships, 1 awakening rewards): a tab per
// group, with a badge while the group holds a row ready to claim, and the selected group's rows,
// open ones first. The completed rows come from GET_MYRELATIONSHIPS at every opening.
class csRelationshipView : public csUIView {
    ENG_MESSAGES(csRelationshipView, ENG_MSG(InitRelationshipView), ENG_MSG(OnClickedLeftmenu))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/RelationshipView";
    static constexpr const char* kLeftmenuPath = "Prefabs/UI/Libraryleftmenu";
    static constexpr const char* kFailText = "시스템 오류입니다. 잠시 후 다시 시도해주세요.";

    // The rows of the reward type in table order, and by UNIQINDEX.
    std::vector<csRelationrow> m_arrRelationrows;
    std::unordered_map<int32_t, size_t> m_dicRelationrows;
    // Group -> its rows sorted by NUM, the groups in the order they first appear.
    std::vector<std::pair<int32_t, std::vector<csRelationrow>>> m_dicRelationgroups;
    eng::Ref<eng::ObjectTemplate> m_pfLeftmenu;
    eng::Ref<eng::GameObject> m_tfLeftmenuparent;  // its last child closes the column
    eng::Ref<eng::ObjectTemplate> m_pfRelationitem;
    eng::Ref<eng::GameObject> m_tRelationitemparent;  // its parent's parent carries the scroll view
    int32_t m_iSelectedgroup = 1;

    int32_t REWARDTYPE() const { return m_iRewardtype; }
    // The completed indexes of the reward type in the user state (empty without one).
    const std::vector<int32_t>& Completed() const;
    // Whether a row of the group is ready; false for a group the list lacks.
    bool GroupAlert(int32_t group, const csRelationowned& owned) const;

    void InitRelationshipView(int rewardtype);
    void OnClickedLeftmenu(int group);
    // A claim of the list completed the relationship (counted by its reply): the tabs' alerts redraw.
    void CompleteRelationship(int32_t uniqindex);
    void OnClickedExit() override;

private:
    void ShowRelationships(const csJsondatas& data);
    void ProcessGetMyrelationships(const csOutcome<ZGS_GET_MYRELATIONSHIPS_SUCC_U>& outcome);
    eng::Task CoGetMyrelationships(int32_t rewardtype);
    void AddRelationgroup(int32_t group, std::vector<csRelationrow> rows);
    void ShowRelationgroup(int32_t group);
    std::string Caption(const std::vector<csRelationrow>& rows) const;
    int32_t m_iRewardtype = 0;
    std::unordered_map<int32_t, std::string> m_Captions;  // group -> its tab's caption
};
