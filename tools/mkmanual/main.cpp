// Lays a Markdown manual out as an A4 PDF:
//
//     mkmanual [--language en|zh] [--pictures DIR] SOURCE.md OUT.pdf
//
// The document is laid out at the PDF writer's own resolution, so point sizes are points
// on paper: 11 pt body text, headings, a page break before every chapter ("## "), a table
// of contents where the source has a paragraph "[[contents: TITLE]]", and the page number
// in the footer of every page. A picture "![caption](NAME.png)" is read from the pictures
// folder, set in its own paragraph as wide as it needs (at most the text width) with its
// caption below. A star between letters or digits ("2*4") prints as written. The Chinese
// manual is set in a CJK font, the English one in DejaVu Sans.
// A picture the source names but the folder lacks fails the run: a manual must never ship
// without the windows it explains.

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>

#include <cstdio>

#include "common/platformnotes.h"

namespace {

constexpr qreal BodyPoints = 11;
constexpr qreal CaptionPoints = 10;
constexpr qreal FooterPoints = 9;
// Heading sizes by level: the title, chapters, sections.
constexpr qreal HeadingPoints[] = {0, 22, 16, 13, 11.5};
// Page margins; the footer stands in the bottom margin, below the text.
constexpr qreal SideMm = 20;
constexpr qreal TopMm = 18;
constexpr qreal BottomMm = 25;
constexpr qreal FooterLineMm = 19;
// A picture of a window is shown at the size it has on a 96 dpi screen, or smaller when
// that is wider than the text or taller than this share of the text height.
constexpr qreal PictureMaxHeightShare = 0.62;

struct Options
{
    QString language = QStringLiteral("en");
    QString pictures;
    QString source;
    QString output;
};

void fail(const QString &text)
{
    std::fprintf(stderr, "mkmanual: %s\n", qPrintable(text));
}

QStringList fontFamilies(const QString &language)
{
    const QStringList latin = {QStringLiteral("DejaVu Sans")};
    const QStringList cjk = {QStringLiteral("WenQuanYi Zen Hei")};
    return language == QLatin1String("zh") ? cjk + latin : latin + cjk;
}

// A star between two letters or digits is part of what the text names ("2*4", the layout of
// two rows of four cells), never emphasis: Markdown would set the text between two such
// stars in italics and drop the stars. Code spans keep their text as it is.
QString starsAsWritten(const QString &markdown)
{
    static const QRegularExpression intraword(QStringLiteral("(?<=[\\p{L}\\p{N}])\\*(?=[\\p{L}\\p{N}])"));
    QStringList parts = markdown.split(QLatin1Char('`'));
    // Even parts lie outside code spans.
    for (int i = 0; i < parts.size(); i += 2)
        parts[i].replace(intraword, QStringLiteral("\\*"));
    return parts.join(QLatin1Char('`'));
}

// Every font the manual needs must be installed: a substitute would set the text in
// whatever the machine has, or in empty boxes.
bool fontsInstalled(const QStringList &families)
{
    const QStringList installed = QFontDatabase::families();
    bool all = true;
    for (const QString &family : families) {
        if (!installed.contains(family)) {
            fail(QStringLiteral("the font %1 is not installed (tools/install-deps.sh installs it)")
                     .arg(family));
            all = false;
        }
    }
    return all;
}

class Manual
{
public:
    Manual(const Options &options, QPdfWriter *writer);

    bool build(const QString &markdown);
    void print();

private:
    // Lengths of the painting, in device pixels of the writer.
    qreal points(qreal pt) const { return pt * m_writer->resolution() / 72.0; }
    qreal millimetres(qreal mm) const { return mm * m_writer->resolution() / 25.4; }
    // Lengths in text formats (margins, tab stops, picture sizes) are 96 dpi pixels, which
    // the layout scales to its paint device.
    static qreal format(qreal pt) { return pt * 96.0 / 72.0; }
    qreal formatPixels(qreal devicePixels) const { return devicePixels * 96.0 / m_writer->resolution(); }
    // Sets the manual's face on every piece of text of a block; `change` adds what differs.
    template<typename Change>
    void restyle(const QTextBlock &block, Change change);

