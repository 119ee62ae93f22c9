#pragma once

// Registers the templates of the operator screens: the equipment icon and list item, the info and
// skill panels, the equipment info and change screens and the operator detail screen.
void RegisterOperatorTemplates();
// The growth popups the detail screen opens (called by RegisterOperatorTemplates first).
void RegisterOperatorGrowthTemplates();
// The awakening ladder, its row, dot and popups (called by RegisterOperatorTemplates).
void RegisterOperatorAwakenTemplates();
