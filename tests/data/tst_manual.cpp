#include "app/mainwindow.h"
#include "inmemorylifecycle.h"
#include "model/panelparameter.h"
#include "scriptedseams.h"
#include "translation.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <algorithm>

// The user manuals as the build ships them, read back the way a reader meets them: the
// pages poppler renders, the text it extracts and the pictures it finds. The sources say
// what must be there: every chapter and section heading, every picture they name.
class tst_Manual : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void manualIsASeveralPageA4Document_data();
    void manualIsASeveralPageA4Document();
    void everyChapterBeginsOnThePageTheContentsGive_data();
    void everyChapterBeginsOnThePageTheContentsGive();
    void everyPictureOfTheSourceIsInTheManual_data();
    void everyPictureOfTheSourceIsInTheManual();
    void bodyTextIsAtLeastTenPoints_data();
    void bodyTextIsAtLeastTenPoints();
    void bothLanguagesHaveTheSameChaptersAndPictures();
    void everyChapterSaysWhatToCheckOnSite();
    void layoutNamesPrintAsWritten_data();
    void layoutNamesPrintAsWritten();
    void rowsTheProgramNeverShowsAreNotDescribed_data();
    void rowsTheProgramNeverShowsAreNotDescribed();
    void menuEntriesAreFoundAsTheManualWritesThem_data();
    void menuEntriesAreFoundAsTheManualWritesThem();
    void everyMenuEntryTheManualNamesIsInTheMenus_data();
    void everyMenuEntryTheManualNamesIsInTheMenus();

private:
    static QString pdf(const QString &language);
    static QString source(const QString &language);
    // The chapter ("## ") and section ("### ") headings of a source, in order.
    static QStringList headings(const QString &language, const QString &marker);
    static QStringList pictureNames(const QString &language);
    // For each picture of a source, in order: the heading it stands under and the heading
    // that follows it (empty after the last).
    static QList<QPair<QString, QString>> pictureSections(const QString &language);
    // Runs a poppler tool; the standard output, or an empty text with a failed check.
    static QByteArray run(const QString &program, const QStringList &arguments);
    // The text of each page, as the reader's search finds it.
    static QStringList pageTexts(const QString &language);
    // The page a chapter begins on, as the contents list it.
    static int contentsPage(const QStringList &pages, const QString &heading);
    // What each chapter and section of a source holds, in order: "5.1 picture switchdialog.png",
    // "5.1 on site" for the installer's check on site.
    static QStringList outline(const QString &language);
    // The text of a section of the printed manual, from its heading to the next section's.
    static QString sectionText(const QString &language, const QString &number);
    static void addLanguages();
    // The menu entries a text names, as paths from the menu bar: "File > Save As".
    static QStringList namedMenuEntries(const QString &markdown);
    // Every entry of the program's menus, as such paths, in the interface of the manual's
    // language; built once a language.
    const QStringList &menuEntries(const QString &language);
    // The named entries that no menu of the program has.
    static QStringList entriesNoMenuHas(const QStringList &named, const QStringList &entries);
    // What the menu of a missing entry holds instead, to name in a failure.
    static QString whatTheMenuHolds(const QString &entry, const QStringList &entries);

    QHash<QString, QStringList> m_menuEntries;
};

void tst_Manual::initTestCase()
{
    for (const char *tool : {"pdfinfo", "pdftotext", "pdfimages", "pdftoppm"}) {
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing: tools/install-deps.sh installs poppler-utils")
                                .arg(QLatin1String(tool))));
    }
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("zh")})
        QVERIFY2(QFile::exists(pdf(language)), qPrintable(pdf(language)));
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
}

QString tst_Manual::pdf(const QString &language)
{
    return QStringLiteral(PANELCONFIG_BIN_DIR "/User Manual_%1.pdf").arg(language);
}

QString tst_Manual::source(const QString &language)
{
    return QStringLiteral(PANELCONFIG_SOURCE_DIR "/data/manual/manual_%1.md").arg(language);
}

QStringList tst_Manual::headings(const QString &language, const QString &marker)
{
    QFile file(source(language));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList found;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(marker + QLatin1Char(' ')))
            found << line.mid(marker.size() + 1).trimmed();
    }
    return found;
}

