#include "platform/windowplacement.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

namespace Platform {

namespace {

const QWidget *ownerOf(const QWidget *window)
{
    const auto usable = [window](const QWidget *candidate) {
        return candidate && candidate != window && candidate->isVisible() ? candidate->window() : nullptr;
    };
    if (const QWidget *modal = usable(QApplication::activeModalWidget()))
        return modal;
    if (const QWidget *active = usable(QApplication::activeWindow()))
        return active;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow *>(top) && usable(top))
            return top;
    }
    return nullptr;
}

int placed(int wantedCentre, int size, int screenStart, int screenSize)
{
    if (size >= screenSize)
        return screenStart;
    const int start = wantedCentre - size / 2;
    return qBound(screenStart, start, screenStart + screenSize - size);
}

} // namespace

void centreOverOwner(QWidget *window, const QWidget *owner)
{
    if (!window)
        return;
    if (owner)
        owner = owner->window();
    if (!owner || owner == window || !owner->isVisible())
        owner = ownerOf(window);
    // The size the window will show at: the layout applies its constraints (a fixed-size
    // window takes its size only now), and a window not given a size takes its layout's.
    window->ensurePolished();
    if (QLayout *layout = window->layout())
        layout->activate();
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    QScreen *screen = owner ? owner->screen() : window->screen();
    if (!screen)
        return;
    const QRect desk = screen->availableGeometry();
    const QPoint centre = owner ? owner->frameGeometry().center() : desk.center();
    // The frame is not known before the first show: the owner's stands in for it.
    const QSize frame = owner ? owner->frameGeometry().size() - owner->size() : QSize();
    const QSize size = window->size() + frame;
    window->move(placed(centre.x(), size.width(), desk.x(), desk.width()),
                 placed(centre.y(), size.height(), desk.y(), desk.height()));
}

int titleBarWidth(const QWidget *window)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The icon and the minimise, maximise and close buttons, each about a square of two lines.
    return metrics.horizontalAdvance(window->windowTitle()) + 4 * 2 * metrics.height();
}

} // namespace Platform
