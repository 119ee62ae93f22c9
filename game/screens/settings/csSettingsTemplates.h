#pragma once

// Registers the templates of the settings, registration, nickname, language,
// server, region and coupon screens under their paths.
void RegisterSettingsTemplates();
