#pragma once

// Registers the templates of the parts and collection screens (the parts detail with its reroll
// and tier-up panels, the parts list, the side panel, the dismantle screens, the repeated boost
// panel, the collection hub, the story log, its rows and the left-menu tab).
void RegisterPartsTemplates();
