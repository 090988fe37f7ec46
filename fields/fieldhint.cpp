#include "fields/fieldhint.h"

#include "platform/logging.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QDockWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHeaderView>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QWindow>

#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Pixels kept free around every control, so the hint never touches one.
constexpr int Margin = 3;

// A widget that shows or takes something the installer may look at or click, all over.
bool isControl(const QWidget *widget)
{
    if (widget->focusPolicy() != Qt::NoFocus)
        return true;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->text().isEmpty() || !label->pixmap().isNull() || label->movie();
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QAbstractSlider *>(widget)
        || qobject_cast<const QMenuBar *>(widget) || qobject_cast<const QTabBar *>(widget)
        || qobject_cast<const QSplitterHandle *>(widget) || qobject_cast<const QProgressBar *>(widget)
        || qobject_cast<const QStatusBar *>(widget) || qobject_cast<const QAbstractScrollArea *>(widget);
}

// The part of `local` (in the widget's coordinates) that shows, in the window's: widgets
// around it clip it, as a scroll area clips the rows scrolled away.
QRect shownPart(const QWidget *widget, const QWidget *window, const QRect &local)
{
    QRect part(widget->mapTo(window, local.topLeft()), local.size());
    for (const QWidget *around = widget->parentWidget(); around && around != window; around = around->parentWidget())
        part &= QRect(around->mapTo(window, QPoint()), around->size());
    return part & window->rect();
}

// The rows of an item view, from its top to the bottom of its lowest row shown, in the
// coordinates of its viewport.
QRect rowsOf(const QAbstractItemView *view)
{
    const QWidget *viewport = view->viewport();
    for (int y = viewport->height() - 1; y >= 0; y -= 4) {
        for (const int x : {1, viewport->width() / 2, viewport->width() - 2}) {
            const QModelIndex index = view->indexAt(QPoint(x, y));
            if (index.isValid())
                return QRect(0, 0, viewport->width(), view->visualRect(index).bottom() + 1);
        }
    }
    return QRect();
}

// The part of a widget that holds something to look at or click, in the coordinates of the
// widget returned with it. A view holds its rows or items: the empty background below or
// around them shows and takes nothing. A box, dock or sub-window holds its title; what lies
// in it counts on its own, and its empty space is free. Another widget holds all of itself
// when it is a control, nothing when it only holds others.
std::pair<const QWidget *, QRect> occupiedPartOf(const QWidget *widget)
{
    if (qobject_cast<const QHeaderView *>(widget))
        return {widget, widget->rect()};
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget))
        return {view->viewport(), rowsOf(view)};
    if (const auto *view = qobject_cast<const QGraphicsView *>(widget)) {
        const QRectF items = view->scene() ? view->scene()->itemsBoundingRect() : QRectF();
        return {view->viewport(), items.isEmpty() ? QRect() : view->mapFromScene(items).boundingRect()};
    }
    if (const auto *box = qobject_cast<const QGroupBox *>(widget)) {
        if (box->isCheckable())
            return {widget, widget->rect()};
        return {widget, box->title().isEmpty() ? QRect() : QRect(0, 0, box->width(), box->contentsRect().top())};
    }
    if (const auto *dock = qobject_cast<const QDockWidget *>(widget))
        return {widget, dock->widget() ? QRect(0, 0, dock->width(), dock->widget()->y()) : dock->rect()};
    if (const auto *sub = qobject_cast<const QMdiSubWindow *>(widget))
        return {widget, sub->widget() ? QRect(0, 0, sub->width(), sub->widget()->y()) : sub->rect()};
    if (qobject_cast<const QScrollArea *>(widget) || qobject_cast<const QMdiArea *>(widget)
        || qobject_cast<const QTabWidget *>(widget) || qobject_cast<const QStackedWidget *>(widget)
        || qobject_cast<const QSplitter *>(widget) || qobject_cast<const QMainWindow *>(widget)) {
        return {widget, QRect()};
    }
    return {widget, isControl(widget) ? widget->rect() : QRect()};
}

