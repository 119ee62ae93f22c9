#pragma once

// Registers every template of the home-world screens.
void RegisterHomeworldTemplates();
