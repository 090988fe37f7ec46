#include "platform/windowplacement.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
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

// The fonts a window manager may draw a title in, as the desktop gives them: the program's
// own and the desktop's title font.
QList<QFont> titleFonts()
{
    return {QApplication::font(), QFontDatabase::systemFont(QFontDatabase::TitleFont)};
}

// The proportional fonts for Chinese, one of which a Chinese desktop draws its titles in.
// Looked up once: the font database is asked for every family.
const QStringList &cjkFamilies()
{
    static const QStringList families = [] {
        QStringList found;
        const QStringList all = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
        for (const QString &family : all) {
            if (!QFontDatabase::isFixedPitch(family) && !QFontDatabase::isPrivateFamily(family))
                found << family;
        }
        return found;
    }();
    return families;
}

int placed(int wantedCentre, int size, int screenStart, int screenSize)
{
    if (size >= screenSize)
        return screenStart;
    const int start = wantedCentre - size / 2;
    return qBound(screenStart, start, screenStart + screenSize - size);
}

bool hasTitleBar(const QWidget *window)
{
    const Qt::WindowType type = window->windowType();
    return window->isWindow() && (type == Qt::Window || type == Qt::Dialog)
        && !window->windowFlags().testFlag(Qt::FramelessWindowHint);
}

// Makes the window at least needed wide; how much wider it became.
int growTo(QWidget *window, int needed)
{
    const int width = window->width();
    if (window->minimumWidth() < needed) {
        // A fixed size (a layout that fixes it, or the window itself) is fixed at the new width.
        if (window->maximumWidth() == window->minimumWidth())
            window->setMaximumWidth(needed);
        window->setMinimumWidth(needed);
    }
    if (window->width() < needed)
        window->resize(needed, window->height());
    return window->width() - width;
}

// Watches one window: its layout gives it a new size (after the layout has, as event filters
// of a window run after its layout), or its title changes.
class TitleWatch : public QObject
{
public:
    static constexpr QLatin1String Name{"titleWatch"};

    explicit TitleWatch(QWidget *window)
        : QObject(window)
    {
        setObjectName(Name);
        window->installEventFilter(this);
    }

    int makeRoom()
    {
        auto *window = static_cast<QWidget *>(parent());
        if (!hasTitleBar(window))
            return 0;
        // Measuring a title asks every Chinese font: once a title and font, not at every
        // layout.
        if (!m_measured || window->windowTitle() != m_title || QApplication::font() != m_font) {
            m_title = window->windowTitle();
            m_font = QApplication::font();
            m_needed = titleBarWidth(window);
            m_measured = true;
        }
        return growTo(window, m_needed);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent()
            && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::WindowTitleChange))
            makeRoom();
        return false;
    }

private:
    bool m_measured = false;
    QString m_title;
    QFont m_font;
    int m_needed = 0;
};

// Finds every window as it is first shown, whoever opens it and however.
class ShownWindows : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!hasTitleBar(window) || window->findChild<QObject *>(TitleWatch::Name, Qt::FindDirectChildrenOnly))
            return false;
        const int grown = (new TitleWatch(window))->makeRoom();
        // A window placed already grows on both sides, so it stays where it was put. One not
        // placed is placed after this, by its dialog over its parent or by the window
        // manager, at its new width.
        if (grown > 0 && window->testAttribute(Qt::WA_Moved))
            window->move(window->x() - grown / 2, window->y());
        return false;
    }
};

} // namespace

int makeRoomForTitle(QWidget *window)
{
    if (!window || !hasTitleBar(window))
        return 0;
    return growTo(window, titleBarWidth(window));
}

void keepTitlesWhole()
{
    static ShownWindows *watcher = nullptr;
    if (watcher)
        return;
    watcher = new ShownWindows;
    watcher->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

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
    makeRoomForTitle(window);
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
    // The window manager draws the title in a font of its own, which follows the desktop and
    // its locale, not the program's language: under a Chinese desktop locale a CJK font,
    // whose Latin letters run wider than the program's, also for an English or German title.
    // The widest of the candidates counts, in bold and at the largest of their sizes.
    const QString title = window->windowTitle();
    const QList<QFont> fonts = titleFonts();
    qreal points = 0;
    for (const QFont &font : fonts)
        points = qMax(points, QFontInfo(font).pointSizeF());
    int text = 0;
    int line = 0;
    const auto measure = [&](QFont font) {
        font.setBold(true);
        const QFontMetrics metrics(font);
        text = qMax(text, metrics.horizontalAdvance(title));
        line = qMax(line, metrics.height());
    };
    for (const QFont &font : fonts)
        measure(font);
    for (const QString &family : cjkFamilies()) {
        QFont font(family);
        font.setPointSizeF(points);
        measure(font);
    }
    // The icon and the minimise, maximise and close buttons, each about a square of two
    // lines, and a line's room at either end of the title.
    return text + 4 * 2 * line + 2 * line;
}

} // namespace Platform
