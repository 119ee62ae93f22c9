#pragma once

// The story players, the tutorial overlay and balloon, and the tutorial pages popup.
void RegisterStoryTemplates();
