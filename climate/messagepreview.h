#pragma once

#include "model/processsettings.h"
#include "rs485/messageshow.h"

#include <QWidget>

// Opens the RS485 telegram preview of a climate or music record over its setting dialog, in
// the open project's verify mode. Like every dialog opened from a dialog it keeps no pointer:
// the preview deletes itself when it closes.
template<typename Record>
void showRs485Messages(QWidget *dialog, const Record &record)
{
    auto *preview = new MessageShow(dialog, record, ProcessSettings::rs485CheckMode());
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowModality(Qt::ApplicationModal);
    preview->show();
}
