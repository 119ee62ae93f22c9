#pragma once
// The abyss screens' and the battle-end screens' templates (registered with the arena's).
void RegisterAbyssTemplates();