QStringList tst_Manual::pictureNames(const QString &language)
{
    QFile file(source(language));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression picture(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]+)\\)"));
    QStringList names;
    auto it = picture.globalMatch(QString::fromUtf8(file.readAll()));
    while (it.hasNext())
        names << it.next().captured(1);
    return names;
}

QList<QPair<QString, QString>> tst_Manual::pictureSections(const QString &language)
{
    QFile file(source(language));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<QPair<QString, QString>> sections;
    int open = 0; // pictures still waiting for the heading after them
    QString heading;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("## ")) || line.startsWith(QLatin1String("### "))) {
            heading = line.section(QLatin1Char(' '), 1).trimmed();
            for (int i = sections.size() - open; i < sections.size(); ++i)
                sections[i].second = heading;
            open = 0;
        } else if (line.startsWith(QLatin1String("!["))) {
            sections << qMakePair(heading, QString());
            ++open;
        }
    }
    return sections;
}

QStringList tst_Manual::outline(const QString &language)
{
    QFile file(source(language));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString onSite = language == QLatin1String("zh") ? QStringLiteral("**现场检查")
                                                           : QStringLiteral("**On site");
    static const QRegularExpression picture(QStringLiteral("^!\\[[^\\]]*\\]\\(([^)]+)\\)"));
    QStringList items;
    QString number;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("## ")) || line.startsWith(QLatin1String("### "))) {
            number = line.section(QLatin1Char(' '), 1, 1);
            items << number;
        } else if (line.startsWith(onSite)) {
            items << number + QStringLiteral(" on site");
        } else if (const QRegularExpressionMatch found = picture.match(line); found.hasMatch()) {
            items << number + QStringLiteral(" picture ") + found.captured(1);
        }
    }
    return items;
}

QByteArray tst_Manual::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return {};
    }
    return process.readAllStandardOutput();
}

QStringList tst_Manual::pageTexts(const QString &language)
{
    const QString text = QString::fromUtf8(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf(language), QStringLiteral("-")}));
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

int tst_Manual::contentsPage(const QStringList &pages, const QString &heading)
{
    // The contents stand before the first chapter: a line that begins with the heading and
    // ends with its page number.
    const QRegularExpression line(QStringLiteral("^\\s*%1\\s+(\\d+)\\s*$").arg(QRegularExpression::escape(heading)),
                                  QRegularExpression::MultilineOption);
    for (const QString &page : pages) {
        const QRegularExpressionMatch match = line.match(page);
        if (match.hasMatch())
            return match.captured(1).toInt();
    }
    return 0;
}

QString tst_Manual::sectionText(const QString &language, const QString &number)
{
    const QStringList sections = headings(language, QStringLiteral("###"));
    int at = 0;
    while (at < sections.size() && !sections.at(at).startsWith(number + QLatin1Char(' ')))
        ++at;
    if (at == sections.size())
        return QString();
    const QString heading = sections.at(at);
    const QString next = sections.value(at + 1);
    const QStringList pages = pageTexts(language);
    const int first = contentsPage(pages, heading);
    const int last = next.isEmpty() ? int(pages.size()) : contentsPage(pages, next);
    if (first < 1 || last < first)
        return QString();
    const QString text = pages.mid(first - 1, last - first + 1).join(QLatin1Char('\n'));
    const qsizetype from = text.indexOf(heading);
    const qsizetype to = next.isEmpty() ? -1 : text.indexOf(next, from + heading.size());
    return from < 0 ? QString() : text.mid(from, to < 0 ? -1 : to - from);
}

void tst_Manual::addLanguages()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    QTest::newRow("Chinese") << QStringLiteral("zh");
}

void tst_Manual::manualIsASeveralPageA4Document_data()
{
    addLanguages();
}

