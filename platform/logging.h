#pragma once

// One logging category per subsystem. Debug lines are off by default, so a normal run
// prints only real warnings; switch a subsystem on with, for example,
//   QT_LOGGING_RULES="panelconfig.project.debug=true"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
Q_DECLARE_LOGGING_CATEGORY(lcModel)
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcScene)
Q_DECLARE_LOGGING_CATEGORY(lcItems)
Q_DECLARE_LOGGING_CATEGORY(lcFields)
Q_DECLARE_LOGGING_CATEGORY(lcTree)
Q_DECLARE_LOGGING_CATEGORY(lcDialogs)
Q_DECLARE_LOGGING_CATEGORY(lcAddresses)
Q_DECLARE_LOGGING_CATEGORY(lcProject)
Q_DECLARE_LOGGING_CATEGORY(lcExport)
Q_DECLARE_LOGGING_CATEGORY(lcGeneral)
Q_DECLARE_LOGGING_CATEGORY(lcTiming)
Q_DECLARE_LOGGING_CATEGORY(lcClimate)
Q_DECLARE_LOGGING_CATEGORY(lcThermostat)
Q_DECLARE_LOGGING_CATEGORY(lcRs485)
