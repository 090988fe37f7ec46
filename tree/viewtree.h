#pragma once

// The property tree: the rows of the pressed control, each bound to one field of the
// control's live record, edited in place in column 1. A committed edit is written into the
// record at once; the control's refresh and the rebuild of the rows follow from the event
// loop, never from inside the commit, so no row is deleted while its editor still commits.
// A rebuild keeps the rows that stand for the same fields, with new values, so a double-click
// on the next row after an edit still finds its row and opens its editor.
// The tree follows the record's owner and empties itself when the owner goes, so no edit
// ever writes into a deleted record.
//
// A text the row refuses is never lost to a click elsewhere: whatever ends the edit (the focus
// going to another control, another page, another row), the editor stays open with the text,
// framed, and the row's refusal is shown once the click is done. While it stays, the tree
// keeps showing the control the row belongs to; what the click asked it to show instead
// follows once that editor is closed, by a commit of a text put right or by Escape.
//
// The rows of each kind are tables of row descriptions (label, field, editor, range) read
// by one loop; the descriptions also name the object length an address is reported with.
// A value the panel sends with its object's length takes its range from that length, as
// FieldRanges::boundValues() lists them for the record: when a length is changed under a
// value it cannot carry, the value stays as stored and its row is framed, and every
// command that writes the project stops at it (app/unfitvalues.h) with refuseUnfitValue().
//
// Emptied by a click elsewhere (another page, an empty place of the page), the tree lets go
// of the control it showed: an edit that click committed changes the control's record, and
// the control redraws, but the tree stays empty.

#include "fields/fieldcheck.h"
#include "model/climaterecords.h"
#include "model/fieldranges.h"
#include "model/switchrecords.h"
#include "model/thermostatrecord.h"
#include "tree/mytreewidget.h"
#include "tree/roweditor.h"

#include <QGraphicsItem>
#include <QHash>
#include <QPointer>

#include <functional>

class PropertyDelegate;
class TreeWidgetItem;

class ViewTree : public MyTreeWidget
{
    Q_OBJECT

public:
    ViewTree(QWidget *parent, const Panel_S &panel);

    // The rows of one record; `owner` holds the record and its end empties the tree. The
    // item, when given, is what sViewUI was called with.
    void showRecord(QObject *owner, Switch_S &record, QGraphicsItem *item = nullptr);
    void showRecord(QObject *owner, Dimming_S &record, QGraphicsItem *item = nullptr);
    void showRecord(QObject *owner, Curtain_S &record, QGraphicsItem *item = nullptr);
    void showRecord(QObject *owner, Scene_S &record, QGraphicsItem *item = nullptr);
    void showRecord(QObject *owner, Customize_S &record, QGraphicsItem *item = nullptr);
    void showRecord(QObject *owner, Thermostat_S &record, QGraphicsItem *item = nullptr);
    void showRecord(QObject *owner, Aircondiction &record, QGraphicsItem *item = nullptr);
    void showRecord(QObject *owner, Background_Music &record, QGraphicsItem *item = nullptr);
    void showRecord(QObject *owner, AirMeter_S &record, QGraphicsItem *item = nullptr);
    void showRecord(QObject *owner, Rgb_knx &record, QGraphicsItem *item = nullptr);
    // A button of a curtain's sub-page (ItemType::CurtainOpen, CurtainClose, CurtainStop):
    // its name and place, read from the curtain's record; nothing is editable.
    void showCurtainButton(QObject *owner, const Curtain_S &record, int type, QGraphicsItem *item = nullptr);

    QGraphicsItem *shownItem() const { return m_owner ? m_item : nullptr; }

    // Shows the item's rows if it is not shown yet; at the first row whose value the length
    // of its object cannot carry, makes that row current and says so over the window, naming
    // the page, the control, the groups around the row and the row. False, and nothing
    // said, when every value of the item fits.
    bool refuseUnfitValue(QGraphicsItem *item, QWidget *window);

    // Shown texts of stored values, translated in this context.
    static QString lengthText(const int &code, const bool &extended);
    static QString priorityText(const int &priority);
    static QString meterFunctionText(const int &function);
    static QString optionText(const int &value, const QString &key);

signals:
    void sUpadteGroupAddrList(QString address, QString lenth, QString name);
    void sChangeItem();
    // The rows shown need this width to show every label uncut.
    void eLabelsWidth(int width);

public slots:
    void sViewUI(QGraphicsItem *item);
    void sClear();
    void ItemChanged(QTreeWidgetItem *item, int column);

protected:
    // Where a column cuts a row's text (a narrow dock, a long value), the tooltip of the cell
    // gives the whole text, with the row's own tooltip after it.
    bool viewportEvent(QEvent *event) override;

protected slots:
    void commitData(QWidget *editor) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private slots:
    void sAfterEdit();
    void sOwnerGone();
    void sShowAsked();

private:
    // One row of a kind's table: its label, the field it shows and edits, the editor.
    struct Row
    {
        QString label;
        std::function<int *()> intField;
        std::function<QString *()> textField;
        RowEditor editor;
        bool editable = true;
        QString shown;                              // a text other than the field's own
        bool hasShown = false;
        bool reportsLength = false;                 // address rows: the object's length
        int length = 0;
        std::function<void()> afterWrite;
        bool opensEditor = true;

        Row readOnly() const;
        // Marked editable like its neighbours, yet no editor opens for it.
        Row withoutEditor() const;
        Row showing(const QString &text) const;
        Row editableIf(bool flag) const;
        Row withLength(int code) const;
        Row then(std::function<void()> hook) const;
    };
    using IntRef = std::function<int *()>;
    using TextRef = std::function<QString *()>;