void tst_Manual::manualIsASeveralPageA4Document()
{
    QFETCH(QString, language);
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf(language)}));
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    QVERIFY2(pages.hasMatch(), qPrintable(info));
    QVERIFY2(pages.captured(1).toInt() >= 8, qPrintable(pages.captured(0)));
    // A4 is 595.28 x 841.89 points; every page of the manual has that size.
    const QString sizes = QString::fromUtf8(run(QStringLiteral("pdfinfo"),
        {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), pages.captured(1), pdf(language)}));
    const QRegularExpression pageSize(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    int checked = 0;
    for (auto it = pageSize.globalMatch(sizes); it.hasNext(); ++checked) {
        const QRegularExpressionMatch size = it.next();
        QVERIFY2(qAbs(size.captured(1).toDouble() - 595.28) < 1.0 && qAbs(size.captured(2).toDouble() - 841.89) < 1.0,
                 qPrintable(size.captured(0)));
    }
    QCOMPARE(checked, pages.captured(1).toInt());
}

void tst_Manual::everyChapterBeginsOnThePageTheContentsGive_data()
{
    addLanguages();
}

void tst_Manual::everyChapterBeginsOnThePageTheContentsGive()
{
    QFETCH(QString, language);
    const QStringList pages = pageTexts(language);
    const QStringList chapters = headings(language, QStringLiteral("##"));
    const QStringList sections = headings(language, QStringLiteral("###"));
    QVERIFY(chapters.size() >= 10);
    QVERIFY(sections.size() >= chapters.size());
    int previous = 0;
    for (const QString &chapter : chapters) {
        const int page = contentsPage(pages, chapter);
        QVERIFY2(page > previous && page <= pages.size(),
                 qPrintable(QStringLiteral("%1: page %2 in the contents").arg(chapter).arg(page)));
        // A chapter opens its page: its heading is the first line there.
        const QString opening = pages.at(page - 1).trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
        QCOMPARE(opening, chapter);
        previous = page;
    }
    for (const QString &section : sections) {
        const int page = contentsPage(pages, section);
        QVERIFY2(page > 0 && page <= pages.size() && pages.at(page - 1).contains(section),
                 qPrintable(QStringLiteral("%1: page %2 in the contents").arg(section).arg(page)));
    }
}

void tst_Manual::everyPictureOfTheSourceIsInTheManual_data()
{
    addLanguages();
}

void tst_Manual::everyPictureOfTheSourceIsInTheManual()
{
    QFETCH(QString, language);
    const QStringList names = pictureNames(language);
    QVERIFY(names.size() >= 5);
    const QString list = QString::fromUtf8(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf(language)}));
    // Rows after the two header lines: page, number, type ("image", or "smask" for a mask).
    QList<int> imagePages;
    const QStringList rows = list.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    for (const QString &row : rows) {
        const QStringList columns = row.simplified().split(QLatin1Char(' '));
        if (columns.value(2) == QLatin1String("image")) {
            imagePages << columns.value(0).toInt();
            // A window picture is shown at its own pixels, not as a thumbnail.
            QVERIFY2(columns.value(3).toInt() >= 150 && columns.value(4).toInt() >= 80, qPrintable(row));
        }
    }
    QCOMPARE(imagePages.size(), names.size());

    // Each picture stands beside the text that explains it: on a page of its own section,
    // from the page the section begins on to the page the next one begins on.
    const QStringList pages = pageTexts(language);
    const QList<QPair<QString, QString>> sections = pictureSections(language);
    QCOMPARE(sections.size(), imagePages.size());
    for (int i = 0; i < sections.size(); ++i) {
        const int first = contentsPage(pages, sections.at(i).first);
        const int last = sections.at(i).second.isEmpty() ? pages.size() : contentsPage(pages, sections.at(i).second);
        QVERIFY2(first > 0 && imagePages.at(i) >= first && imagePages.at(i) <= last,
                 qPrintable(QStringLiteral("%1 under %2 (pages %3 to %4) is on page %5")
                                .arg(names.at(i), sections.at(i).first).arg(first).arg(last).arg(imagePages.at(i))));
    }
}

void tst_Manual::bodyTextIsAtLeastTenPoints_data()
{
    addLanguages();
}

