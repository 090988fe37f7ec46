#pragma once

// The base of the modal setting dialogs of the page controls: switch, dimming, curtain,
// curtain sub-page button, scene, custom and catalogue page button here, and the climate and
// media dialogs built on it elsewhere. It gives them:
//
// - the window frame: icon ":/images/icons/button_set.png", title "Setting", a fixed-size
//   frame with title, minimize and close buttons;
// - two building blocks for the derived dialog's own layout: the button row (hidden
//   "show messages", "ok", "canel") and the "button setting" box (icon button, X, Y, name);
// - the kept icon path (setIcon), the cancel path and eNeedUpdate();
// - the field check that the OK handlers run first (fields/fieldcheck.h);
// - small helpers every dialog needs the same way: address fields, number boxes, choice
//   boxes, the caption-icon-place fill and read-back, the icon picker and the RS485
//   telegram preview.
//
// The dialog protocol every opener follows: construct without parent, fill with a copy of
// the record, connect the dialog's save signal to the control's save slot and eNeedUpdate()
// to its sNeedUpdate(), then showModal(). On OK the dialog emits its save signal with the
// edited copy, then eNeedUpdate(), and closes; "canel" emits only eNeedUpdate(); the title
// bar's close button emits nothing. The dialog deletes itself when it closes.
//
// A dialog writes back only the fields it shows, and checks only those: fields of the other
// bus family, hidden blocks and hidden rows leave the dialog exactly as they came, so no
// message ever names a field the installer cannot see or fix.

#include "model/fieldranges.h"
#include "model/panelrecord.h"