// What the hint must not cover, in the window's coordinates: the field itself and every
// part of a widget around it that holds something to look at or click.
QList<QRect> occupiedParts(const QWidget *window, const QWidget *field)
{
    QList<QRect> taken;
    const auto occupy = [&taken, window](const QWidget *widget, const QRect &local) {
        const QRect part = local.isEmpty() ? QRect() : shownPart(widget, window, local);
        if (!part.isEmpty())
            taken << part.adjusted(-Margin, -Margin, Margin, Margin);
    };
    occupy(field, field->rect());
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (!widget->isVisible() || widget->window() != window || widget == field || field->isAncestorOf(widget))
            continue;
        const auto [holder, part] = occupiedPartOf(widget);
        // The widgets the field lies in hold all of it; only their contents and titles count.
        if (widget->isAncestorOf(field) && holder == widget && part == widget->rect())
            continue;
        occupy(holder, part);
    }
    return taken;
}

bool coversAny(const QRect &spot, const QList<QRect> &taken)
{
    for (const QRect &part : taken) {
        if (part.intersects(spot))
            return true;
    }
    return false;
}

// Which parts of a window something occupies, kept as sums over cells of a few pixels (a
// cell part occupied counts as occupied): the test of a spot takes four look-ups however
// many controls the window holds.
class Occupancy
{
public:
    Occupancy(const QRect &area, const QList<QRect> &taken)
        : m_area(area)
        , m_columns(area.width() / Cell + 1)
        , m_rows(area.height() / Cell + 1)
        , m_sums(std::size_t(m_columns + 1) * std::size_t(m_rows + 1), 0)
    {
        // Each rectangle marks its corners; summing the marks over the cells above and left
        // of a cell counts the rectangles over it.
        const std::size_t stride = std::size_t(m_columns + 1);
        std::vector<int> marks(m_sums.size(), 0);
        int *mark = marks.data();
        for (const QRect &part : taken) {
            const QRect cells = cellsOf(part & area);
            if (cells.isEmpty())
                continue;
            mark[at(cells.left(), cells.top())] += 1;
            mark[at(cells.right() + 1, cells.top())] -= 1;
            mark[at(cells.left(), cells.bottom() + 1)] -= 1;
            mark[at(cells.right() + 1, cells.bottom() + 1)] += 1;
        }
        // Row by row: the marks become counts, and the counts of occupied cells up to each
        // cell are kept one row and one column further on.
        int *sum = m_sums.data();
        for (int y = 0; y < m_rows; ++y) {
            int *count = mark + std::size_t(y) * stride;
            const int *above = y > 0 ? count - stride : nullptr;
            int *sumRow = sum + std::size_t(y + 1) * stride;
            const int *sumAbove = sumRow - stride;
            for (int x = 0; x < m_columns; ++x) {
                if (x > 0)
                    count[x] += count[x - 1];
                if (above)
                    count[x] += above[x] - (x > 0 ? above[x - 1] : 0);
                sumRow[x + 1] = (count[x] > 0 ? 1 : 0) + sumRow[x] + sumAbove[x + 1] - sumAbove[x];
            }
        }
    }

    bool isFree(const QRect &spot) const
    {
        if (!m_area.contains(spot))
            return false;
        const QRect cells = cellsOf(spot);
        return m_sums[at(cells.right() + 1, cells.bottom() + 1)] - m_sums[at(cells.left(), cells.bottom() + 1)]
            - m_sums[at(cells.right() + 1, cells.top())] + m_sums[at(cells.left(), cells.top())]
            == 0;
    }

private:
    static constexpr int Cell = 4;

    QRect cellsOf(const QRect &part) const
    {
        if (part.isEmpty())
            return QRect();
        const QPoint from = part.topLeft() - m_area.topLeft();
        const QPoint to = part.bottomRight() - m_area.topLeft();
        return QRect(QPoint(from.x() / Cell, from.y() / Cell), QPoint(to.x() / Cell, to.y() / Cell));
    }