    void styleBlocks();
    bool placePictures();
    void insertContents();
    int pageOf(const QTextBlock &block) const;
    void numberContents();

    const Options &m_options;
    QPdfWriter *m_writer;
    QTextDocument m_document;
    QFont m_font;
    QSizeF m_page;
    QRectF m_text;
    QString m_title;
    QString m_contentsTitle;
    // The chapters and sections the contents list, each with the contents line showing it.
    struct Entry
    {
        QTextBlock heading;
        int line;
    };
    QList<Entry> m_entries;
};

Manual::Manual(const Options &options, QPdfWriter *writer)
    : m_options(options)
    , m_writer(writer)
{
    m_font.setFamilies(fontFamilies(options.language));
    m_font.setPointSizeF(BodyPoints);
    m_font.setStyleHint(QFont::SansSerif);
    m_page = QSizeF(m_writer->width(), m_writer->height());
    m_text = QRectF(millimetres(SideMm), millimetres(TopMm), m_page.width() - 2 * millimetres(SideMm),
                    m_page.height() - millimetres(TopMm) - millimetres(BottomMm));
}

bool Manual::build(const QString &markdown)
{
    // The layout measures fonts and pictures on the writer, at its resolution.
    m_document.documentLayout()->setPaintDevice(m_writer);
    m_document.setDefaultFont(m_font);
    m_document.setPageSize(m_page);
    m_document.setDocumentMargin(0);

    QString text = markdown;
    static const QRegularExpression contents(QStringLiteral("^\\[\\[contents:\\s*(.*?)\\]\\]\\s*$"),
                                             QRegularExpression::MultilineOption);
    const QRegularExpressionMatch found = contents.match(text);
    if (found.hasMatch()) {
        m_contentsTitle = found.captured(1);
        // A placeholder paragraph the contents replace once the chapters are known.
        text.replace(found.capturedStart(), found.capturedLength(), QStringLiteral("CONTENTS-PLACE"));
    }
    m_document.setMarkdown(starsAsWritten(text), QTextDocument::MarkdownDialectGitHub);
    // Set after the text: reading Markdown starts a fresh root frame.
    QTextFrameFormat root = m_document.rootFrame()->frameFormat();
    root.setLeftMargin(formatPixels(m_text.left()));
    root.setRightMargin(formatPixels(m_page.width() - m_text.right()));
    root.setTopMargin(formatPixels(m_text.top()));
    root.setBottomMargin(formatPixels(m_page.height() - m_text.bottom()));
    m_document.rootFrame()->setFrameFormat(root);
    styleBlocks();
    if (!placePictures())
        return false;
    insertContents();
    numberContents();
    return true;
}

template<typename Change>
void Manual::restyle(const QTextBlock &block, Change change)
{
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        QTextCharFormat chars = fragment.charFormat();
        if (chars.isImageFormat())
            continue;
        // Markdown scales headings relative to the default size; the manual gives sizes.
        chars.clearProperty(QTextFormat::FontSizeAdjustment);
        // Code keeps its fixed-width family, a point smaller than the text around it.
        if (chars.fontFixedPitch()) {
            chars.setFontPointSize(BodyPoints - 1);
        } else {
            chars.setFontFamilies(fontFamilies(m_options.language));
            chars.setFontPointSize(BodyPoints);
        }
        change(chars);
        QTextCursor part(&m_document);
        part.setPosition(fragment.position());
        part.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        part.setCharFormat(chars);
    }
}

void Manual::styleBlocks()
{
    bool firstChapter = true;
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat blockFormat = block.blockFormat();
        const int level = blockFormat.headingLevel();
        if (level > 0 && level < int(std::size(HeadingPoints))) {
            restyle(block, [level](QTextCharFormat &chars) {
                chars.setFontPointSize(HeadingPoints[level]);
                chars.setFontWeight(QFont::Bold);
            });
            blockFormat.setTopMargin(format(HeadingPoints[level] * 0.9));
            blockFormat.setBottomMargin(format(HeadingPoints[level] * 0.45));
            if (level == 1 && m_title.isEmpty())
                m_title = block.text();
            // Every chapter begins on a page of its own, the first after the contents too.
            if (level == 2) {
                if (!firstChapter || !m_contentsTitle.isEmpty())
                    blockFormat.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                firstChapter = false;
                blockFormat.setTopMargin(0);
            }
        } else {
            restyle(block, [](QTextCharFormat &) {});
            blockFormat.setBottomMargin(format(block.textList() ? 3 : BodyPoints * 0.6));
            blockFormat.setLineHeight(118, QTextBlockFormat::ProportionalHeight);
        }
        QTextCursor(block).setBlockFormat(blockFormat);
    }
}

