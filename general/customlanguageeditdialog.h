#pragma once

// The panel's 46 screen texts in the user's own words: the panel's default text of each row
// on the left, the user's text on the right. Yes replaces the program's custom-language list
// at once; the project writes it with the next save. Fourteen rows the panel no longer shows
// stay in the list, hidden here.

#include <QDialog>
#include <QList>
#include <QStringList>

class QLabel;
class QLineEdit;

namespace Ui {
class CustomLanguageEditDialog;
}

class CustomLanguageEditDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int RowCount = 46;

    explicit CustomLanguageEditDialog(QWidget *parent = nullptr);
    ~CustomLanguageEditDialog() override;

    QList<QLineEdit *> lineEdits() const { return m_edits; }
    QList<QLabel *> labels() const { return m_labels; }

    Ui::CustomLanguageEditDialog *ui;

public slots:
    void s_button_clicked_ok();
    void s_button_clicked_cancel();

private:
    void buildDefaultTexts();
    void buildRows();
    void hideUnusedRows();

    QList<QLineEdit *> m_edits;
    QList<QLabel *> m_labels;
    QStringList m_defaultTexts;
    // Texts a hand-edited "custom.ini" holds beyond the 46 rows; Yes keeps them.
    QStringList m_extraTexts;
};
