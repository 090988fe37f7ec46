/*
 * Builds a two-column grid of 46 rows from the table below and the program's custom-language list,
 * with the translated default text beside a line edit holding the user's text. The constructor's
 * order matters: the defaults must exist before the rows take their labels, and the rows must
 * exist before some are hidden. Yes writes back, as the new list, every row's text, hidden rows
 * included, followed by any texts beyond row 46. Both buttons close the dialog, which then deletes
 * itself.
 */
#include "general/customlanguageeditdialog.h"
#include "ui_customlanguageeditdialog.h"

#include "model/processsettings.h"

#include <QLabel>
#include <QLineEdit>

#include <iterator>

namespace {

// Row i shows entry i, so the list's positions follow this order; the texts are only marked here
// and are translated in buildDefaultTexts under this class's context.
const char *const DefaultTexts[] = {
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "save scene ?"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Update data now ?"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Current Brightness Value:"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Current Fan speed Value:"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Setpoint Temperature:"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Time Setup"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Time Switch"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Page setting"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Back home-page"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "home-page"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Screensaver"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Clock"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Icon"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Off"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Auto light-screen"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Divide-line"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Left-right sliding"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Language selection"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Chinese"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "German"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "English"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Onekey"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Custom"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Line"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Grid"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "General setting"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Home Page"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Drag-down page"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Divide line"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Background"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Password"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Time setting"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Time switch"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Detail"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Concise"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "For reference"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Total"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Average"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "%1-%2"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "%1.%2"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Consumpiton(today)"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "%1.%2.%3"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "consumption of %1:00:%2"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Today"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "%1 o/clock"),
    QT_TRANSLATE_NOOP("CustomLanguageEditDialog", "Version"),
};
// Keeps the at(i) calls of buildRows and hideUnusedRows in range.
static_assert(std::size(DefaultTexts) == CustomLanguageEditDialog::RowCount, "one default per row");

} // namespace

CustomLanguageEditDialog::CustomLanguageEditDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::CustomLanguageEditDialog)
{
    // Closing by Yes or Cancel thus destroys the dialog, and the destructor deletes ui.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    buildDefaultTexts();
    buildRows();
    hideUnusedRows();
    connect(ui->pushButton_yes, &QPushButton::clicked, this, &CustomLanguageEditDialog::s_button_clicked_ok);
    connect(ui->pushButton_cancel, &QPushButton::clicked, this, &CustomLanguageEditDialog::s_button_clicked_cancel);
}

CustomLanguageEditDialog::~CustomLanguageEditDialog()
{
    delete ui;
}

void CustomLanguageEditDialog::buildDefaultTexts()
{
    m_defaultTexts.clear();
    for (const char *text : DefaultTexts)
        m_defaultTexts << tr(text);
}

void CustomLanguageEditDialog::buildRows()
{
    for (int i = 0; i < RowCount; ++i) {
        // The labels and edits get their parent when the layout adds them to the dialog.
        auto *label = new QLabel(m_defaultTexts.at(i));
        auto *edit = new QLineEdit;
        m_labels << label;
        m_edits << edit;
        ui->gridLayout->addWidget(label, i, 0);
        ui->gridLayout->addWidget(edit, i, 1);
    }
    const QStringList texts = ProcessSettings::customLanguageList();
    // A shorter list leaves the last edits empty, so Yes writes empty strings there; a list of 50,
    // for example, fills all 46 edits and keeps the 4 beyond them in m_extraTexts.
    for (int i = 0; i < texts.size(); ++i) {
        if (i < RowCount)
            m_edits.at(i)->setText(texts.at(i));
        else
            m_extraTexts << texts.at(i);
    }
}

void CustomLanguageEditDialog::hideUnusedRows()
{
    // Rows 23, 24 and 33 to 44 ("Line", "Grid" and "Detail" to "%1 o/clock") are hidden but keep
    // their loaded text, which Yes still writes.
    QList<int> hidden = {23, 24};
    for (int row = 33; row <= 44; ++row)
        hidden << row;
    for (int row : hidden) {
        m_labels.at(row)->hide();
        m_edits.at(row)->hide();
    }
}

void CustomLanguageEditDialog::s_button_clicked_ok()
{
    QStringList texts;
    for (const QLineEdit *edit : std::as_const(m_edits))
        texts << edit->text();
    // Positions stay fixed: the 46 row texts come first, then the extras in their old order.
    ProcessSettings::setCustomLanguageList(texts + m_extraTexts);
    close();
}

void CustomLanguageEditDialog::s_button_clicked_cancel()
{
    // Nothing is written, so the list stays as it was.
    close();
}