void tst_Manual::bodyTextIsAtLeastTenPoints()
{
    QFETCH(QString, language);
    // The first chapter is text only: its page shows the body text alone under its heading.
    const int page = contentsPage(pageTexts(language), headings(language, QStringLiteral("##")).value(0));
    QVERIFY(page > 0);
    QTemporaryDir dir;
    const int dpi = 144;
    const QString base = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                     QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                     QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                     QString::number(page), pdf(language), base});
    const QImage image = QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
    QVERIFY(!image.isNull());

    // Each band of rows with ink is one line of text, from the top of its tallest letter to
    // the bottom of its lowest; the footer below the text area is left out.
    const int footer = image.height() - int(25.0 / 25.4 * dpi);
    QList<qreal> heights;
    int top = -1;
    for (int y = 0; y <= footer; ++y) {
        const uchar *row = image.constScanLine(y);
        const bool ink = y < footer && std::any_of(row, row + image.width(), [](uchar v) { return v < 128; });
        if (ink && top < 0)
            top = y;
        if (!ink && top >= 0) {
            heights << (y - top) * 72.0 / dpi;
            top = -1;
        }
    }
    QVERIFY2(heights.size() >= 8, qPrintable(QStringLiteral("%1 lines").arg(heights.size())));
    std::sort(heights.begin(), heights.end());
    // The heading is taller than the text; the lines of body text are the rest. A line that
    // has both tall letters and letters reaching below the line is as high as the font's
    // size (11 pt text gives 11 pt lines); the taller quarter of the lines are such lines.
    // Rendering may lose a pixel row at either end, hence 9.5 for 10 pt.
    const qreal median = heights.at(heights.size() / 2);
    QList<qreal> body;
    for (qreal height : heights) {
        if (height < 1.6 * median)
            body << height;
    }
    const qreal line = body.at(body.size() * 3 / 4);
    QVERIFY2(line >= 9.5, qPrintable(QStringLiteral("lines of body text are %1 pt high").arg(line)));
    QVERIFY2(line <= 14, qPrintable(QStringLiteral("lines of body text are %1 pt high").arg(line)));
}

void tst_Manual::bothLanguagesHaveTheSameChaptersAndPictures()
{
    // Both manuals say the same: the same chapters and sections, numbered alike, and the
    // same pictures and checks on site in the same places.
    auto numbers = [](const QStringList &titles) {
        QStringList result;
        for (const QString &title : titles)
            result << title.section(QLatin1Char(' '), 0, 0);
        return result;
    };
    for (const QString &marker : {QStringLiteral("##"), QStringLiteral("###")})
        QCOMPARE(numbers(headings(QStringLiteral("zh"), marker)), numbers(headings(QStringLiteral("en"), marker)));
    QCOMPARE(pictureNames(QStringLiteral("zh")), pictureNames(QStringLiteral("en")));
    QCOMPARE(outline(QStringLiteral("zh")), outline(QStringLiteral("en")));
}

void tst_Manual::everyChapterSaysWhatToCheckOnSite()
{
    // The first chapter lists what to have at hand; every chapter after it describes work
    // whose result the installer checks on the panel.
    const QStringList items = outline(QStringLiteral("en"));
    const QStringList chapters = headings(QStringLiteral("en"), QStringLiteral("##"));
    QVERIFY(chapters.size() >= 10);
    for (const QString &chapter : chapters.mid(1)) {
        const QString number = chapter.section(QLatin1Char(' '), 0, 0); // "5."
        const bool checked = std::any_of(items.begin(), items.end(), [&number](const QString &item) {
            return item.startsWith(number) && item.endsWith(QLatin1String(" on site"));
        });
        QVERIFY2(checked, qPrintable(chapter));
    }
}

void tst_Manual::layoutNamesPrintAsWritten_data()
{
    addLanguages();
}

// The layouts are named by their rows and cells ("2*4"); the manual prints those names as
// the program shows them, star and all, never as "24" with the text between in italics.
void tst_Manual::layoutNamesPrintAsWritten()
{
    QFETCH(QString, language);
    QFile file(source(language));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString markdown = QString::fromUtf8(file.readAll());
    static const QRegularExpression layoutName(QStringLiteral("\\b\\d\\*\\d\\b"));
    QStringList names;
    for (auto it = layoutName.globalMatch(markdown); it.hasNext();) {
        const QString name = it.next().captured();
        if (!names.contains(name))
            names << name;
    }
    QVERIFY2(names.size() >= 3, "the manual names the layouts");
    const QString text = pageTexts(language).join(QLatin1Char('\n'));
    for (const QString &name : names)
        QVERIFY2(text.contains(name), qPrintable(name));
}

