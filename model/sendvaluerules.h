#pragma once

// The rules the send values of an air condition and a background music keep before their
// record is saved. The control's own save and its KNX setting dialog apply the same rules,
// so both ask here. Each check shows its own message, over parent, when the record breaks
// the rule, and answers false.

#include "model/climaterecords.h"

#include <QCoreApplication>

#include <array>

class QWidget;

class SendValueRules
{
    Q_DECLARE_TR_FUNCTIONS(SendValueRules)

public:
    // The four send values and the four feedback values of an air condition object, in
    // the order of its columns.
    struct AcValues
    {
        std::array<int, 4> set;
        std::array<int, 4> status;
    };
    static AcValues valuesOf(const AcWorkMode_S &object);

    // With the mode object set to "custom" (workmode 1), its send values differ pairwise,
    // and so do its feedback values.
    static bool checkAcModes(const Aircondiction &record, QWidget *parent = nullptr);
    // The fan speed object's values differ pairwise when it is "custom" (workmode 1) and
    // rise from the first speed to the last when it is "rising" (workmode 2), send and
    // feedback values apart.
    static bool checkAcFanSpeeds(const Aircondiction &record, QWidget *parent = nullptr);
    // The send values of the play-mode and music-source objects set to "custom" differ
    // pairwise, set and feedback apart. An object left at "default" is never checked: the
    // panel sends 0 to 3 for it whatever values the record holds.
    static bool checkBgMusic(const Background_Music &record, QWidget *parent = nullptr);
};
