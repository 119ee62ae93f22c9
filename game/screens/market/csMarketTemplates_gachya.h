#pragma once

// The gacha screens' templates (called by RegisterMarketTemplates).
void RegisterGachyaTemplates();
