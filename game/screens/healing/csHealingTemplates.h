#pragma once

// The healing room, its bed card and menu, the heart store with its row and question, and the
// healing popup.
void RegisterHealingTemplates();