void tst_Manual::rowsTheProgramNeverShowsAreNotDescribed_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("section");
    // The common settings page builds these rows hidden and never shows them; a manual that
    // named them would send the installer looking for them. Each is looked for as the
    // program shows it in the manual's language. A label that a row shares with words other
    // pages show ("Edit", "Options") is looked for in the sections of the common page only.
    struct Row
    {
        const char *text;
        const char *section; // empty: the whole manual
    };
    const Row rows[] = {
        {"brightness set addr.", ""},
        {"brightness set object length", ""},
        {"Screen-lock set addr.", ""},
        {"clock option", ""},
        {"Black screen after screensaver", ""},
        {"Drop-down page setting", ""},
        {"Options", "7.2"},
        // The button of the "Custom" row beside the language; the label itself reads as the
        // language "customize" does in Chinese, which the manual names.
        {"Edit", "7.2"},
        {"Edit", "7.3"},
    };
    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_SC.qm")));
    for (const Row &row : rows) {
        const QString translated = chinese.translate("GeneralWidget", row.text);
        QVERIFY2(!translated.isEmpty(), row.text);
        const QString where = *row.section ? QStringLiteral(" in %1").arg(QLatin1String(row.section)) : QString();
        QTest::addRow("English: %s%s", row.text, qPrintable(where))
            << QStringLiteral("en") << QString::fromLatin1(row.text) << QString::fromLatin1(row.section);
        QTest::addRow("Chinese: %s%s", row.text, qPrintable(where))
            << QStringLiteral("zh") << translated << QString::fromLatin1(row.section);
    }
}

void tst_Manual::rowsTheProgramNeverShowsAreNotDescribed()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, section);
    QString printed = section.isEmpty() ? pageTexts(language).join(QLatin1Char('\n')) : sectionText(language, section);
    QVERIFY2(printed.size() > 100, qPrintable(section));
    // A line of the page may break inside the text: Chinese is read without any blanks,
    // English word by word, each word whole.
    bool found = false;
    if (language == QLatin1String("zh")) {
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        found = printed.remove(blanks).contains(QString(text).remove(blanks));
    } else {
        QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (QString &word : words)
            word = QRegularExpression::escape(word);
        const QRegularExpression phrase(
            QStringLiteral("(?<![\\w-])%1(?![\\w-])").arg(words.join(QStringLiteral("\\s+"))));
        found = phrase.match(printed).hasMatch();
    }
    QVERIFY2(!found,
             qPrintable(QStringLiteral("\"%1\" is printed%2")
                            .arg(text, section.isEmpty() ? QString() : QStringLiteral(" in ") + section)));
}

QStringList tst_Manual::namedMenuEntries(const QString &markdown)
{
    // The manuals set a menu entry in bold: a path with " > " between the menu and its entry,
    // or a menu of the menu bar followed by the word for menu ("the **View** menu", "**视图**
    // 菜单"). More bold names in the rest of the sentence are entries of the same menu ("The
    // **File** menu offers **New Project** and **Quit**", "**File > Close Project** and
    // **Quit**"), so the manuals name a button of a window in a sentence of its own. A sentence
    // ends at a stop, a semicolon or a colon, or with its line.
    static const QRegularExpression token(QStringLiteral("\\*\\*(.+?)\\*\\*|[.!?](?=\\s|$)|[。；：！？;:]"));
    static const QRegularExpression menuWord(QStringLiteral("\\s+menu\\b|\\s*菜单"));
    const QString step = QStringLiteral(" > ");
    QStringList named;
    const QStringList lines = markdown.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        QString menu; // the menu the sentence speaks of
        for (auto it = token.globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch found = it.next();
            const QString bold = found.captured(1);
            if (bold.isEmpty()) {
                menu.clear();
                continue;
            }
            const bool menuOfTheBar = menuWord
                                          .match(line, found.capturedEnd(), QRegularExpression::NormalMatch,
                                                 QRegularExpression::AnchorAtOffsetMatchOption)
                                          .hasMatch();
            if (bold.contains(step)) {
                named << bold;
                menu = bold.section(step, 0, -2);
            } else if (menuOfTheBar) {
                named << bold;
                menu = bold;
            } else if (!menu.isEmpty()) {
                named << menu + step + bold;
            }
        }
    }
    named.removeDuplicates();
    return named;
}

