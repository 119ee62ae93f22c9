#include "game/screens/market/csMarketTemplates_gachya.h"

void RegisterGachyaTemplates() {}
