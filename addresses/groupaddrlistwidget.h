#pragma once

#include "model/panelrecord.h"
#include "model/switchrecords.h"

#include <QListView>
#include <QPointer>

class GroupAddrListAddWidget;
class GroupAddrListModel;
class QDrag;
class QMenu;
class QMimeData;

// The working list of bus addresses of the program run, one row per address: on KNX
// panels "<group address>;<length>;<name>", on RS485 panels "<device address>;<name>".
// m_list holds the same addresses as records, row for row, while the list is shown; it
// outlives a hidden list (a closed project) and comes back as rows when a project of the
// same panel opens. An address already recorded is not added twice: the property tree's
// reports of one are ignored, and the entry form refuses it, saying so. A row dragged onto a
// control carries its text, which the control's address selection dialog reads. The rows
// live in a model that the view asks only for what it shows, so a long list fills in time
// that grows with its length alone.
class GroupAddrListWidget : public QListView
{
    Q_OBJECT

public:
    GroupAddrListWidget(QWidget *parent, const Panel_S &panel);
    ~GroupAddrListWidget() override;

    // Another panel model (or bus family) empties the list; the same one shows the recorded
    // addresses again.
    void setPanel(const Panel_S &panel);
    // Removes the rows; the recorded addresses stay.
    void clearRows();
    // Closes the entry forms still open.
    void closeForms();

    const QList<GroupAddrData> &addrDataList() const { return m_list; }
    QStringList rowTexts() const;
    int count() const;
    QString rowText(int row) const;
    // The row the edit and delete entries act on; -1 for none.
    int currentRow() const;
    void setCurrentRow(int row);

    // The context menu for a click on a row or on empty space.
    QMenu *createContextMenu(bool onRow);
    // What a dragged row carries and shows: its text as plain text, and that text drawn
    // word-wrapped on a white 175 x 34 picture.
    static QMimeData *dragData(const QString &rowText);
    static QPixmap dragPicture(const QString &rowText);

public slots:
    void sAddItem();
    void sClearAll();
    void sEditAddr();
    void sDeleteAddr();
    void sAddGroupAddr(QString addr, QString lenght, QString name);
    void sEditGroupAddr(QString addr, QString lenght, QString name);
    void sImportFromFile();
    void sExportToFile();
    void sSetAddrDataList(QList<GroupAddrData> list);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // Runs the drag of a row until it is dropped; tests stand in for the drop.
    virtual Qt::DropAction execDrag(QDrag *drag);

private:
    GroupAddrData record(const QString &addr, const QString &length, const QString &name) const;
    void fillRows(const QList<GroupAddrData> &list);
    void editRow(int row, const QString &addr, const QString &length, const QString &name);
    // Whether a row other than exceptRow holds the address.
    bool holdsAddress(const QString &addr, int exceptRow = -1) const;
    GroupAddrListAddWidget *newForm();

    GroupAddrListModel *m_rows;
    Panel_S m_panel;
    QList<GroupAddrData> m_list;
    bool m_pressed = false;
    QList<QPointer<GroupAddrListAddWidget>> m_forms;
};
