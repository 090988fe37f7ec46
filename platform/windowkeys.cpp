#include "platform/windowkeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

class EscapeCancels : public QObject
{
public:
    EscapeCancels(QWidget *window, QAbstractButton *cancel)
        : QObject(window)
        , m_cancel(cancel)
    {
        window->installEventFilter(this);
    }

protected:
    // A key the focused widget does not take goes on to its window, through this filter.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != parent() || event->type() != QEvent::KeyPress || !m_cancel
            || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel))
            return false;
        m_cancel->click();
        return true;
    }

private:
    QPointer<QAbstractButton> m_cancel;
};

} // namespace

namespace Platform {

void cancelOnEscape(QWidget *window, QAbstractButton *cancel)
{
    new EscapeCancels(window, cancel);
}

} // namespace Platform
