#pragma once
// What the runs that press through the client as a player would (the tour, the journey) share:
// reading what the screens show (the screens and popups up, their exits, their content), pressing
// as a finger does, and telling when the client has come to rest after a press.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}
class csGameManager;
class csMessagePopup;

namespace walk {

void Print(const std::string& line);
// An object's name without the "(Clone)" of an instance.
std::string Bare(std::string name);

// The lobby's canvas (every screen of the lobby opens under it), or none.
eng::GameObject* LobbyCanvas();
// The names from `root` down to `g` ("Lobby/Leftmenu/Mail"), without "(Clone)".
std::string PathUnder(const eng::GameObject* root, const eng::GameObject* g);
// Sibling numbers from `root` down to `g` ("3/0/2"): they find the same place again once a list is
// rebuilt with objects of the same names.
std::string TrailUnder(const eng::GameObject* root, const eng::GameObject* g);
eng::GameObject* FollowTrail(eng::GameObject* root, const std::string& trail);

// A screen or popup the look placed (not the busy overlay's).
bool IsHost(const eng::GameObject& g);
// Screens and popups shown under `g`, outermost first (not the busy overlay).
void Hosts(eng::GameObject* g, std::vector<eng::GameObject*>& out);
// Those of `now` that are not in `before`.
std::vector<eng::GameObject*> Added(const std::vector<eng::GameObject*>& before,
                                    const std::vector<eng::GameObject*>& now);

// A request on its way, or the busy overlay up.
bool Busy();
// Batches answered and cut off so far, over every request client.
int32_t Answered();
int32_t Unanswered();

// The message popup shown under `g`, or none.
csMessagePopup* ShownPopup(eng::GameObject* g);
// The generic failure popup a request that gave up shows.
bool IsFailurePopup(const csMessagePopup& p);

// What a screen shows: labels with text, and the rows of its lists.
void CountContent(const eng::GameObject* g, int& labels, int& rows);
// The exit the look put on the screen's header, or another placed exit below it (not one of a
// screen opened inside it).
eng::GameObject* ExitOf(eng::GameObject* g);

// A press as a finger does; false (with why) when the tap would not reach it.
bool Tap(eng::GameObject& control, std::string& why);
// One press of the device's back key: held now, let go by ReleaseBack on the next frame.
void BackKey();
// Lets go of the back key and of ended touches: once at the start of each frame of a run.
void ReleaseInput();

// The lobby's resume question (a mission the client was killed in), while it shows.
csMessagePopup* ResumeQuestion();
// Answers it yes as a finger does, printing "mission N resumed at wave K"; false (with why) when the
// tap would not reach its OK.
bool AnswerResume(csMessagePopup& question, std::string& why);
// The battle's auto toggle, as a player sets it (on, or off to fly by hand): the player's
// auto-mode key, then the battle's play settings. True once set.
bool SetAutopilot(csGameManager& gm, bool on = true);

}  // namespace walk
