/*
 * Defines the interface language code, zero (English) until start-up sets it.
 */
#include "model/languagecode.h"

int languageCode = 0;
