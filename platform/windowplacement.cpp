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
// of a window run after its layout), the installer or a program makes it narrower, which may
// take it below the bound its title was spared measuring at, or its title changes.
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
        // Measured once a title and font, not at every layout.
        return growTo(window, m_room.widthFor(window));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent()
            && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize
                || event->type() == QEvent::WindowTitleChange))
            makeRoom();
        return false;
    }

private:
    TitleRoom m_room;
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
    TitleRoom room;
    return growTo(window, room.widthFor(window));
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
    return exactBarWidth(window->windowTitle());
}

} // namespace Platform
