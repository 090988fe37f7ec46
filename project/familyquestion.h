#pragma once

// The question which bus family a new project uses, for a model the catalogue offers as a
// KNX and as an RS485 panel. The editor installs its modal protocol dialog as the asker;
// tests answer it with a function of their own.

#include "model/panelrecord.h"

#include <functional>

namespace FamilyQuestion {

// Gets the model's panel record and turns its type into the chosen family's; answers false
// when the question was cancelled.
using Asker = std::function<bool(Panel_S *panel)>;

bool ask(Panel_S *panel);
// The editor's own question; without one (no editor linked) the question counts as
// cancelled.
void setDialogAsker(Asker asker);
// Replaces the dialog; an empty function brings the dialog back.
void setAsker(Asker asker);

} // namespace FamilyQuestion