    static IntRef ref(int &field);
    static TextRef ref(QString &field);

    // Row makers.
    Row text(const QString &label, TextRef field) const;
    Row knxAddress(const QString &label, TextRef field) const;
    Row rs485Address(const QString &label, TextRef field) const;
    Row function(const QString &label, TextRef field) const;
    Row choice(const QString &label, IntRef field, const char *key, int offered = -1) const;
    Row number(const QString &label, IntRef field, FieldRanges::Range range,
               const QString &suffix = QString()) const;
    Row tenths(const QString &label, IntRef field, FieldRanges::Range range, const QString &suffix) const;
    Row fixed(const QString &label, const QString &value) const;

    // The one loop: builds the rows under parent in table order.
    QList<TreeWidgetItem *> addRows(QTreeWidgetItem *parent, const QList<Row> &rows);
    TreeWidgetItem *addRow(QTreeWidgetItem *parent, const Row &row);
    QTreeWidgetItem *addGroup(QTreeWidgetItem *parent, const QString &label);
    QTreeWidgetItem *addTopGroup(const QString &label);
    // Name (bound and editable for button-sized kinds, shown only for the others) and
    // coordinates.
    void addHead(QString *name, const QString &shownName, const QPointF &pos);
    QTreeWidgetItem *addObjectRows(QTreeWidgetItem *parent, ThermostatObjPair &pair, bool withValue,
                                 bool lengthEditable);
    void addObjectRows(QTreeWidgetItem *parent, ThermostatObject_S &object, bool withValue,
                       bool lengthEditable);

    // The whole text of a cell its column cuts, with the cell's own tooltip; empty where the
    // text is shown whole.
    QString cutCellToolTip(const QModelIndex &index) const;
    // Shows a record through its kind's build, its bound values taken from the record.
    template<class Record>
    void showRows(QObject *owner, Record &record, QGraphicsItem *item, void (ViewTree::*build)(Record &));
    void display(QObject *owner, QGraphicsItem *item, const std::function<void()> &build);
    // A commit rebuilds the rows of its control, between the two clicks of a double-click on
    // the next row, too: the rows built anew after the first shownRows top-level rows become
    // values of the shown rows where they stand for the same fields, so the row under the
    // pointer, the current row and an open editor stay. Only the rows a changed set gained or
    // lost (another choice, another count) come or go.
    void keepRows(int shownRows);
    // Under parent, the shown rows take over the built rows they stand for, in order; the
    // other shown rows go, and the other built rows move in at their places.
    void keepChildren(QTreeWidgetItem *parent, const QList<QTreeWidgetItem *> &shown,
                      const QList<QTreeWidgetItem *> &built, QHash<QTreeWidgetItem *, QTreeWidgetItem *> *keptFor);
    // The shown row takes over the built row's binding, texts and state, and so do the rows
    // below it (keepChildren).
    void keepRow(QTreeWidgetItem *shown, QTreeWidgetItem *built, QHash<QTreeWidgetItem *, QTreeWidgetItem *> *keptFor);
    // The same label on the same kind of row.
    static bool sameRow(const QTreeWidgetItem *shown, const QTreeWidgetItem *built);
    // Empties the rows and lets go of the control they belonged to.
    void clearRows();
    // The first row whose value its length cannot carry, in the order shown; null for none.
    TreeWidgetItem *unfitRow() const;
    // The refusal of that row: the row named within the page, the control and its groups,
    // the length that cannot carry it and the range it can.
    Fields::Refusal unfitRefusal(const TreeWidgetItem *row) const;
    // What an unfit value's row says in its tooltip and refusal: the length and the range.
    QString unfitRule(const TreeWidgetItem *row) const;
    // What a commit of the editor would refuse, naming its row; empty for an editor of no
    // property row.
    Fields::Refusal refusalOf(QWidget *editor) const;
    // The editor open with a text its row refuses, or null.
    QWidget *refusingEditor() const;
    // Shows the editor's refusal once the event loop returns, if the editor is still open
    // with a refused text then.
    void refuseLater(QWidget *editor);
    void showRefusal(QWidget *editor);
    // While an editor holds a refused text, what the tree is asked to show waits: true then,
    // and `asked` runs once the editor is closed.
    bool waitForRefusedText(std::function<void()> asked);
    void installDelegate(PropertyDelegate *delegate);
    void reportAddresses();
    bool isKnxPanel() const;
    // Whether a row's text is an address of the panel's bus family.
    bool isPanelAddress(const QString &address) const;

    void buildSwitch(Switch_S &r);
    void buildDimming(Dimming_S &r);
    void buildCurtain(Curtain_S &r);
    void buildScene(Scene_S &r);
    void buildCustomize(Customize_S &r);
    void buildThermostat(Thermostat_S &r);
    void buildAircondiction(Aircondiction &r);
    void buildBackgroundMusic(Background_Music &r);
    void buildAirMeter(AirMeter_S &r);
    void buildRgb(Rgb_knx &r);

    QGraphicsItem *m_item = nullptr;
    QPointer<QObject> m_owner;
    QPointer<QObject> m_editedOwner;  // the owner of the last committed edit
    std::function<void()> m_build;
    // The shown record's values bound to a length, read afresh at each use.
    std::function<QList<FieldRanges::BoundValue>()> m_bound;
    std::function<void()> m_asked; // what a click elsewhere asked for, waiting for a refused text
    QPointer<PropertyDelegate> m_delegate;
    QList<TreeWidgetItem *> m_addressRows;
    bool m_building = false;
    bool m_writingBack = false;
    bool m_afterEditQueued = false;
    int m_generation = 0;
};