namespace {

// An entry as the manual writes it: without the marked letter ("&File" is "File", "文件(&F)"
// is "文件") and without the star the View menu sets before a dock that is shown.
QString writtenName(QString text)
{
    static const QRegularExpression chineseMnemonic(QStringLiteral("\\(&[^&]\\)$"));
    static const QRegularExpression mnemonic(QStringLiteral("&(&?)"));
    text.remove(chineseMnemonic);
    text.replace(mnemonic, QStringLiteral("\\1"));
    text = text.trimmed();
    if (text.startsWith(QLatin1String("* ")))
        text = text.mid(2);
    return text;
}

void collectEntries(const QString &menu, const QList<QAction *> &actions, QStringList &entries)
{
    for (const QAction *action : actions) {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        const QString name = writtenName(action->text());
        const QString entry = menu.isEmpty() ? name : menu + QStringLiteral(" > ") + name;
        entries << entry;
        if (const QMenu *submenu = action->menu())
            collectEntries(entry, submenu->actions(), entries);
    }
}

} // namespace

const QStringList &tst_Manual::menuEntries(const QString &language)
{
    if (!m_menuEntries.contains(language)) {
        // Entries hidden while no project is open (Save, the Edit menu) are in the menus all
        // the same, as are those of the other bus family.
        const Testing::Translation translation(
            language == QLatin1String("zh") ? QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_SC.qm") : QString());
        if (!translation.loaded())
            return m_menuEntries[language];
        Testing::ScriptedMessages messages;
        Testing::ScriptedDrives drives;
        // The window writes its settings files into the working directory.
        const QString previous = QDir::currentPath();
        QTemporaryDir work;
        QDir::setCurrent(work.path());
        QStringList entries;
        {
            MainWindow window(nullptr, new InMemoryLifeCycle, QStringLiteral(PANELCONFIG_BIN_DIR));
            collectEntries(QString(), window.menuBar()->actions(), entries);
        }
        QDir::setCurrent(previous);
        m_menuEntries.insert(language, entries);
    }
    return m_menuEntries[language];
}

QStringList tst_Manual::entriesNoMenuHas(const QStringList &named, const QStringList &entries)
{
    QStringList missing;
    for (const QString &entry : named) {
        if (!entries.contains(entry))
            missing << entry;
    }
    return missing;
}

QString tst_Manual::whatTheMenuHolds(const QString &entry, const QStringList &entries)
{
    const QString step = QStringLiteral(" > ");
    auto menuOf = [&step](const QString &path) { return path.contains(step) ? path.section(step, 0, -2) : QString(); };
    const QString menu = menuOf(entry);
    QStringList held;
    for (const QString &other : entries) {
        if (menuOf(other) == menu)
            held << other.section(step, -1);
    }
    const QString where = menu.isEmpty() ? QStringLiteral("the menu bar") : menu;
    return held.isEmpty() ? QStringLiteral("there is no menu %1").arg(where)
                          : QStringLiteral("%1 holds %2").arg(where, held.join(QStringLiteral(", ")));
}

void tst_Manual::menuEntriesAreFoundAsTheManualWritesThem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QStringList>("missing");
    // The names the manuals once gave where the menus read "Import Group Addresses", "Export
    // Group Addresses", "Copy to USB Drive" and "Export Messages".
    QTest::newRow("English: a path to a name no menu has")
        << QStringLiteral("en") << QStringLiteral("Choose **File > Import Group Addr.** and pick the kind of file:")
        << QStringList{QStringLiteral("File > Import Group Addr.")}
        << QStringList{QStringLiteral("File > Import Group Addr.")};
    QTest::newRow("English: a path opening its sentence")
        << QStringLiteral("en") << QStringLiteral("**File > Export Group Addr.** writes the list to an `.addr` file.")
        << QStringList{QStringLiteral("File > Export Group Addr.")}
        << QStringList{QStringLiteral("File > Export Group Addr.")};
    QTest::newRow("English: a path to a submenu")
        << QStringLiteral("en")
        << QStringLiteral("Its name appears under **File > Copy to Udisk** within a second or two; choose it.")
        << QStringList{QStringLiteral("File > Copy to Udisk")} << QStringList{QStringLiteral("File > Copy to Udisk")};
    QTest::newRow("English: a name in other letter case")
        << QStringLiteral("en") << QStringLiteral("**File > Export messages** writes every telegram.")
        << QStringList{QStringLiteral("File > Export messages")}
        << QStringList{QStringLiteral("File > Export messages")};
    QTest::newRow("English: entries listed after their menu")
        << QStringLiteral("en")
        << QStringLiteral("The **File** menu offers **New Project**, **Recent Projects** (the last five) and **Quit**. "
                          "Press **OK**.")
        << QStringList{QStringLiteral("File"), QStringLiteral("File > New Project"),
                       QStringLiteral("File > Recent Projects"), QStringLiteral("File > Quit")}
        << QStringList{};
    QTest::newRow("English: an entry joined to a path")
        << QStringLiteral("en") << QStringLiteral("**File > Close Project** and **Quit** ask whether to save.")
        << QStringList{QStringLiteral("File > Close Project"), QStringLiteral("File > Quit")} << QStringList{};
    QTest::newRow("English: a menu of the menu bar")
        << QStringLiteral("en") << QStringLiteral("The **Language** menu switches panelconfig. The **Layout** box.")
        << QStringList{QStringLiteral("Language")} << QStringList{};
    QTest::newRow("Chinese: entries listed after their menu")
        << QStringLiteral("zh")
        << QStringLiteral(
               "**文件** 菜单提供 **新建工程**、**最近的工程**（最近使用的五个工程）和 **退出**。按 **确定**。")
        << QStringList{QStringLiteral("文件"), QStringLiteral("文件 > 新建工程"), QStringLiteral("文件 > 最近的工程"),
                       QStringLiteral("文件 > 退出")}
        << QStringList{};
    QTest::newRow("Chinese: a path to a name no menu has")
        << QStringLiteral("zh") << QStringLiteral("它的名称会出现在 **文件 > 复制到 U 盘** 下；选择它。")
        << QStringList{QStringLiteral("文件 > 复制到 U 盘")} << QStringList{QStringLiteral("文件 > 复制到 U 盘")};
    QTest::newRow("Chinese: an English entry")
        << QStringLiteral("zh") << QStringLiteral("选择 **文件 > Import Group Addresses**，然后选择文件类型：")
        << QStringList{QStringLiteral("文件 > Import Group Addresses")}
        << QStringList{QStringLiteral("文件 > Import Group Addresses")};
}

