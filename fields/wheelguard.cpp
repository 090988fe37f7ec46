#include "fields/wheelguard.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QWidget>

namespace {

const char GuardName[] = "wheelGuard";
const char GuardedProperty[] = "wheelGuarded";

class WheelGuard : public QObject
{
public:
    explicit WheelGuard(QWidget *root)
        : QObject(root)
    {
        setObjectName(QLatin1String(GuardName));
        root->installEventFilter(this);
    }

    void cover(QWidget *root)
    {
        take(root);
        const QList<QWidget *> children = root->findChildren<QWidget *>();
        for (QWidget *child : children)
            take(child);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent()) {
            if (event->type() == QEvent::Show)
                cover(static_cast<QWidget *>(watched));
        } else if (event->type() == QEvent::Wheel && !static_cast<QWidget *>(watched)->hasFocus()) {
            // Ignored and taken: Qt then offers the event to the widgets around, up to the
            // scroll area that scrolls.
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void take(QWidget *widget)
    {
        if (!qobject_cast<QComboBox *>(widget) && !qobject_cast<QAbstractSpinBox *>(widget))
            return;
        if (widget->property(GuardedProperty).toBool())
            return;
        widget->setProperty(GuardedProperty, true);
        widget->setFocusPolicy(Qt::StrongFocus);
        widget->installEventFilter(this);
    }
};

} // namespace

namespace Fields {

void guardWheel(QWidget *root)
{
    // Found by name: the guard has no meta-object of its own to be told apart by.
    auto *guard = static_cast<WheelGuard *>(root->findChild<QObject *>(QLatin1String(GuardName), Qt::FindDirectChildrenOnly));
    if (!guard)
        guard = new WheelGuard(root);
    guard->cover(root);
}

} // namespace Fields
