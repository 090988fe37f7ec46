/*
 * Builds a read-only tree of logic objects. The constructor styles the tree and wires the back
 * button, and each addObjectRow call adds one titled group of child rows. Because the dialog
 * deletes itself on close, a caller must not keep a pointer to it after closing.
 */
#include "general/logicobjlistshowdialog.h"
#include "ui_logicobjlistshowdialog.h"

LogicObjListShowDialog::LogicObjListShowDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::LogicObjListShowDialog)
{
    ui->setupUi(this);
    setWindowTitle(tr("Logic object list"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedWidth(500);
    ui->treeWidget->clear();
    ui->treeWidget->setStyleSheet(QStringLiteral(
        "QTreeWidget::item{height:25px}"
        "QTreeWidget{border:2px groove gray;border-radius:10px;padding:2px 4px;"
        "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
        "stop:0 rgba(180, 180, 180, 255), stop:1 rgba(255, 255, 255, 255));}"
        "QPushButton{border:2px groove gray;border-radius:5px;padding:2px 4px;background-color: "
        "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255, 255, 255, 255), "
        "stop:1 rgba(200, 200, 200, 255));}"
        "QPushButton:hover{border:2px groove #3C80B1;}"
        "QPushButton:pressed{border:2px groove #5F92B2;}"));
    ui->treeWidget->header()->setStyleSheet(QStringLiteral(
        "QHeaderView::section{border:0px groove gray;border-radius:5px;"
        "background-color:rgba(120, 120, 120, 255);height:18px;}"));
    connect(ui->pushButton, &QPushButton::clicked, this, &LogicObjListShowDialog::pushbutton_back_clicked);
}

LogicObjListShowDialog::~LogicObjListShowDialog()
{
    delete ui;
}

void LogicObjListShowDialog::addObjectRow(const QStringList &title, const QList<QStringList> &rows)
{
    // The title strings become the group's columns, and the children are attached to the group
    // before it goes into the tree.
    auto *group = new QTreeWidgetItem(title);
    for (const QStringList &row : rows) {
        auto *child = new QTreeWidgetItem(group, row);
        // These flags leave out ItemIsEditable, so a row can be selected but not changed in place.
        child->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    ui->treeWidget->addTopLevelItem(group);
    // Every call expands all the groups again, so groups added later also show open.
    ui->treeWidget->expandAll();
    ui->treeWidget->setColumnWidth(0, 150);
}

void LogicObjListShowDialog::pushbutton_back_clicked()
{
    close();
}