void tst_Manual::menuEntriesAreFoundAsTheManualWritesThem()
{
    QFETCH(QString, language);
    QFETCH(QString, markdown);
    QFETCH(QStringList, named);
    QFETCH(QStringList, missing);
    QCOMPARE(namedMenuEntries(markdown), named);
    QCOMPARE(entriesNoMenuHas(named, menuEntries(language)), missing);
}

void tst_Manual::everyMenuEntryTheManualNamesIsInTheMenus_data()
{
    addLanguages();
}

// A manual that names a menu entry the program does not have sends the installer looking for
// it: every entry it names reads as the program's menus read in its language.
void tst_Manual::everyMenuEntryTheManualNamesIsInTheMenus()
{
    QFETCH(QString, language);
    QFile file(source(language));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList named = namedMenuEntries(QString::fromUtf8(file.readAll()));
    QVERIFY2(named.size() >= 10, qPrintable(named.join(QStringLiteral("; "))));
    const QStringList &entries = menuEntries(language);
    QVERIFY(entries.size() >= 10);
    QStringList faults;
    for (const QString &entry : entriesNoMenuHas(named, entries))
        faults << QStringLiteral("\"%1\" is in no menu: %2").arg(entry, whatTheMenuHolds(entry, entries));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_Manual)
#include "tst_manual.moc"
