#pragma once

// Shared by the general-settings tests: the shipped catalogue and images for a panel model
// and the general settings a new project of it starts with.

#include "../scene/scenetesting.h"

#include "model/generalparameter.h"

namespace GeneralTesting {

using SceneTesting::panel;

// The record a new project of the model holds, with the model current.
inline General_S newProjectSettings(const Panel_S &model)
{
    SceneTesting::useModel(model);
    GeneralParameter holder;
    holder.reset();
    holder.setPanel(model);
    return holder.m_general_s;
}

} // namespace GeneralTesting