bool Manual::placePictures()
{
    bool allFound = true;
    const qreal maxWidth = formatPixels(m_text.width());
    const qreal maxHeight = formatPixels(m_text.height() * PictureMaxHeightShare);
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QString name = image.name();
            const QString file = QDir(m_options.pictures).filePath(name);
            // Opaque pictures: an alpha channel would put a second image (its mask) into the PDF.
            const QImage picture = QImage(file).convertToFormat(QImage::Format_RGB32);
            if (picture.isNull()) {
                fail(QStringLiteral("the picture %1 is missing").arg(file));
                allFound = false;
                continue;
            }
            m_document.addResource(QTextDocument::ImageResource, QUrl(name), picture);
            const qreal scale = qMin(1.0, qMin(maxWidth / picture.width(), maxHeight / picture.height()));
            image.setWidth(picture.width() * scale);
            image.setHeight(picture.height() * scale);
            QTextCursor cursor(&m_document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);

            // The picture stands centred in its own paragraph, its caption (the alt text of
            // the source) in a paragraph of its own below it.
            QTextCursor paragraph(block);
            QTextBlockFormat centred = block.blockFormat();
            centred.setAlignment(Qt::AlignHCenter);
            centred.setTopMargin(format(BodyPoints * 0.5));
            centred.setBottomMargin(format(2));
            centred.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
            paragraph.setBlockFormat(centred);
            const QString caption = image.property(QTextFormat::ImageAltText).toString();
            if (!caption.isEmpty()) {
                QTextCursor after(block);
                after.movePosition(QTextCursor::EndOfBlock);
                QTextBlockFormat captionFormat = centred;
                captionFormat.setTopMargin(0);
                captionFormat.setBottomMargin(format(BodyPoints));
                QTextCharFormat captionChars;
                captionChars.setFontFamilies(fontFamilies(m_options.language));
                captionChars.setFontPointSize(CaptionPoints);
                captionChars.setFontItalic(true);
                captionChars.setForeground(QColor(0x40, 0x40, 0x40));
                after.insertBlock(captionFormat, captionChars);
                after.insertText(caption);
                block = after.block();
            }
            break;
        }
    }
    return allFound;
}

void Manual::insertContents()
{
    QTextBlock place;
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        if (block.text() == QLatin1String("CONTENTS-PLACE"))
            place = block;
    }
    if (!place.isValid())
        return;
    QTextBlockFormat titleFormat;
    titleFormat.setTopMargin(format(HeadingPoints[3]));
    titleFormat.setBottomMargin(format(HeadingPoints[3] * 0.6));
    QTextCharFormat titleChars;
    titleChars.setFontFamilies(fontFamilies(m_options.language));
    titleChars.setFontPointSize(HeadingPoints[3]);
    titleChars.setFontWeight(QFont::Bold);
    QTextCursor cursor(place);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.setBlockFormat(titleFormat);
    cursor.insertText(m_contentsTitle, titleChars);

    QList<QTextBlock> headings;
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 2 || level == 3)
            headings << block;
    }
    // The number stands at a right tab just inside the right margin: a tab at the margin
    // itself would push it onto a line of its own.
    const QTextOption::Tab pageTab(formatPixels(m_text.width()) - 2, QTextOption::RightTab);
    for (const QTextBlock &heading : headings) {
        const bool chapter = heading.blockFormat().headingLevel() == 2;
        QTextBlockFormat line;
        line.setLeftMargin(format(chapter ? 0 : 14));
        line.setTopMargin(format(chapter ? 5 : 0));
        line.setTabPositions({pageTab});
        QTextCharFormat chars;
        chars.setFontFamilies(fontFamilies(m_options.language));
        chars.setFontPointSize(chapter ? BodyPoints : CaptionPoints);
        chars.setFontWeight(chapter ? QFont::DemiBold : QFont::Normal);
        cursor.insertBlock(line, chars);
        cursor.insertText(heading.text() + QStringLiteral("\t00"));
        m_entries << Entry{heading, cursor.block().blockNumber()};
    }
}

