#include "platform/logging.h"

// QtWarningMsg: debug and info lines stay silent unless QT_LOGGING_RULES asks for them.
Q_LOGGING_CATEGORY(lcPlatform, "panelconfig.platform", QtWarningMsg)
Q_LOGGING_CATEGORY(lcModel, "panelconfig.model", QtWarningMsg)
Q_LOGGING_CATEGORY(lcApp, "panelconfig.app", QtWarningMsg)
Q_LOGGING_CATEGORY(lcScene, "panelconfig.scene", QtWarningMsg)
Q_LOGGING_CATEGORY(lcItems, "panelconfig.items", QtWarningMsg)
Q_LOGGING_CATEGORY(lcFields, "panelconfig.fields", QtWarningMsg)
Q_LOGGING_CATEGORY(lcTree, "panelconfig.tree", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDialogs, "panelconfig.dialogs", QtWarningMsg)
Q_LOGGING_CATEGORY(lcAddresses, "panelconfig.addresses", QtWarningMsg)
Q_LOGGING_CATEGORY(lcProject, "panelconfig.project", QtWarningMsg)
Q_LOGGING_CATEGORY(lcExport, "panelconfig.export", QtWarningMsg)
Q_LOGGING_CATEGORY(lcGeneral, "panelconfig.general", QtWarningMsg)
Q_LOGGING_CATEGORY(lcTiming, "panelconfig.timing", QtWarningMsg)
Q_LOGGING_CATEGORY(lcClimate, "panelconfig.climate", QtWarningMsg)
Q_LOGGING_CATEGORY(lcThermostat, "panelconfig.thermostat", QtWarningMsg)
Q_LOGGING_CATEGORY(lcRs485, "panelconfig.rs485", QtWarningMsg)
