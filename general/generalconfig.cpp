/*
 * Builds the shared frame of the general-settings windows and tracks each page's state. A variant
 * creates its pages and registers each with addPage and a fill function, then calls finishWindow,
 * which calls its buildPageList, sizes the entries, wires the list and stack together and lays out
 * the window. The variant's importParameter stores the record and calls pagesImported. From then
 * on a page is filled from m_setting, and marked used, the first time it is shown or used, while
 * fillEveryPage fills the rest without marking them. With changePage connected to the list, the
 * list's current row chooses the stack page, and the stack's page chooses the row.
 */
#include "general/generalconfig.h"

#include "fields/wheelguard.h"
#include "platform/logging.h"

#include <QBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>

namespace {

// A page entry: icon above caption, at least this large.
constexpr int EntryWidth = 100;
constexpr int EntryHeight = 80;
// What the list takes beside its entries: the spacing on both sides and its frame.
constexpr int ListFrameWidth = 50;

} // namespace

GeneralConfig::GeneralConfig(QWidget *parent, const Panel_S &panel)
    : QWidget(parent), m_panel(panel)
{
    setWindowTitle(tr("General settings"));
    setWindowIcon(QIcon(QStringLiteral(":/images/icons/general_setting.png")));
    setWindowFlags(Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    m_pageList = new QListWidget(this);
    m_pageList->setViewMode(QListView::IconMode);
    m_pageList->setIconSize(QSize(50, 50));
    m_pageList->setMovement(QListView::Static);
    // This is a first width; finishWindow widens it to fit the widest caption.
    m_pageList->setFixedWidth(EntryWidth + ListFrameWidth);
    m_pageList->setSpacing(15);
    m_pageList->setStyleSheet(QStringLiteral(
        "QListWidget::item{height:25px}QListWidget{margin:0px;border:2px groove gray;"
        "border-radius:10px;padding:2px 4px;background-color: qlineargradient(spread:pad, x1:0, "
        "y1:0, x2:1, y2:0, stop:0 rgba(120, 120, 120, 255), stop:1 rgba(255, 255, 255, 255));}"));

    m_pageStack = new QStackedWidget(this);
    m_pageStack->setMinimumWidth(600);

    m_okButton = new QPushButton(tr("OK"));
    m_cancelButton = new QPushButton(tr("Cancel"));
}

// Does nothing here; the variant overrides it to store the record and call pagesImported.
void GeneralConfig::importParameter(General_S)
{
}

void GeneralConfig::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Escape cancels; with a modifier the key goes to QWidget's handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_cancelButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void GeneralConfig::buildPageList()
{
}

QListWidgetItem *GeneralConfig::addPageEntry(const QString &text, const QString &icon)
{
    auto *entry = new QListWidgetItem(m_pageList);
    entry->setText(text);
    entry->setTextAlignment(Qt::AlignHCenter);
    entry->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    entry->setIcon(QIcon(icon));
    entry->setSizeHint(QSize(EntryWidth, EntryHeight));
    return entry;
}

void GeneralConfig::finishWindow()
{
    buildPageList();
    // Every entry as wide as the widest caption needs, and the list as wide as its entries
    // with their spacing and frame: a translated caption is never elided.
    const QFontMetrics metrics(m_pageList->font());
    // This is the room the item's focus frame takes on both sides: a margin of 2 gives 6, so a
    // caption 120 pixels wide makes every entry 126 wide and the list 176.
    const int margins = 2 * (m_pageList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_pageList) + 1);
    int width = EntryWidth;
    for (int row = 0; row < m_pageList->count(); ++row)
        width = qMax(width, metrics.horizontalAdvance(m_pageList->item(row)->text()) + margins);
    for (int row = 0; row < m_pageList->count(); ++row)
        m_pageList->item(row)->setSizeHint(QSize(width, EntryHeight));
    m_pageList->setFixedWidth(width + ListFrameWidth);
    // Passing through row 1 makes row 0 a change even if it was already current, so
    // currentItemChanged reaches changePage and the stack shows its first page.
    m_pageList->setCurrentRow(1);
    m_pageList->setCurrentRow(0);
    // A refused field names its page by its entry, and choosing its page to show it chooses
    // the entry too.
    for (int row = 0; row < m_pageList->count() && row < m_pageStack->count(); ++row)
        m_pageStack->widget(row)->setWindowTitle(m_pageList->item(row)->text());
    connect(m_pageStack, &QStackedWidget::currentChanged, m_pageList,
            qOverload<int>(&QListWidget::setCurrentRow));
    // Showing a page fills it from the record once and marks it used; before the record is
    // imported this does nothing.
    connect(m_pageStack, &QStackedWidget::currentChanged, this,
            [this](int index) { usePage(m_pageStack->widget(index)); });
    Fields::guardWheel(this);

    auto *pages = new QHBoxLayout;
    pages->addWidget(m_pageList, 0);
    pages->addWidget(m_pageStack, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    auto *window = new QVBoxLayout(this);
    window->addLayout(pages);
    window->addStretch(1);
    window->addSpacing(12);
    window->addLayout(buttons);
    // The window's size is fixed to what the layout needs.
    window->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_okButton, &QPushButton::clicked, this, &GeneralConfig::sSaveAndQuit);
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::close);
}

