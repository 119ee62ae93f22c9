#pragma once
// Object templates of the tutorial battle's scene pieces: the step overlay with its pointing
// arrow, the speech balloon, and the check and warp zones the player flies to.
#include <string_view>

inline constexpr std::string_view kTutorialOverlayTemplate = "Prefabs/UI/Ingame/Tutorial";
inline constexpr std::string_view kTutorialBalloonTemplate = "Prefabs/UI/Ingame/TutorialNew2";
inline constexpr std::string_view kTutorialArrowTemplate = "Prefabs/UI/Ingame/TutorialArrow";
inline constexpr std::string_view kTutorialCheckzoneTemplate = "Prefabs/Background/checkzone";
inline constexpr std::string_view kTutorialWarpzoneTemplate = "Prefabs/Background/warpzone";

// Registers plain stand-ins for the templates above that nothing registered yet
// (RegisterSceneTemplates calls it); a registered template is kept.
void RegisterTutorialTemplates();