#include <QDialog>
#include <QPointF>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class MySettingWidget : public QDialog
{
    Q_OBJECT

public:
    // Shows a stored choice; a value the list does not hold shows no entry.
    static void showChoice(QComboBox *box, int value);
    // The value to store: the shown entry, or the stored one while no entry is shown.
    static int chosen(const QComboBox *box, int stored);

    explicit MySettingWidget(QWidget *parent = nullptr);
    ~MySettingWidget() override;

    // The icon path kept for the control; the icon button shows its image (an empty or
    // unreadable path shows no image).
    void setIcon(const QString &path);
    QString iconPath() const { return m_iconPath; }

    // Shows the dialog as every opener does: deleted on close, application-modal, shown
    // without blocking.
    void showModal();

    // For a control whose name the panel database does not keep (it shows a fixed name):
    // the name is shown read-only, as text on the window rather than a white field, with a
    // tooltip saying why, instead of taking an edit that a save would drop. It takes the
    // focus only from a click, and no key typed after one reaches OK, Return included.
    void showFixedName();

    // X and Y stay editable only under a layout pattern other than the first two: with
    // those the page places its controls itself.
    static bool isPositionEditable();

    // What "show messages" runs before the telegram preview opens, as OK runs the field
    // check first: the fields given pass it, and the telegrams have a text to be built from.
    // An empty address passes OK (an object not used has none), but a preview of it would
    // show nothing and say nothing. EachField: every field given must hold a text (the one
    // address and function code of a button control); AnyField: at least one must (a
    // climate control's function without an address is not used and keeps its rows empty).
    // The first field that fails is shown, framed, focused and named in one message.
    enum class MessagesNeed { EachField, AnyField };
    bool acceptForMessages(const QList<QWidget *> &fields, MessagesNeed need);

    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QPushButton *iconButton() const { return m_iconButton; }

signals:
    // The control that opened the dialog redraws itself.
    void eNeedUpdate();

public slots:
    void sEditCancelAndQuit();
    // An image chosen in the icon picker; the base keeps and shows it.
    virtual void sIconSave(QString image);

protected:
    // Keeps Return in the fixed name from OK.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // One labelled row of a form that a dialog shows or hides as a whole (the editor and an
    // optional button beside it).
    struct Row
    {
        QLabel *label = nullptr;
        QWidget *editor = nullptr;
        QWidget *extra = nullptr;

        void setShown(bool shown) const;
        // Shown in the form, whether or not the dialog window itself is on screen yet.
        bool isShown() const;
    };

    // A new layout: a stretch, then the hidden "show messages", "ok" and "canel"; only
    // "canel" is connected (to sEditCancelAndQuit). "ok" is the default button: Return in
    // a field clicks it.
    QHBoxLayout *buildButtonRow();
    // A new "button setting" box: icon button, X, Y and name, in a grid.
    QGroupBox *buildButtonSettingBox();
    // The window of the button kinds: the "button setting" box beside the telegram box and
    // the button row under the latter, at a fixed size; "ok" takes the focus.
    void layOutButtonWindow(QWidget *telegramBox);

    // Caption, icon and place of a button control: X and Y ranges are the panel, the values
    // the place in whole pixels (a spin box clamps what lies outside), editable by the layout
    // pattern.
    void showButtonSetting(const Panel_S &panel, const QString &name, const QString &icon,
                           const QPointF &pos);
    // Their read-back: the caption, the kept icon path and the shown place.
    void readButtonSetting(QString &name, QString &icon, QPointF &pos) const;
    QPointF shownPosition() const;

    // What every OK runs before it reads a field: the fields in use (shown, enabled) pass,
    // or the first refused one is named in a message, shown and focused, and the dialog
    // saves nothing. The fields given are checked too, also where a mode hides them: a
    // dialog that stores a hidden field checks it.
    bool acceptFields(const QList<QWidget *> &alsoHidden = {});

    // Address fields of one family, typed with "." or "/" (fields/textfield.h); the empty
    // address, an object not used, passes.
    QLineEdit *newKnxAddressEdit(const QString &objectName);
    QLineEdit *newRs485AddressEdit(const QString &objectName);
    QLineEdit *newFunctionEdit(const QString &objectName);
    // A spin box over a field's range.
    QSpinBox *newNumberBox(const QString &objectName, FieldRanges::Range range);
    QPushButton *newButton(const QString &text, const QString &objectName);
    // Puts labelled rows into the rows 0, 1, ... of a grid: the label in column 0, the editor
    // in column 1. A row without an editor stays empty.
    static QList<Row> addRows(QGridLayout *grid, const QList<QPair<QString, QWidget *>> &rows);
    // The text to store for a typed address or function code: every "." becomes "/".
    static QString storedText(const QLineEdit *edit);

    // Combo boxes whose positions are the stored values.
    QComboBox *newChoiceBox(const QStringList &texts, const QString &objectName);
    // The six lengths "1 Bit" .. "2 Byte" of the button kinds.
    QComboBox *newLengthBox(const QString &objectName);
    // The priorities "System" .. "Low", showing "Low" and disabled: the panel sends every
    // telegram at the priority stored.
    QComboBox *newPriorityBox();

    // Opens the icon picker of an icon set; its choice reaches sIconSave.
    void openIconPicker(int iconSet, const Panel_S &panel);
    // Opens the RS485 telegram preview for the typed address once the address and the other
    // fields the telegrams need (a custom control's function code) hold a text and pass the
    // field check; otherwise the first one that does not is named.
    void openMessagePreview(QLineEdit *address, const QString &kind, int value,
                            const QList<QWidget *> &alsoNeeded = {});

    // Ends a successful OK once the dialog has emitted its save signal.
    void closeSaved();

    QLabel *m_xLabel = nullptr;
    QLabel *m_yLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_iconLabel = nullptr;
    QSpinBox *m_xSpinBox = nullptr;
    QSpinBox *m_ySpinBox = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QPushButton *m_iconButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_messagesButton = nullptr;

private:
    QLineEdit *newAddressEdit(const QString &objectName, int rule);
    // Names an empty field the preview needs, as the field check names a refused one.
    void refuseEmptyForMessages(QWidget *field, MessagesNeed need);

    QString m_iconPath;
};
