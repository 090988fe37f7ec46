#include "platform/qtdesktop.h"

#include "platform/windowplacement.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace Platform {

namespace {

void tell(QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    fitTitle(box);
    box.exec();
}

} // namespace

void fitTitle(QMessageBox &box)
{
    // The box takes the width its text needs and its title only as the program's font
    // measures it: a short text under a long title had its title cut by the window manager.
    // A row of no height as wide as the title bar needs holds it open; the row stays, so it
    // takes no more than the screen has room for.
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int width = titleWidthOnScreen(&box) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

void QtMessages::information(QWidget *parent, const QString &title, const QString &text)
{
    tell(QMessageBox::Information, parent, title, text);
}

void QtMessages::warning(QWidget *parent, const QString &title, const QString &text)
{
    tell(QMessageBox::Warning, parent, title, text);
}

void QtMessages::critical(QWidget *parent, const QString &title, const QString &text)
{
    tell(QMessageBox::Critical, parent, title, text);
}

Answer QtMessages::ask(QWidget *parent, const Question &question)
{
    QMessageBox box(question.warningIcon ? QMessageBox::Warning : QMessageBox::Question,
                    question.title, question.text, QMessageBox::NoButton, parent);
    if (!question.windowIcon.isEmpty())
        box.setWindowIcon(QIcon(question.windowIcon));
    const bool withCancel = question.choices == Choices::YesNoCancel;
    QPushButton *yes = box.addButton(QMessageBox::Yes);
    QPushButton *no = box.addButton(QMessageBox::No);
    QPushButton *cancel = withCancel ? box.addButton(QMessageBox::Cancel) : nullptr;
    const QList<QPushButton *> buttons{yes, no, cancel};
    for (int i = 0; i < question.buttonTexts.size() && i < buttons.size(); ++i) {
        if (buttons.at(i))
            buttons.at(i)->setText(question.buttonTexts.at(i));
    }
    box.setEscapeButton(cancel ? static_cast<QAbstractButton *>(cancel) : no);
    fitTitle(box);
    box.exec();
    if (box.clickedButton() == yes)
        return Answer::Yes;
    if (box.clickedButton() == no)
        return Answer::No;
    // Closing the box with Escape or the title bar counts as the safest answer.
    return withCancel ? Answer::Cancel : Answer::No;
}

QString QtFileDialogs::openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList QtFileDialogs::openFileNames(QWidget *parent, const QString &caption,
                                         const QString &dir, const QString &filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString QtFileDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString QtFileDialogs::existingDirectory(QWidget *parent, const QString &caption,
                                         const QString &dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

QColor QtColorPicker::color(QWidget *parent, const QColor &initial, const QString &title)
{
    return QColorDialog::getColor(initial, parent, title, QColorDialog::DontUseNativeDialog);
}

void installWidgetSeams()
{
    static QtMessages messages;
    static QtFileDialogs fileDialogs;
    static QtColorPicker colorPicker;
    setDefaultMessages(&messages);
    setDefaultFileDialogs(&fileDialogs);
    setDefaultColorPicker(&colorPicker);
    keepTitlesWhole();
}

} // namespace Platform