void GeneralConfig::addPage(QWidget *page, std::function<void()> fill)
{
    m_pageStack->addWidget(page);
    m_pages.append(Page{page, std::move(fill)});
}

GeneralConfig::Page *GeneralConfig::pageOf(const QWidget *widget)
{
    for (Page &page : m_pages) {
        if (page.widget == widget)
            return &page;
    }
    return nullptr;
}

void GeneralConfig::fill(Page &page)
{
    // A page is filled at most once per import; before any import there is no record to show.
    if (page.filled || !m_imported)
        return;
    page.filled = true;
    qCDebug(lcGeneral) << "filling page" << page.widget->windowTitle();
    page.fill();
}

void GeneralConfig::pagesImported()
{
    m_imported = true;
    // A new record makes every earlier fill stale, so each page waits again and only the page on
    // show is filled now.
    for (Page &page : m_pages)
        page.filled = page.used = false;
    usePage(m_pageStack->currentWidget());
}

void GeneralConfig::usePage(QWidget *widget)
{
    Page *page = pageOf(widget);
    // Before the record arrives there is nothing to show: the page is filled when it does.
    if (!page || !m_imported)
        return;
    fill(*page);
    page->used = true;
}

bool GeneralConfig::isPageFilled(const QWidget *widget) const
{
    // pageOf only searches, and the cast lets this const query reuse it.
    const Page *page = const_cast<GeneralConfig *>(this)->pageOf(widget);
    return page && page->filled;
}

bool GeneralConfig::isPageUsed(const QWidget *widget) const
{
    const Page *page = const_cast<GeneralConfig *>(this)->pageOf(widget);
    return page && page->used;
}

void GeneralConfig::fillEveryPage()
{
    for (Page &page : m_pages)
        fill(page);
}

void GeneralConfig::changePage(QListWidgetItem *current, QListWidgetItem *previous)
{
    // When the list has no current item, the previous entry's page stays shown; with neither,
    // nothing changes.
    QListWidgetItem *shown = current ? current : previous;
    if (shown)
        m_pageStack->setCurrentIndex(m_pageList->row(shown));
}

void GeneralConfig::sSaveAndQuit()
{
}

void GeneralConfig::sSetTimePageHidden(bool)
{
}

void GeneralConfig::sChangeTimeswitchEnable(int)
{
}

void GeneralConfig::catalogueBgChanged(QString image)
{
    // The background is stored straight into the record being edited, not on a page.
    m_setting.general.general_485.catalogue_page.pageBg = image;
    qCDebug(lcGeneral) << "m_setting.general.general_485.catalogue_page.pageBg 3" << image;
}

void GeneralConfig::catalogueIconChanged(CataloguePage_Icon)
{
}
