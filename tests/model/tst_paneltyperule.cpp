// The bus family of a panel type is decided in one place, BusFormat. A comparison of a panel
// type with the family bounds (49, 50, 99, 100, 200) or a step of 50 between the families
// written anywhere else in the product is a second copy of that rule; this test finds them.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QString sourceDir = QStringLiteral(PANELCONFIG_SOURCE_DIR);

// Folders of the source tree that are not product code.
const QStringList notProduct = {QStringLiteral("tests"), QStringLiteral("data"), QStringLiteral("build")};

// The one home of the rule.
bool isRuleHome(const QString &relativePath)
{
    return relativePath == QLatin1String("model/busformat.h") || relativePath == QLatin1String("model/busformat.cpp");
}

// A panel type as the code names it: panel_type, panelType, knxType, type, t and the like,
// or an element of the catalogue's list of types.
#define TYPE_NAME R"((?:\b\w*[Tt]ypes\s*\.\s*(?:at|value)\s*\([^()]*\)|\b\w*[Tt]ype\b|\bt\b))"
#define BOUND R"((?:49|50|99|100|200)\b)"
#define COMPARISON R"((?:<=|>=|==|!=|<|>))"

const QRegularExpression &rawTypeRule()
{
    static const QRegularExpression rule(QStringLiteral(
        TYPE_NAME R"(\s*)" COMPARISON R"(\s*)" BOUND          // type > 49
        "|" R"(\b)" BOUND R"(\s*)" COMPARISON R"(\s*)" TYPE_NAME // 49 < type
        "|" TYPE_NAME R"(\s*[-+]=?\s*50\b)"                  // type -= 50, type + 50
        "|" R"(\b50\s*\+\s*)" TYPE_NAME));                   // 50 + type
    return rule;
}

// The code of a line without its line comment.
QString codeOf(const QString &line)
{
    const qsizetype comment = line.indexOf(QLatin1String("//"));
    return comment < 0 ? line : line.left(comment);
}

} // namespace

class tst_PanelTypeRule : public QObject
{
    Q_OBJECT

private slots:
    void ruleTellsRawComparisons_data();
    void ruleTellsRawComparisons();
    void productAsksBusFormat();
};

void tst_PanelTypeRule::ruleTellsRawComparisons_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("raw");

    QTest::newRow("upper KNX bound") << "if (panel.panel_type > 49)" << true;
    QTest::newRow("at most 49") << "return panelType <= 49;" << true;
    QTest::newRow("RS485 range") << "if (m_panel.panel_type >= 50 && m_panel.panel_type <= 99)" << true;
    QTest::newRow("the further kind") << "if (t == 200)" << true;
    QTest::newRow("bound first") << "if (49 < type)" << true;
    QTest::newRow("step to RS485") << "m_panel.panel_type += 50;" << true;
    QTest::newRow("step to KNX") << "panel.panel_type -= 50;" << true;
    QTest::newRow("twin by sum") << "const int twin = knxType + 50;" << true;
    QTest::newRow("twin by difference") << "return panel.panel_type - 50;" << true;
    QTest::newRow("catalogue list") << "if (panel_models.types.at(i) > 49)" << true;
    QTest::newRow("spaced list") << "models.types.value(k) >= 50" << true;

    QTest::newRow("asks BusFormat") << "if (BusFormat::isKnx(panel.panel_type))" << false;
    QTest::newRow("a type number of a row") << "t.number(\"panel_type\", AT(panel_type))" << false;
    QTest::newRow("other numbers") << "if (size.width() > 49)" << false;
    QTest::newRow("a model number") << "if (panelType == 0)" << false;
    QTest::newRow("in a comment") << "x = 1; // a type above 49 is RS485" << false;
    QTest::newRow("bigger numbers") << "if (type > 4999)" << false;
    QTest::newRow("a percentage") << "value = 50 + offset;" << false;
}

void tst_PanelTypeRule::ruleTellsRawComparisons()
{
    QFETCH(QString, line);
    QFETCH(bool, raw);
    QCOMPARE(rawTypeRule().match(codeOf(line)).hasMatch(), raw);
}

void tst_PanelTypeRule::productAsksBusFormat()
{
    QStringList found;
    int files = 0;
    QDirIterator it(sourceDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(sourceDir).relativeFilePath(path);
        const QString top = relative.section(QLatin1Char('/'), 0, 0);
        if (relative == top || top.startsWith(QLatin1Char('.')) || top.startsWith(QLatin1String("build"))
            || notProduct.contains(top) || isRuleHome(relative)) {
            continue;
        }
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
        ++files;
        int number = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine());
            ++number;
            if (rawTypeRule().match(codeOf(line)).hasMatch())
                found << QStringLiteral("%1:%2: %3").arg(relative).arg(number).arg(line.trimmed());
        }
    }
    // The walk reached the product: the subsystems hold far more files than this.
    QVERIFY2(files > 100, qPrintable(QString::number(files)));
    QVERIFY2(found.isEmpty(),
             qPrintable(QStringLiteral("a panel type compared outside BusFormat:\n") + found.join(u'\n')));
}

QTEST_GUILESS_MAIN(tst_PanelTypeRule)
#include "tst_paneltyperule.moc"
