#pragma once

// Registers every template of the market and gacha screens; the app calls it once.
void RegisterMarketTemplates();
