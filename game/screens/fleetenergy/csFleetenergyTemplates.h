#pragma once

// Registers the fleet-energy refill view's template.
void RegisterFleetenergyTemplates();
