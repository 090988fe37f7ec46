// The product folders stand on floors, kept in tests/core/floors.txt. This reads every
// #include "folder/...", "../folder/..." and <folder/...> line of the product code against
// that table: an include of a folder above the file's own, or beside it on the same floor,
// fails unless the table allows the pair with its reason. A failure names the file, the line and the pair.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

struct Floors
{
    QHash<QString, int> floorOf;
    QMap<QPair<QString, QString>, QString> allowed; // (from, to) -> reason
    QStringList errors;                             // lines of the table that say nothing
};

Floors readFloors(const QString &text)
{
    static const QRegularExpression allowLine(
        QStringLiteral("^allow\\s+([a-z0-9_]+)\\s*->\\s*([a-z0-9_]+)\\s*:\\s*(\\S.*)$"));
    static const QRegularExpression floorLine(QStringLiteral("^[a-z0-9_]+(\\s+[a-z0-9_]+)*$"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    Floors floors;
    int floor = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch allow = allowLine.match(line);
        if (allow.hasMatch()) {
            floors.allowed.insert({allow.captured(1), allow.captured(2)}, allow.captured(3));
            continue;
        }
        if (!floorLine.match(line).hasMatch()) {
            floors.errors << QStringLiteral("floors.txt:%1: neither a floor nor an exception with its reason: %2")
                                 .arg(i + 1)
                                 .arg(line);
            continue;
        }
        for (const QString &folder : line.split(blanks)) {
            if (floors.floorOf.contains(folder))
                floors.errors << QStringLiteral("floors.txt:%1: %2/ stands on two floors").arg(i + 1).arg(folder);
            floors.floorOf.insert(folder, floor);
        }
        ++floor;
    }
    return floors;
}

struct SourceFile
{
    QString path; // from the top of the tree, "items/nodeui.cpp"
    QString text;
};

// The folder an include line names, or an empty string for a line that includes none:
// "folder/...", "../folder/..." and "./folder/..." in quotes, and <folder/...> when folder is a product
// folder (the angle form is also the one of Qt's and the system's headers, <QtCore/...>,
// <sys/...>, which stand on no floor of ours).
QString includedFolder(const QString &line, const Floors &floors)
{
    static const QRegularExpression quoted(
        QStringLiteral("^\\s*#\\s*include\\s*\"(?:\\.{1,2}/)*([a-z0-9_]+)/"));
    static const QRegularExpression angled(QStringLiteral("^\\s*#\\s*include\\s*<([a-z0-9_]+)/"));
    const QRegularExpressionMatch inQuotes = quoted.match(line);
    if (inQuotes.hasMatch())
        return inQuotes.captured(1);
    const QString folder = angled.match(line).captured(1);
    return floors.floorOf.contains(folder) ? folder : QString();
}

// What breaks the table: includes that climb, exceptions no include needs any more, and
// the table's own errors.
QStringList problems(const Floors &floors, const QList<SourceFile> &files)
{
    QStringList found = floors.errors;
    QSet<QPair<QString, QString>> used;
    for (const SourceFile &file : files) {
        const QString from = file.path.section(QLatin1Char('/'), 0, 0);
        const QStringList lines = file.text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            const QString to = includedFolder(lines.at(i), floors);
            if (to.isEmpty() || to == from)
                continue;
            const QString where = QStringLiteral("%1:%2: %3 -> %4").arg(file.path).arg(i + 1).arg(from, to);
            if (floors.allowed.contains({from, to})) {
                used.insert({from, to});
            } else if (!floors.floorOf.contains(to) || !floors.floorOf.contains(from)) {
                const QString missing = floors.floorOf.contains(to) ? from : to;
                found << where + QStringLiteral(": %1/ stands on no floor").arg(missing);
            } else if (floors.floorOf.value(to) == floors.floorOf.value(from)) {
                found << where + QStringLiteral(": both stand on floor %1").arg(floors.floorOf.value(to));
            } else if (floors.floorOf.value(to) > floors.floorOf.value(from)) {
                found << where + QStringLiteral(": climbs from floor %1 to floor %2")
                                     .arg(floors.floorOf.value(from))
                                     .arg(floors.floorOf.value(to));
            }
        }
    }
    for (auto it = floors.allowed.cbegin(); it != floors.allowed.cend(); ++it) {
        if (!used.contains(it.key()))
            found << QStringLiteral("floors.txt: the exception %1 -> %2 is needed by no include")
                         .arg(it.key().first, it.key().second);
    }
    return found;
}

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

const QString SourceDir = QStringLiteral(PANELCONFIG_SOURCE_DIR);

QStringList productFolders()
{
    return QString::fromLatin1(PANELCONFIG_DIRS).split(QLatin1Char(','));
}

} // namespace

Q_DECLARE_METATYPE(QList<SourceFile>)

class tst_Floors : public QObject
{
    Q_OBJECT

private slots:
    void tableIsKept_data();
    void tableIsKept();
    void productCodeKeepsItsFloors();
    void everyProductFolderStandsOnAFloor();
};

