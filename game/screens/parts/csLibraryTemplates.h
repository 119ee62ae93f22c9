#pragma once

// Registers the operator and spaceship library templates (pickers, cards, views and the art
// effects); called by RegisterPartsTemplates.
void RegisterLibraryTemplates();
