/*
 * Finds widgets in a window whose text lacks the room to be drawn in full, or that stick out of
 * their parent. fitProblems first settles pending layouts, then a Walker visits the widget tree
 * depth first from the window. Each widget is checked against its parent's rectangle and then by
 * its kind: the width its text needs, taken from font metrics plus the style's own spacing, is
 * compared with the room the style gives it. Every shortfall becomes one line naming the widget's
 * path, the text, and the pixels needed and available. Tab and stacked widgets show each page in
 * turn so that hidden pages are measured at their real size, and then get their earlier page back.
 */
#include "fitcheck.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

namespace Testing {

void settleLayouts()
{
    // Three rounds, as handling one layout request can post others (a child's new size asks its
    // parent to lay out again); deferred deletes are flushed so widgets already marked for
    // deletion are gone.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

namespace {

// Holds the window, which is the root of every reported path, and gathers findings in problems;
// walk is its only entry.
class Walker
{
public:
    explicit Walker(QWidget *window) : m_window(window) {}

    void walk(QWidget *widget);
    // One line per finding, in the order the widgets are visited.
    QStringList problems;

private:
    void checkPlacement(QWidget *widget);
    void checkLabel(QLabel *label);
    void checkButton(QAbstractButton *button);
    void checkGroupBox(QGroupBox *box);
    void checkTabBar(QTabBar *bar);
    void checkCombo(QComboBox *combo);
    void checkLineEdit(QLineEdit *edit);
    void checkToolBar(QToolBar *bar);
    void checkItemView(QAbstractItemView *view);
    void checkHeader(QHeaderView *header);
    void walkPages(QWidget *widget);

    QString where(const QWidget *widget) const;
    void report(const QWidget *widget, const QString &what, const QString &text, int needed, int has);

    QWidget *m_window;
};

// Lines of a text as they are drawn, without the mnemonic marks.
int textWidth(const QFontMetrics &metrics, const QString &text)
{
    // With Qt::TextShowMnemonic an '&' mark is drawn as an underline and takes no width, and for
    // text of several lines the width is that of the widest line.
    return metrics.size(Qt::TextShowMnemonic, text).width();
}

QString shown(QString text)
{
    // Newlines are written as \n so each problem stays on one line.
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return text;
}

bool isViewport(const QWidget *widget)
{
    // True only when widget is its parent scroll area's viewport.
    const auto *area = widget ? qobject_cast<const QAbstractScrollArea *>(widget->parentWidget()) : nullptr;
    return area && area->viewport() == widget;
}

// Walks up from widget to the window and skips names starting "qt_"; unnamed widgets appear under
// their class name, so a nameless QPushButton in a widget named "page" of the window "Dialog"
// reads "Dialog/page/QPushButton".
QString Walker::where(const QWidget *widget) const
{
    QStringList path;
    for (const QWidget *w = widget; w && w != m_window; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (name.startsWith(QLatin1String("qt_")))
            continue;
        path.prepend(name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : name);
    }
    QString top = m_window->objectName();
    if (top.isEmpty())
        top = QString::fromLatin1(m_window->metaObject()->className());
    path.prepend(top);
    return path.join(QLatin1Char('/'));
}

void Walker::report(const QWidget *widget, const QString &what, const QString &text, int needed, int has)
{
    // A line such as: Dialog/ok: button "OK" needs 40 px, has 32.
    problems << QStringLiteral("%1: %2 \"%3\" needs %4 px, has %5")
                    .arg(where(widget), what, shown(text))
                    .arg(needed)
                    .arg(has);
}

void Walker::checkPlacement(QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    // Windows have no parent rectangle to fit, and content inside a viewport may lie beyond it
    // when it is meant to be scrolled to.
    if (!parent || widget->isWindow() || isViewport(parent))
        return;
    // Scroll bars and the corner of a scroll area belong to its frame.
    if (qobject_cast<QScrollBar *>(widget))
        return;
    const QRect inside = parent->rect();
    const QRect geometry = widget->geometry();
    // The whole geometry must lie inside, so even one pixel past the parent's edge is reported.
    if (!inside.contains(geometry)) {
        problems << QStringLiteral("%1: lies at %2,%3 %4x%5, outside its parent's %6x%7")
                        .arg(where(widget))
                        .arg(geometry.x())
                        .arg(geometry.y())
                        .arg(geometry.width())
                        .arg(geometry.height())
                        .arg(inside.width())
                        .arg(inside.height());
    }
}

void Walker::checkLabel(QLabel *label)
{
    // Labels with no text or that show a pixmap are skipped.
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return;
    const QSize hint = label->sizeHint();
    if (label->wordWrap()) {
        // A wrapping label may be as narrow as it likes, but it needs the height its text takes at
        // its current width.
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            report(label, QStringLiteral("label height"), label->text(), needed, label->height());
        return;
    }
    // Width is checked before height, so a label is reported at most once.
    if (hint.width() > label->width())
        report(label, QStringLiteral("label"), label->text(), hint.width(), label->width());
    else if (hint.height() > label->height())
        report(label, QStringLiteral("label height"), label->text(), hint.height(), label->height());
}

void Walker::checkButton(QAbstractButton *button)
{
    const QString text = button->text();
    if (text.isEmpty())
        return;
    const QFontMetrics metrics = button->fontMetrics();
    int needed = textWidth(metrics, text);
    // Four pixels are counted as the gap between the icon and the text.
    if (!button->icon().isNull())
        needed += button->iconSize().width() + 4;
    if (auto *tool = qobject_cast<QToolButton *>(button)) {
        // Icon-only tool buttons show no text; other tool buttons are measured by their own size
        // hint, which already counts the icon and text the way the style lays them out.
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        const int hint = tool->sizeHint().width();
        if (hint > tool->width())
            report(tool, QStringLiteral("tool button"), text, hint, tool->width());
        return;
    }
    // The option is filled as the button would paint itself, so subElementRect gives the room its
    // contents really get.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    QString what = QStringLiteral("button");
    if (qobject_cast<QCheckBox *>(button)) {
        contents = QStyle::SE_CheckBoxContents;
        what = QStringLiteral("check box");
    } else if (qobject_cast<QRadioButton *>(button)) {
        contents = QStyle::SE_RadioButtonContents;
        what = QStringLiteral("radio button");
    } else if (auto *push = qobject_cast<QPushButton *>(button)) {
        // Default and auto-default buttons may be drawn with a wider frame, which leaves less room
        // inside.
        if (push->isDefault() || push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        // A push button with a menu also needs room for the menu arrow.
        if (push->menu())
            needed += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
    }
    // has is the width of the contents rectangle as the style places it.
    const int has = button->style()->subElementRect(contents, &option, button).width();
    if (needed > has)
        report(button, what, text, needed, has);
}

void Walker::checkGroupBox(QGroupBox *box)
{
    if (box->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = Qt::Alignment(box->alignment());
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                     QStyle::SC_GroupBoxLabel, box);
    const int needed = textWidth(box->fontMetrics(), box->title());
    // The needed width is reported from the box's left edge: a title at x 8 that needs 120 px in a
    // box 100 px wide reads "needs 128 px, has 100".
    if (!box->rect().contains(title) || title.width() < needed)
        report(box, QStringLiteral("group title"), box->title(), title.x() + needed, box->width());
}

void Walker::checkTabBar(QTabBar *bar)
{
    bool scrolled = false;
    // A visible scroll arrow means the tabs do not all fit, and then every visible tab is reported
    // with 0 px.
    for (QToolButton *arrow : bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        scrolled = scrolled || arrow->isVisible();
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        const QRect tab = bar->tabRect(i);
        // The style's horizontal padding of a tab is added to its text.
        int needed = textWidth(bar->fontMetrics(), bar->tabText(i))
            + bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        if (!bar->tabIcon(i).isNull())
            needed += bar->iconSize().width() + 4;
        if (scrolled || !bar->rect().contains(tab) || tab.width() < needed) {
            report(bar, QStringLiteral("tab"), bar->tabText(i), needed,
                   scrolled ? 0 : qMin(tab.width(), bar->width() - tab.x()));
        }
    }
}

void Walker::checkCombo(QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    option.iconSize = combo->iconSize();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    const QFontMetrics metrics = combo->fontMetrics();
    // The label is drawn one pixel in from each side of the field.
    const int has = field.width() - 2;
    // Every item is checked, not only the current one, as any of them can be chosen and shown in
    // the field.
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        int needed = metrics.horizontalAdvance(text);
        if (!combo->itemIcon(i).isNull())
            needed += combo->iconSize().width() + 4;
        if (needed > has)
            report(combo, QStringLiteral("combo item"), text, needed, has);
    }
}

void Walker::checkLineEdit(QLineEdit *edit)
{
    // displayText is measured, so a password field counts the marks it shows rather than the
    // hidden text.
    const QString text = edit->displayText();
    if (text.isEmpty())
        return;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame()
        ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    // The text keeps two pixels from each side of its field and leaves room for the cursor.
    const int has = contents.width() - margins.left() - margins.right() - 4;
    const int needed = edit->fontMetrics().horizontalAdvance(text) + 1;
    if (needed > has)
        report(edit, QStringLiteral("field"), text, needed, has);
}

void Walker::checkToolBar(QToolBar *bar)
{
    for (QToolButton *button : bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
        // The toolbar shows this button only when some of its entries do not fit.
        if (button->objectName() == QLatin1String("qt_toolbar_ext_button") && button->isVisible()) {
            problems << QStringLiteral("%1: hides entries behind its extension button")
                            .arg(where(bar));
        }
    }
}

void Walker::checkHeader(QHeaderView *header)
{
    // Hidden headers and those without a model are skipped.
    if (!header->isVisible() || !header->model())
        return;
    const Qt::Orientation orientation = header->orientation();
    const int sections = orientation == Qt::Horizontal ? header->model()->columnCount(header->rootIndex())
                                                       : header->model()->rowCount(header->rootIndex());
    // visible is the length of the header's viewport along its orientation, the limit a section
    // must end within.
    const int visible = orientation == Qt::Horizontal ? header->viewport()->width()
                                                      : header->viewport()->height();
    for (int logical = 0; logical < sections; ++logical) {
        if (header->isSectionHidden(logical))
            continue;
        const QString text = header->model()->headerData(logical, orientation, Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        QStyleOptionHeader option;
        option.initFrom(header);
        option.section = logical;
        option.text = text;
        option.orientation = orientation;
        QFont font = header->font();
        font.setBold(true);  // some styles draw the sections bold; be sure of the room then too
        option.fontMetrics = QFontMetrics(font);
        const QSize size = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option,
                                                             QSize(), header);
        const int needed = orientation == Qt::Horizontal ? size.width() : size.height();
        const int has = header->sectionSize(logical);
        // A position below zero means the section starts before the visible part.
        const int at = header->sectionViewportPosition(logical);
        // Only horizontal sections are checked for width; a section too narrow is reported once,
        // and any section is reported if it reaches outside the viewport.
        if (orientation == Qt::Horizontal && needed > has)
            report(header, QStringLiteral("header entry"), text, needed, has);
        else if (at < 0 || at + has > visible)
            report(header, QStringLiteral("header entry (outside)"), text, at + has, visible);
    }
}

void Walker::checkItemView(QAbstractItemView *view)
{
    QAbstractItemModel *model = view->model();
    if (!model)
        return;
    // A tree's header and both headers of a table are checked here, since walk skips header views
    // themselves.
    if (auto *tree = qobject_cast<QTreeView *>(view))
        checkHeader(tree->header());
    if (auto *table = qobject_cast<QTableView *>(view)) {
        checkHeader(table->horizontalHeader());
        checkHeader(table->verticalHeader());
    }
    auto *list = qobject_cast<QListView *>(view);
    // In icon mode the icon sits above the text, so it takes no width from the text but adds to
    // the height of a wrapped entry.
    const bool iconsAbove = list && list->viewMode() == QListView::IconMode;
    bool wraps = list ? list->wordWrap() : false;
    if (auto *tree = qobject_cast<QTreeView *>(view))
        wraps = tree->wordWrap();
    if (auto *table = qobject_cast<QTableView *>(view))
        wraps = table->wordWrap();

    QStyle *style = view->style();
    // The room the style keeps around a text, a picture and a check mark of an entry.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int checkWidth = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view);
    const int small = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
    // An invalid icon size falls back to the style's small icon size.
    const QSize iconSize = view->iconSize().isValid() ? view->iconSize() : QSize(small, small);
    const int visibleWidth = view->viewport()->width();

    // Every index the view shows: rows of the root, and of expanded rows in a tree.
    QList<QModelIndex> parents = {view->rootIndex()};
    // Rows are visited breadth first; only expanded rows in column 0 of a tree add their children
    // to the queue.
    while (!parents.isEmpty()) {
        const QModelIndex parent = parents.takeFirst();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            for (int column = 0; column < model->columnCount(parent); ++column) {
                // A list view shows only its model column, and none of its hidden rows.
                if (list && (column != list->modelColumn() || list->isRowHidden(row)))
                    continue;
                const QModelIndex index = model->index(row, column, parent);
                if (auto *tree = qobject_cast<QTreeView *>(view)) {
                    if (tree->isRowHidden(row, parent) || tree->isColumnHidden(column))
                        continue;
                    if (column == 0 && model->hasChildren(index) && tree->isExpanded(index))
                        parents << index;
                }
                if (auto *table = qobject_cast<QTableView *>(view);
                    table && (table->isRowHidden(row) || table->isColumnHidden(column)))
                    continue;
                // A cell with an editor open shows the editor, which is walked as a widget.
                if (view->indexWidget(index))
                    continue;
                const QString text = index.data(Qt::DisplayRole).toString();
                const QRect rect = view->visualRect(index);
                // Empty texts are skipped, and so are indexes with no visual rectangle, such as
                // hidden ones.
                if (text.isEmpty() || rect.isEmpty())
                    continue;
                QFont font = view->font();
                // A font set on the item is resolved against the view's font, so attributes it
                // leaves unset come from the view.
                if (const QVariant role = index.data(Qt::FontRole); role.canConvert<QFont>())
                    font = qvariant_cast<QFont>(role).resolve(font);
                const QFontMetrics metrics(font);
                const bool hasIcon = !index.data(Qt::DecorationRole).isNull();
                int beside = 0;
                if (hasIcon && !iconsAbove)
                    beside += iconSize.width() + 2 * margin;
                if (index.data(Qt::CheckStateRole).isValid())
                    beside += checkWidth + 2 * margin;
                // For example, a cell 100 px wide with a 16 px icon and a margin of 3 has 100 -
                // (16 + 6) - 6 = 72 px of room for its text.
                const int room = rect.width() - beside - 2 * margin;
                if (wraps) {
                    // The rectangle is made very tall so the wrapped height is not cut off, and
                    // its width never drops below one pixel.
                    const int height = metrics.boundingRect(QRect(0, 0, qMax(room, 1), 100000),
                                                            Qt::TextWordWrap, text).height()
                        + (hasIcon && iconsAbove ? iconSize.height() : 0);
                    if (height > rect.height())
                        report(view, QStringLiteral("entry height"), text, height, rect.height());
                    continue;
                }
                const int textWidth = metrics.boundingRect(QRect(), Qt::AlignLeft, text).width();
                const int needed = textWidth + 2 * margin + beside;
                // A text too wide for its cell is reported first; an entry that fits its cell but
                // ends beyond the viewport is reported as outside.
                if (textWidth > room)
                    report(view, QStringLiteral("entry"), text, needed, rect.width());
                else if (rect.left() < 0 || rect.left() + needed > visibleWidth)
                    report(view, QStringLiteral("entry (outside)"), text, rect.left() + needed, visibleWidth);
            }
        }
    }
}

// Shows every page of a tab or stacked widget in turn and walks it; then the page that was
// shown before is shown again.
void Walker::walkPages(QWidget *widget)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
        // The tab widget's own parts, such as its tab bar, are walked first; the page stack is
        // left out, as its pages are walked below.
        for (QObject *child : tabs->children()) {
            auto *part = qobject_cast<QWidget *>(child);
            if (part && !qobject_cast<QStackedWidget *>(part))
                walk(part);
        }
        const int shownBefore = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            // Hidden tabs are not shown, as a user cannot reach them.
            if (!tabs->isTabVisible(i))
                continue;
            tabs->setCurrentIndex(i);
            settleLayouts();
            walk(tabs->widget(i));
        }
        // The page shown before is made current again, and the layouts settle, so the walk leaves
        // the window as it found it.
        tabs->setCurrentIndex(shownBefore);
        settleLayouts();
        return;
    }
    auto *stack = qobject_cast<QStackedWidget *>(widget);
    // A stacked widget has no hidden pages, so each of them is shown and walked.
    const int shownBefore = stack->currentIndex();
    for (int i = 0; i < stack->count(); ++i) {
        stack->setCurrentIndex(i);
        settleLayouts();
        walk(stack->widget(i));
    }
    stack->setCurrentIndex(shownBefore);
    settleLayouts();
}

