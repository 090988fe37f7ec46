#include "platform/windowplacement.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QtMath>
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

// A title in bold, as a title bar draws it: its width and the height of a line.
struct TitleExtent
{
    int text = 0;
    int line = 0;

    void widen(const TitleExtent &other)
    {
        text = qMax(text, other.text);
        line = qMax(line, other.line);
    }
    // The icon and the minimise, maximise and close buttons, each about a square of two
    // lines, and a line's room at either end of the title.
    int barWidth() const { return text + 4 * 2 * line + 2 * line; }
};

TitleExtent measured(QFont font, const QString &title)
{
    font.setBold(true);
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(title), metrics.height()};
}

// The title in the program's font and the desktop's title font; *points is the larger of
// their sizes, at which a Chinese font draws the title.
TitleExtent inProgramFonts(const QString &title, qreal *points)
{
    TitleExtent extent;
    *points = 0;
    for (const QFont &font : titleFonts()) {
        *points = qMax(*points, QFontInfo(font).pointSizeF());
        extent.widen(measured(font, title));
    }
    return extent;
}

// The title bar's width in the program's fonts and every proportional Chinese font, each
// loaded for it.
int exactBarWidth(const QString &title)
{
    qreal points = 0;
    TitleExtent extent = inProgramFonts(title, &points);
    for (const QString &family : cjkFamilies()) {
        QFont font(family);
        font.setPointSizeF(points);
        extent.widen(measured(font, title));
    }
    return extent.barWidth();
}

// An em of the font in pixels as it is asked for, as a font without a paint device takes it;
// the font is not loaded to know it.
qreal emPixels(const QFont &font)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    qreal dotsPerInch = 96;
    if (!QCoreApplication::testAttribute(Qt::AA_Use96Dpi)) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        dotsPerInch = screen ? qRound(screen->logicalDotsPerInchY()) : 100;
    }
    return font.pointSizeF() * dotsPerInch / 72;
}

// The most any of those fonts can need for the title, none of them loaded, in an em of the
// largest: a Chinese character is an em wide, in bold a twenty-fourth more, rounded to whole
// pixels by a little more, and a Latin title runs narrower; no line is higher than two ems.
int boundBarWidth(const QString &title)
{
    qreal em = 0;
    for (const QFont &font : titleFonts())
        em = qMax(em, emPixels(font));
    return TitleExtent{qCeil(title.size() * 1.125 * em), qCeil(2 * em)}.barWidth();
}

// The width the window keeps for its title. Measuring a title loads the bold faces of the
// title fonts and of every Chinese font, which cost the main window a tenth of a bare
// window's start-up. A window as wide as the most any font can need loads none and keeps
// no width for its title until it is made narrower than that: the bound is far wider than a
// Latin title needs, and as a least width it held the main window with a long project path
// hundreds of pixels wider than its title, wider than a small screen. A window narrower than
// the bound keeps what the fonts need.
class TitleRoom
{
public:
    int widthFor(const QWidget *window)
    {
        if (window->windowTitle() != m_title || QApplication::font() != m_font || !m_bound) {
            m_title = window->windowTitle();
            m_font = QApplication::font();
            m_bound = boundBarWidth(m_title);
            m_exact = 0;
        }
        if (window->width() >= m_bound)
            return m_exact;
        if (!m_exact)
            m_exact = exactBarWidth(m_title);
        return m_exact;
    }

private:
    QString m_title;
    QFont m_font;
    int m_bound = 0;
    int m_exact = 0;
};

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

// The screen the window stands on, by its centre: one about to be shown may still name the
// screen Qt made it on before its size and place were known.
const QScreen *screenOf(const QWidget *window)
{
    const QScreen *under = QGuiApplication::screenAt(window->frameGeometry().center());
    return under ? under : window->screen();
}

// The width the window and its frame may take on its screen. The frame is known once the
// window was shown; before, it counts as none.
int roomOnScreen(const QWidget *window)
{
    const QScreen *screen = screenOf(window);
    if (!screen)
        return QWIDGETSIZE_MAX;
    return screen->availableGeometry().width() - (window->frameGeometry().width() - window->width());
}

// The least width the window's layout sets on it when it activates: its size hint where it
// fixes the size, its least size where it holds one.
int layoutLeastWidth(const QWidget *window)
{
    const QLayout *layout = window->layout();
    if (!layout || !layout->isEnabled())
        return 0;
    switch (layout->sizeConstraint()) {
    case QLayout::SetFixedSize: return layout->totalSizeHint().width();
    case QLayout::SetNoConstraint:
    case QLayout::SetMaximumSize: return 0;
    default: return layout->totalMinimumSize().width();
    }
}

// Moves a window grown for its title back onto the screen it stood on where it stands out of
// it now, as little as it can.
void keepOnScreen(QWidget *window, const QScreen *screen)
{
    if (!screen)
        return;
    const QRect desk = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const int x = placed(frame.x() + frame.width() / 2, frame.width(), desk.x(), desk.width());
    if (x != frame.x())
        window->move(x, window->y());
}

