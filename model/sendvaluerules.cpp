/*
 * Implements the send-value checks. valuesOf copies an air condition object's four send values and
 * four feedback values into two arrays. Each check then runs one of two local helpers over them:
 * allDifferent asks for pairwise distinct values, and rising asks for values that strictly
 * increase. A failing check shows a warning over parent through the platform's message service and
 * returns false. A passing check shows nothing and returns true.
 */
#include "model/sendvaluerules.h"

#include "platform/platform.h"

namespace {

// Compares each pair once, six comparisons for four values; any equal pair fails, so {0,1,1,3}
// answers false.
bool allDifferent(const std::array<int, 4> &values)
{
    for (size_t i = 0; i < values.size(); ++i)
        for (size_t j = i + 1; j < values.size(); ++j)
            if (values[i] == values[j])
                return false;
    return true;
}

// Strictly rising, so equal neighbours fail: {0,1,1,3} answers false and {0,1,2,3} answers true.
bool rising(const std::array<int, 4> &values)
{
    for (size_t i = 0; i + 1 < values.size(); ++i)
        if (values[i] >= values[i + 1])
            return false;
    return true;
}

} // namespace

SendValueRules::AcValues SendValueRules::valuesOf(const AcWorkMode_S &object)
{
    return {{object.obj_set_value_0, object.obj_set_value_1, object.obj_set_value_2, object.obj_set_value_3},
            {object.obj_status_value_0, object.obj_status_value_1, object.obj_status_value_2,
             object.obj_status_value_3}};
}

bool SendValueRules::checkAcModes(const Aircondiction &record, QWidget *parent)
{
    // Any workmode other than 1 passes without looking at the values.
    if (record.mode_obj.workmode != 1)
        return true;
    const AcValues values = valuesOf(record.mode_obj);
    if (allDifferent(values.set) && allDifferent(values.status))
        return true;
    Platform::messages().information(parent, tr("Warning"), tr("The send values of the modes must differ from each other."));
    return false;
}

bool SendValueRules::checkAcFanSpeeds(const Aircondiction &record, QWidget *parent)
{
    const AcValues values = valuesOf(record.fanspeed_obj);
    if (record.fanspeed_obj.workmode == 1 && !(allDifferent(values.set) && allDifferent(values.status))) {
        Platform::messages().information(parent, tr("Warning"),
                                         tr("The send values of the fan speeds must differ from each other."));
        return false;
    }
    // Strictly rising values are also pairwise distinct, so workmode 2 needs no separate
    // distinctness check.
    if (record.fanspeed_obj.workmode == 2 && !(rising(values.set) && rising(values.status))) {
        Platform::messages().information(parent, tr("Warning"),
                                         tr("The send values of the fan speeds must rise from the first speed to the last."));
        return false;
    }
    return true;
}

bool SendValueRules::checkBgMusic(const Background_Music &record, QWidget *parent)
{
    // The first failing object stops the loop with one message, so a second failing object is not
    // reported until the first is corrected.
    for (const BgMusicChoice_S *object : {&record.mode_obj, &record.music_format_obj}) {
        if (object->setting_value == 0)
            continue;
        if (!allDifferent(object->set_value) || !allDifferent(object->status_value)) {
            Platform::messages().information(parent, tr("Send value error"),
                                             tr("The send values must differ from each other."));
            return false;
        }
    }
    return true;
}