void Walker::walk(QWidget *widget)
{
    // Invisible widgets are skipped, which is why walkPages shows each page first; other top-level
    // windows such as popups and dialogs are skipped too.
    if (!widget || !widget->isVisible() || (widget->isWindow() && widget != m_window))
        return;
    checkPlacement(widget);
    // Each widget gets at most one of these text checks, while the group box and item view checks
    // run on their own as well.
    if (auto *label = qobject_cast<QLabel *>(widget))
        checkLabel(label);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        checkButton(button);
    else if (auto *box = qobject_cast<QComboBox *>(widget))
        checkCombo(box);
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        checkLineEdit(edit);
    else if (auto *bar = qobject_cast<QTabBar *>(widget))
        checkTabBar(bar);
    else if (auto *tools = qobject_cast<QToolBar *>(widget))
        checkToolBar(tools);
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        checkGroupBox(group);
    // Header views are left to checkItemView, which checks them through the view that owns them.
    if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && !qobject_cast<QHeaderView *>(view))
        checkItemView(view);

    // A line edit inside a combo or spin box is the box's own field.
    if (qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractSpinBox *>(widget))
        return;
    // These widgets are walked through walkPages, so every page is visible when measured, and the
    // return keeps their children from being walked a second time.
    if (qobject_cast<QTabWidget *>(widget) || qobject_cast<QStackedWidget *>(widget)) {
        walkPages(widget);
        return;
    }
    for (QObject *child : widget->children()) {
        if (auto *part = qobject_cast<QWidget *>(child))
            walk(part);
    }
}

} // namespace

QStringList fitProblems(QWidget *window)
{
    // Pending layouts are applied first, so every geometry measured below is the final one.
    settleLayouts();
    Walker walker(window);
    walker.walk(window);
    // An empty list means no widget was found short of room.
    return walker.problems;
}

} // namespace Testing
