#pragma once
// The home-world map's templates: the map, its tile, and the stand-alone unlock screen.
void RegisterMosungTemplates();
