#pragma once

// Registers every template of the spaceship screens (detail, batch level-up, level reset, rank-up
// and its result, the status panels, the skin card and their cells). The app calls it once.
void RegisterSpaceshipTemplates();