void tst_Floors::tableIsKept_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QList<SourceFile>>("files");
    QTest::addColumn<QStringList>("expected");

    const QString floors = QStringLiteral("# bottom up\nlow\nmid side\nhigh\n");
    const QString allowLowHigh = floors + QStringLiteral("allow low -> high: the reason\n");
    const auto file = [](const char *path, const char *text) {
        return QList<SourceFile>{{QString::fromLatin1(path), QString::fromLatin1(text)}};
    };

    QTest::newRow("own folder and below") << floors
        << file("high/a.cpp", "#include \"high/a.h\"\n\n#include \"low/b.h\"\n#include \"mid/c.h\"\n#include \"side/d.h\"")
        << QStringList();
    QTest::newRow("climbs") << floors << file("low/a.cpp", "#include \"low/a.h\"\n\n#include \"mid/b.h\"")
                            << QStringList{"low/a.cpp:3: low -> mid: climbs from floor 0 to floor 1"};
    QTest::newRow("beside on the same floor") << floors << file("mid/a.h", "#include \"side/b.h\"")
                                              << QStringList{"mid/a.h:1: mid -> side: both stand on floor 1"};
    QTest::newRow("folder on no floor") << floors << file("high/a.cpp", "#include \"tests/support/x.h\"")
                                        << QStringList{"high/a.cpp:1: high -> tests: tests/ stands on no floor"};
    // The preprocessor takes blanks around '#'; a comment, a system header and a generated
    // form header are no includes of a folder.
    QTest::newRow("what counts as an include") << floors
        << file("low/a.cpp", "// #include \"high/x.h\"\n#include <QtCore/QString>\n#include \"ui_form.h\"\n  #  include \"high/x.h\"")
        << QStringList{"low/a.cpp:4: low -> high: climbs from floor 0 to floor 2"};
    // A path that climbs out of the file's folder first names the folder all the same; the
    // angle form counts for the product's folders only.
    QTest::newRow("climbs through ../ and ./") << floors
        << file("low/a.cpp", "#include \"../high/x.h\"\n#include \"../../mid/y.h\"\n#include \"./side/z.h\"")
        << QStringList{"low/a.cpp:1: low -> high: climbs from floor 0 to floor 2",
                       "low/a.cpp:2: low -> mid: climbs from floor 0 to floor 1",
                       "low/a.cpp:3: low -> side: climbs from floor 0 to floor 1"};
    QTest::newRow("climbs in angle brackets") << floors
        << file("low/a.cpp", "#include <QString>\n#include <sys/stat.h>\n# include <high/x.h>\n#include <QtCore/qglobal.h>")
        << QStringList{"low/a.cpp:3: low -> high: climbs from floor 0 to floor 2"};
    QTest::newRow("own folder and below in every spelling") << floors
        << file("mid/a.cpp", "#include \"../mid/a.h\"\n#include <low/b.h>\n#include \"../low/c.h\"\n#include <mid/d.h>")
        << QStringList();
    QTest::newRow("allowed with its reason") << allowLowHigh << file("low/a.cpp", "#include \"high/x.h\"")
                                             << QStringList();
    QTest::newRow("an exception allows its pair only") << allowLowHigh
        << file("low/a.cpp", "#include \"high/x.h\"\n#include \"mid/y.h\"")
        << QStringList{"low/a.cpp:2: low -> mid: climbs from floor 0 to floor 1"};
    QTest::newRow("exception no include needs") << allowLowHigh << file("high/a.cpp", "#include \"low/x.h\"")
        << QStringList{"floors.txt: the exception low -> high is needed by no include"};
    QTest::newRow("exception without a reason") << floors + QStringLiteral("allow low -> high\n") << QList<SourceFile>()
        << QStringList{"floors.txt:5: neither a floor nor an exception with its reason: allow low -> high"};
    QTest::newRow("folder on two floors") << floors + QStringLiteral("low\n") << QList<SourceFile>()
                                          << QStringList{"floors.txt:5: low/ stands on two floors"};
}

void tst_Floors::tableIsKept()
{
    QFETCH(QString, table);
    QFETCH(QList<SourceFile>, files);
    QFETCH(QStringList, expected);
    QCOMPARE(problems(readFloors(table), files), expected);
}

void tst_Floors::productCodeKeepsItsFloors()
{
    const QString table = readText(SourceDir + QStringLiteral("/tests/core/floors.txt"));
    QVERIFY(!table.isEmpty());
    QList<SourceFile> files;
    for (const QString &folder : productFolders()) {
        QDirIterator it(SourceDir + QLatin1Char('/') + folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files << SourceFile{QDir(SourceDir).relativeFilePath(path), readText(path)};
        }
    }
    QVERIFY(files.size() > 100);
    const QStringList found = problems(readFloors(table), files);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// A new folder is placed on a floor before its first include is read; a folder that went
// leaves the table with it.
void tst_Floors::everyProductFolderStandsOnAFloor()
{
    QStringList onFloors = readFloors(readText(SourceDir + QStringLiteral("/tests/core/floors.txt"))).floorOf.keys();
    QStringList folders = productFolders();
    onFloors.sort();
    folders.sort();
    QCOMPARE(onFloors, folders);
}

QTEST_GUILESS_MAIN(tst_Floors)
#include "tst_floors.moc"
