#pragma once

// The user-interface language this run speaks: 0 English (also when no translation was
// loaded), 1 Chinese, 2 German. Only start-up writes it; the manual entry, the general
// settings' defaults and the header clocks read it. A restart is the only way to change it.
extern int languageCode;
