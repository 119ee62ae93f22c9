#pragma once

// Registers the templates of the operator screens: the equipment icon and list item, the info and
// skill panels, the equipment info and change screens and the operator detail screen.
void RegisterOperatorTemplates();
