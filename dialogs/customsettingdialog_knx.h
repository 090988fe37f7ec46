#pragma once

#include "dialogs/customsetwid.h"
#include "model/fieldranges.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The custom dialog of KNX panels: priority (shown only), the number of telegrams in use and
// one block per telegram (group address, length, value). Telegrams 1 to 3 stand one below
// the other, 4 to 6 beside them; only the first "number of telegram" blocks are shown, and
// only those are checked and written back. The send intervals are not edited here and travel
// with the record; so do the RS485 fields.
class CustomSettingDialog_Knx : public CustomSetWid
{
    Q_OBJECT

public:
    explicit CustomSettingDialog_Knx(const Panel_S &panel);

    void mSetParameter(Customize_S record) override;

public slots:
    void sEditSaveAndQuit() override;
    void sNumOfTelegram(int num);

private:
    struct TelegramBlock
    {
        QLabel *addrLabel = nullptr;
        QLabel *lengthLabel = nullptr;
        QLabel *valueLabel = nullptr;
        QLineEdit *addrEdit = nullptr;
        QComboBox *lengthBox = nullptr;
        QSpinBox *valueBox = nullptr;

        void setShown(bool shown) const;
    };

    QWidget *buildParameterBox();
    QWidget *buildTelegramBox();
    // The value box of a block takes the range and unit of a length.
    void setValueRange(const TelegramBlock &block, int length);

    QList<TelegramBlock> m_blocks;
    QComboBox *m_priorityBox = nullptr;
    QSpinBox *m_countBox = nullptr;
};