int Manual::pageOf(const QTextBlock &block) const
{
    // The first line, not the block: a heading that did not fit at the foot of a page has
    // its line moved to the next one while its top margin stays behind.
    qreal top = m_document.documentLayout()->blockBoundingRect(block).top();
    if (const QTextLayout *layout = block.layout(); layout && layout->lineCount() > 0)
        top = layout->position().y() + layout->lineAt(0).y();
    return int(top / m_page.height()) + 1;
}

void Manual::numberContents()
{
    // The numbers have the width of two digits at most and stand at a right tab, so putting
    // them in moves no heading to another page.
    for (const Entry &entry : m_entries) {
        const QTextBlock line = m_document.findBlockByNumber(entry.line);
        QTextCursor cursor(line);
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 2);
        cursor.insertText(QString::number(pageOf(entry.heading)));
    }
}

void Manual::print()
{
    QPainter painter(m_writer);
    QAbstractTextDocumentLayout *layout = m_document.documentLayout();
    const int pages = m_document.pageCount();
    QFont footer = m_font;
    footer.setPointSizeF(FooterPoints);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            m_writer->newPage();
        const QRectF view(0, page * m_page.height(), m_page.width(), m_page.height());
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        layout->draw(&painter, context);
        painter.restore();

        // The footer: a hairline, the manual's title on the left, the page number on the right.
        const qreal top = m_page.height() - millimetres(FooterLineMm);
        painter.setPen(QPen(QColor(0x90, 0x90, 0x90), points(0.5)));
        painter.drawLine(QPointF(m_text.left(), top), QPointF(m_text.right(), top));
        painter.setPen(QColor(0x40, 0x40, 0x40));
        painter.setFont(footer);
        const QRectF band(m_text.left(), top + points(3), m_text.width(), millimetres(FooterLineMm));
        painter.drawText(band, Qt::AlignLeft | Qt::AlignTop, m_title);
        painter.drawText(band, Qt::AlignRight | Qt::AlignTop, QString::number(page + 1));
    }
}

bool parse(const QStringList &args, Options *options)
{
    QStringList rest;
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--language") && i + 1 < args.size())
            options->language = args.at(++i);
        else if (args.at(i) == QLatin1String("--pictures") && i + 1 < args.size())
            options->pictures = args.at(++i);
        else
            rest << args.at(i);
    }
    if (rest.size() != 2)
        return false;
    options->source = rest.at(0);
    options->output = rest.at(1);
    return options->language == QLatin1String("en") || options->language == QLatin1String("zh");
}

} // namespace

int main(int argc, char *argv[])
{
    PlatformNotes::silence();
    QGuiApplication app(argc, argv);
    Options options;
    if (!parse(app.arguments().mid(1), &options)) {
        std::fprintf(stderr, "usage: mkmanual [--language en|zh] [--pictures DIR] SOURCE.md OUT.pdf\n");
        return 2;
    }
    QFile source(options.source);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fail(QStringLiteral("cannot read %1").arg(options.source));
        return 1;
    }
    if (!fontsInstalled(fontFamilies(options.language)))
        return 1;

    // Written to a side file and moved into place only when complete, so a failed run
    // never leaves a manual that looks finished.
    const QString partial = options.output + QStringLiteral(".part");
    bool built = false;
    {
        QPdfWriter writer(partial);
        writer.setCreator(QStringLiteral("panelconfig"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        Manual manual(options, &writer);
        built = manual.build(QString::fromUtf8(source.readAll()));
        if (built) {
            writer.setTitle(QStringLiteral("panelconfig"));
            manual.print();
        }
    }
    if (!built) {
        QFile::remove(partial);
        return 1;
    }
    QFile::remove(options.output);
    if (!QFile::rename(partial, options.output)) {
        fail(QStringLiteral("cannot write %1").arg(options.output));
        return 1;
    }
    return 0;
}