    std::size_t at(int x, int y) const { return std::size_t(y) * std::size_t(m_columns + 1) + std::size_t(x); }

    QRect m_area;
    int m_columns;
    int m_rows;
    std::vector<int> m_sums;
};

// The free spot of the size nearest the field, no further from it than `reach` (any
// distance when negative): beside the field before below it, below before left of it, and
// level with it before other spots as near.
std::optional<QRect> nearestFreeSpot(const QSize &size, const QRect &area, const QRect &field,
                                     const Occupancy &occupancy, int reach)
{
    QRect scan = area;
    if (reach >= 0) {
        scan &=
            field.adjusted(-reach - size.width(), -reach - size.height(), reach + size.width(), reach + size.height());
    }
    std::optional<QRect> best;
    std::tuple<qint64, int, int> bestScore;
    // Positions on a grid through the field's corner, so a spot beside it lines up with it.
    constexpr int step = 4;
    const int firstX = field.left() - ((field.left() - scan.left()) / step) * step;
    const int firstY = field.top() - ((field.top() - scan.top()) / step) * step;
    for (int y = firstY; y + size.height() - 1 <= scan.bottom(); y += step) {
        for (int x = firstX; x + size.width() - 1 <= scan.right(); x += step) {
            const QRect spot(QPoint(x, y), size);
            const int dx = qMax(0, qMax(spot.left() - field.right(), field.left() - spot.right()));
            const int dy = qMax(0, qMax(spot.top() - field.bottom(), field.top() - spot.bottom()));
            if (reach >= 0 && (dx > reach || dy > reach))
                continue;
            const int side = spot.left() > field.right() ? 0
                : spot.top() > field.bottom()            ? 1
                : spot.right() < field.left()            ? 2
                                                         : 3;
            const std::tuple<qint64, int, int> score{qint64(dx) * dx + qint64(dy) * dy, side,
                                                     qAbs(spot.top() - field.top()) + qAbs(spot.left() - field.left())};
            if ((!best || score < bestScore) && occupancy.isFree(spot)) {
                best = spot;
                bestScore = score;
            }
        }
    }
    return best;
}

// Whether a window takes input now: while a window is modal, only it and the windows it
// owns do.
bool takesInput(const QWidget *window)
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return true;
    for (const QWidget *owner = window; owner; owner = owner->parentWidget()) {
        if (owner == modal)
            return true;
    }
    return false;
}

// A spot of the size on the screen beside the window, level with the field or in line with
// it, on no other window of the program that takes input; in global coordinates.
std::optional<QRect> spotBesideWindow(const QSize &size, const QWidget *window, const QRect &field)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return std::nullopt;
    const QRect free = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const int level = qBound(free.top(), field.top(), free.bottom() - size.height() + 1);
    const int inLine = qBound(free.left(), field.left(), free.right() - size.width() + 1);
    const QRect spots[] = {
        QRect(QPoint(frame.right() + 1 + Margin, level), size),
        QRect(QPoint(frame.left() - Margin - size.width(), level), size),
        QRect(QPoint(inLine, frame.bottom() + 1 + Margin), size),
        QRect(QPoint(inLine, frame.top() - Margin - size.height()), size),
    };
    QList<QRect> taken;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (const QWidget *other : windows) {
        if (other != window && other->isVisible() && other->windowType() != Qt::ToolTip
            && other->windowType() != Qt::Desktop && takesInput(other)) {
            taken << other->frameGeometry();
        }
    }
    for (const QRect &spot : spots) {
        if (free.contains(spot) && !coversAny(spot, taken))
            return spot;
    }
    return std::nullopt;
}

// The property of a field that holds its hint.
const char *const HintProperty = "panelconfig_fieldHint";

} // namespace