// Watches one window: its layout gives it a new size (after the layout has, as event filters
// of a window run after its layout), the installer or a program makes it narrower, which may
// take it below the bound its title was spared measuring at, it moves to another screen, or
// its title changes.
//
// The least width a title needs is the window's only as long as that title is: a shorter
// title gives back what a longer one took, down to what the window's layout or its own code
// holds it to. Qt keeps no record of who set a least width, so the watch keeps its own: a
// width it did not give itself came from the window's code, or from its layout, which it
// asks again each time, as a least width once set stops the layout from setting its own.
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

    static TitleWatch *of(QWidget *window)
    {
        auto *watch = window->findChild<TitleWatch *>(Name, Qt::FindDirectChildrenOnly);
        return watch ? watch : new TitleWatch(window);
    }

    // Gives the window the least width its title needs, at most what its screen has room
    // for, beside what its layout and its code hold it to; a window of a fixed width is fixed
    // at that width. Returns how much wider it became.
    int makeRoom()
    {
        auto *window = static_cast<QWidget *>(parent());
        // Setting a width resizes the window, which calls here again before it is done.
        if (m_fitting || !hasTitleBar(window))
            return 0;
        const int width = window->width();
        m_fitting = true;
        fit(window);
        // A fixed window given back what a long title took may now be narrower than the width
        // its title was spared measuring at.
        if (window->width() < width)
            fit(window);
        m_fitting = false;
        return window->width() - width;
    }

protected:
    // Qt tells a widget that its window is on another screen by ScreenChangeInternal.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent()
            && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize
                || event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::WindowTitleChange)) {
            auto *window = static_cast<QWidget *>(watched);
            // A window grown to the right stays on its screen; one not shown yet is placed
            // when it shows.
            const QScreen *screen = screenOf(window);
            if (makeRoom() > 0 && window->isVisible())
                keepOnScreen(window, screen);
        }
        return false;
    }

private:
    void fit(QWidget *window)
    {
        const int least = window->minimumWidth();
        const int most = window->maximumWidth();
        const int layoutLeast = layoutLeastWidth(window);
        // A least width as wide as the layout's is the layout's, which is asked anew below.
        if (least != m_givenLeast)
            m_ownLeast = least == layoutLeast ? 0 : least;
        if (most != m_givenMost)
            m_ownMost = most;
        const int others = qMax(m_ownLeast, layoutLeast);
        // Measured once a title and font, not at every layout. A title the screen has no room
        // for is shortened by the window manager: the window keeps to the screen.
        m_givenLeast = qMax(others, qMin(m_room.widthFor(window), roomOnScreen(window)));
        m_givenMost = m_ownMost <= others ? m_givenLeast : qMax(m_ownMost, m_givenLeast);
        // The least width never exceeds the greatest on the way. A width set, even to the
        // same value, keeps the layout from setting its own: only a change is set.
        if (m_givenMost > most)
            window->setMaximumWidth(m_givenMost);
        if (m_givenLeast != least)
            window->setMinimumWidth(m_givenLeast);
        if (m_givenMost < most)
            window->setMaximumWidth(m_givenMost);
        if (window->width() < m_givenLeast)
            window->resize(m_givenLeast, window->height());
    }

    TitleRoom m_room;
    // The least and greatest width the watch gave the window last, -1 before it gave any.
    int m_givenLeast = -1;
    int m_givenMost = -1;
    // The least and greatest width the window's code gave it.
    int m_ownLeast = 0;
    int m_ownMost = QWIDGETSIZE_MAX;
    bool m_fitting = false;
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
        if (!hasTitleBar(window))
            return false;
        const QScreen *screen = screenOf(window);
        const int grown = TitleWatch::of(window)->makeRoom();
        // A window placed already grows on both sides, so it stays where it was put, as far
        // as its screen lets it. One not placed is placed after this, by its dialog over its
        // parent or by the window manager, at its new width.
        if (grown > 0 && window->testAttribute(Qt::WA_Moved)) {
            window->move(window->x() - grown / 2, window->y());
            keepOnScreen(window, screen);
        }
        return false;
    }
};

} // namespace

int makeRoomForTitle(QWidget *window)
{
    if (!window || !hasTitleBar(window))
        return 0;
    return TitleWatch::of(window)->makeRoom();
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

int titleWidthOnScreen(const QWidget *window)
{
    return qMin(titleBarWidth(window), roomOnScreen(window));
}

int titleBarWidth(const QWidget *window)
{
    // The window manager draws the title in a font of its own, which follows the desktop and
    // its locale, not the program's language: under a Chinese desktop locale a CJK font,
    // whose Latin letters run wider than the program's, also for an English or German title.
    // The widest of the candidates counts, in bold and at the largest of their sizes.
    return exactBarWidth(window->windowTitle());
}

} // namespace Platform
