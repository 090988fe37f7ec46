#pragma once

// The "Common setting" page of the RS485 general settings: text colour, page background,
// baud rate and check kind of the bus. The check kind chosen here is also the program's
// RS485 check mode at once, which the telegram previews read.

#include "model/generalrecords.h"
#include "model/panelrecord.h"

#include <QWidget>

class ColorLabel;
class ImageLabel;
class QComboBox;

class generalSetPageRS485 : public QWidget
{
    Q_OBJECT

public:
    generalSetPageRS485(QWidget *parent, const Panel_S &panel);

    void importParameter(GeneralCommon_S general);

    GeneralCommon_S m_general;
    ColorLabel *m_colorLabel = nullptr;
    ImageLabel *m_backgroundLabel = nullptr;
    QComboBox *m_baudRateCombo = nullptr;
    QComboBox *m_verfyCombo = nullptr;

signals:
    void eSetColor(QString color);

public slots:
    void sSetColor();
    void sImageGeneralBackground(QString path);
    void sChangeSaveBaudrate(QString text);
    void sChangeSaveVerfy(int index);

private:
    Panel_S m_panel;
};
