#pragma once

// Registers the relationship list, its row and the row's requirement plate.
void RegisterRelationshipTemplates();
