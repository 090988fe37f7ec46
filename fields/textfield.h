#pragma once

// A line edit that holds a bus address, a function code or the panel password. It keeps
// exactly what was typed, every character: no key is refused, since a character dropped at
// the key would join the digits around it into another valid text ("1,2/3" into "12/3",
// "-1/2" into "1/2"), and a digit that makes a number too large stays too, so a typed
// "16/0/0" never turns into "1/0/0". While the text does not follow the form the field wears
// a red frame (at once for a character the form never holds, when the field is left for a
// text unfinished or out of range); its tooltip always states the form. A typed "." is read
// as "/" in an address. The rules themselves are BusFormat's; OK refuses through
// Fields::accept().

#include <QObject>

class QLineEdit;

class TextField : public QObject
{
    Q_OBJECT

public:
    enum Rule { KnxGroupAddress, Rs485DeviceAddress, Rs485FunctionCode, PanelPassword };
    // Whether the empty text passes: an object that is not used has no address.
    enum Need { MayBeEmpty, Required };

    // Makes the edit a field of this rule; attaching again changes the rule.
    static TextField *attach(QLineEdit *edit, Rule rule, Need need = MayBeEmpty);
    // The rule of an edit made a field by attach(), or nullptr.
    static TextField *of(const QObject *edit);

    Rule rule() const { return m_rule; }
    QLineEdit *edit() const;

    // The text follows the rule.
    bool isAccepted() const;
    // The text to store for an accepted text: "." is read as "/" in an address.
    QString stored() const;
    // The form the rule asks for, as the tooltip and a refusal state it.
    QString ruleText() const;
    // The first line of the refusal of the text shown, naming the field as given; empty when
    // the text is accepted.
    QString problem(const QString &fieldName) const;
    QString title() const;

    // Shows or takes away the red frame by the text shown.
    void updateMark();

    // The same rule for a text that is in no field, as a window that is handed a typed
    // address checks it: whether it passes, and the message of its refusal (the first line
    // names it as given, the second states the form); empty when it passes.
    static bool accepts(Rule rule, Need need, const QString &text);
    static QString problem(Rule rule, Need need, const QString &text, const QString &name);
    static QString refusal(Rule rule, Need need, const QString &text, const QString &name);
    static QString ruleText(Rule rule);
    static QString title(Rule rule);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TextField(QLineEdit *edit, Rule rule, Need need);
    void apply(Rule rule, Need need);
    // The refusal of a text with blanks before or after it.
    static QString blanksNamed(Rule rule, const QString &text, const QString &name);
    // The text holds only characters of the form, so typing on could make it pass.
    bool couldBecomeAccepted() const;

    Rule m_rule;
    Need m_need;
    bool m_typing = false;
    QString m_ownToolTip;
};
