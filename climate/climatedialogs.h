#pragma once

// What the climate and media dialogs do alike: the place they only show and the RS485
// telegram preview of a record.

#include "dialogs/mysettingwidget.h"
#include "model/processsettings.h"
#include "rs485/messageshow.h"

class QSpinBox;
class QWidget;

namespace ClimateDialogs {

// The panel places a full-page control itself: X and Y only show where, over the whole panel
// (MySettingWidget::showButtonSetting gives them its size), and are never read back, so a
// stored place keeps its value and its fraction whatever the layout pattern.
void showPlaceOnly(QSpinBox *x, QSpinBox *y);

// Opens the telegram preview of a record's RS485 addresses over its dialog, in the open
// project's verify mode. The address fields are checked first as OK checks them: a refused
// one is named in the field check's message and no preview opens, since its rows would be
// left out of it. An empty address leaves its function's rows empty, but with every address
// empty there is nothing to show: the first address field is named as missing. Like every
// dialog opened from a dialog it keeps no pointer: the preview deletes itself when it closes.
template<typename Record>
void showRs485Messages(MySettingWidget *dialog, const Record &record, const QList<QWidget *> &addressFields)
{
    if (!dialog->acceptForMessages(addressFields, MySettingWidget::MessagesNeed::AnyField))
        return;
    auto *preview = new MessageShow(dialog, record, ProcessSettings::rs485CheckMode());
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowModality(Qt::ApplicationModal);
    preview->show();
}

} // namespace ClimateDialogs
