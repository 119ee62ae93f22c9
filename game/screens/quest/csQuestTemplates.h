#pragma once
// The quest, event, attendance and milestone screens' templates:
//   "Prefabs/UI/Questview", "Prefabs/UI/Questitem", "Prefabs/UI/Questrewardcell"
//   "Prefabs/UI/Eventquestlist", "Prefabs/UI/Eventquestitem", "Prefabs/UI/Eventgaugeitem",
//   "Prefabs/UI/Rewardlistcell"
//   "Prefabs/UI/Attendanceview"
//   "Prefabs/UI/Milestoneview", "Prefabs/UI/Milestoneslider", "Prefabs/UI/Milestonerecvview",
//   "Prefabs/UI/Milestoneitem"

#include <cstdint>

namespace eng {
class GameObject;
}

void RegisterQuestTemplates();

// Each screen opened the way the lobby opens it: under the active scene's "Canvas" at its size,
// `hideback` (may be none) hidden while it is shown, active, then initialised. None when the
// template or the canvas is missing.
eng::GameObject* ShowQuestview(eng::GameObject* hideback);
eng::GameObject* ShowEventquestlist(eng::GameObject* hideback);
eng::GameObject* ShowAttendanceView(eng::GameObject* hideback, bool automatic);
eng::GameObject* ShowMilestoneView(eng::GameObject* hideback, int32_t page);
