#pragma once

// Registers every template of the world-map screens.
void RegisterWorldmapTemplates();