FieldHint::FieldHint(QWidget *field)
    : QLabel(nullptr,
             Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
    , m_field(field)
{
    setObjectName(QStringLiteral("fieldHint"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // Looks as a tooltip does.
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setFrameStyle(QFrame::NoFrame);
    setIndent(1);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    m_expiry.setSingleShot(true);
    connect(&m_expiry, &QTimer::timeout, this, &FieldHint::retire);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (m_stated && (!m_field || (now != m_field && !m_field->isAncestorOf(now))))
            retire();
    });
    // The hint lives as long as its field.
    field->setProperty(HintProperty, QVariant::fromValue(static_cast<QObject *>(this)));
    connect(field, &QObject::destroyed, this, [this] { delete this; });
}

FieldHint *FieldHint::of(const QWidget *field)
{
    return field ? qobject_cast<FieldHint *>(field->property(HintProperty).value<QObject *>()) : nullptr;
}

void FieldHint::state(QWidget *field, const QString &text)
{
    FieldHint *hint = of(field);
    if (!hint)
        hint = new FieldHint(field);
    // As long as a tooltip of the text would show.
    hint->m_expiry.start(10000 + 40 * int(text.size()));
    // Each key typed states the text again: the hint stays where it was placed, or away
    // where no place was free, until the field or its window moves or changes size.
    if (hint->m_stated && hint->text() == text)
        return;
    hint->m_stated = true;
    hint->setText(text);
    hint->setWordWrap(false);
    hint->m_naturalWidth = hint->sizeHint().width();
    hint->setWordWrap(true);
    // The hint moves with the field and its window.
    for (QWidget *around = field; around; around = around->parentWidget())
        around->installEventFilter(hint);
    hint->place();
}

void FieldHint::withdraw(QWidget *field)
{
    if (FieldHint *hint = of(field))
        hint->retire();
}

void FieldHint::retire()
{
    m_stated = false;
    hide();
}

QSize FieldHint::sizeFor(int widest) const
{
    const int width = qMin(m_naturalWidth, widest);
    return QSize(width, heightForWidth(width));
}

void FieldHint::place()
{
    QWidget *edit = m_field;
    if (!edit) {
        retire();
        return;
    }
    QWidget *window = edit->window();
    const QRect fieldRect(edit->mapTo(window, QPoint()), edit->size());
    const Occupancy occupancy(window->rect(), occupiedParts(window, edit));
    const int em = fontMetrics().averageCharWidth();
    const int widths[] = {48 * em, 36 * em, 26 * em};
    const int reach = 3 * fontMetrics().height();

    std::optional<QRect> spot;
    for (const int widest : widths) {
        if (!spot) {
            if ((spot = nearestFreeSpot(sizeFor(widest), window->rect(), fieldRect, occupancy, reach)))
                spot->moveTopLeft(window->mapToGlobal(spot->topLeft()));
        }
    }
    for (const int widest : widths) {
        if (!spot)
            spot = spotBesideWindow(sizeFor(widest), window,
                                    QRect(window->mapToGlobal(fieldRect.topLeft()), edit->size()));
    }
    for (const int widest : widths) {
        if (!spot) {
            if ((spot = nearestFreeSpot(sizeFor(widest), window->rect(), fieldRect, occupancy, -1)))
                spot->moveTopLeft(window->mapToGlobal(spot->topLeft()));
        }
    }
    if (!spot) {
        qCDebug(lcFields) << edit->objectName() << "no free place for the hint";
        hide();
        return;
    }
    setGeometry(*spot);
    // It belongs to the field's window, as a tooltip of that window would.
    winId();
    if (windowHandle() && window->windowHandle())
        windowHandle()->setTransientParent(window->windowHandle());
    show();
}

bool FieldHint::eventFilter(QObject *watched, QEvent *event)
{
    if (m_stated) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize: place(); break;
        case QEvent::Hide:
            if (watched == m_field)
                retire();
            break;
        case QEvent::EnabledChange:
            if (watched == m_field && !m_field->isEnabled())
                retire();
            break;
        default: break;
        }
    }
    return QLabel::eventFilter(watched, event);
}

void FieldHint::paintEvent(QPaintEvent *event)
{
    QStylePainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
    painter.end();
    QLabel::paintEvent(event);
}
