/*
 * Checks the value helpers of PanelValues, the escaped ASCII form in which CustomTextsFile writes
 * custom.ini, and how an ImageCopyPlan stages copies and removals into a SaveStaging that a commit
 * then applies. Each `_data` slot builds a table whose rows QtTest feeds, one at a time, to the
 * slot of the same name through QFETCH. Every file test works in its own QTemporaryDir, so nothing
 * is left behind. The copy plan tests all keep one order: fill the plan, stage it into a
 * SaveStaging of the folder, commit, then inspect the folder. One test swaps the process-wide
 * Platform::SaveFiles seam and restores it before any check can return early.
 */
#include "export/customtextsfile.h"
#include "export/imagecopyplan.h"
#include "export/panelvalues.h"
#include "export/savestaging.h"
#include "platform/savefiles.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The value forms and encodings of "panel.db", the Qt 4 form of "custom.ini" and the
// image copy plan: the pieces of the writer that need no record.
class tst_PanelValues : public QObject
{
    Q_OBJECT

private slots:
    void coordinatesUseSixSignificantDigits_data();
    void coordinatesUseSixSignificantDigits();
    void imageNamesFollowThePanelRules_data();
    void imageNamesFollowThePanelRules();
    void knxTwoByteFloatMatchesHandEncoding_data();
    void knxTwoByteFloatMatchesHandEncoding();
    void knxTwoByteFloatRoundsNegativeHalvesAwayFromZero();
    void customTelegramValuesByLengthCode_data();
    void customTelegramValuesByLengthCode();

    void qt4EscapesOfCustomTexts_data();
    void qt4EscapesOfCustomTexts();
    void customTextsFileKeepsOtherKeysAndReadsBack();
    void emptyCustomTextListCreatesNoFile();
    void customTextsFileReportsAnUnwritablePlace();

    void copyPlanReadsEverySourceBeforeReplacingAny();
    void copyPlanRemovesStaleTargetsAndKeepsInPlaceSources();
    void copyPlanRemovesOnlyStaleTargetsThatAreThere_data();
    void copyPlanRemovesOnlyStaleTargetsThatAreThere();
    void copyPlanFailureChangesNothing();
};

void tst_PanelValues::coordinatesUseSixSignificantDigits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 40.0 << "40";
    QTest::newRow("half") << 12.5 << "12.5";
    QTest::newRow("negative") << -3.25 << "-3.25";
    // The rows show that at most six significant digits are kept, as printf's %g gives: 123.4567
    // rounds to 123.457, and trailing zeros and a bare point are dropped (40.0 gives "40").
    QTest::newRow("six digits") << 123.4567 << "123.457";
    QTest::newRow("zero") << 0.0 << "0";
    // Past six integer digits the text switches to exponent form, so 1234567 becomes 1.23457e+06
    // rather than a rounded whole number.
    QTest::newRow("million") << 1234567.0 << "1.23457e+06";
}

void tst_PanelValues::coordinatesUseSixSignificantDigits()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(PanelValues::coordinateText(value), text);
}

void tst_PanelValues::imageNamesFollowThePanelRules_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("builtIn");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("number");
    // A one-digit name such as "3" expects an empty section, while "12" further down expects "12"
    // as its section. The trailing number is taken from the base name in both cases.
    QTest::newRow("built-in icon") << ":/images/3.5_inch_h/switch/3.png" << true << "3" << "" << "3";
    QTest::newRow("deep built-in") << ":/images/a/b/curtain/o_2.png" << true << "o_2" << "o_2" << "2";
    QTest::newRow("catalogue bg") << ":/images/a/b/onekeyBg/bg12.png" << true << "bg12" << "bg12" << "12";
    QTest::newRow("two digits") << ":/images/a/b/c/12.png" << true << "12" << "12" << "12";
    // The base name stops at the first dot, so "lamp.old.png" gives "lamp". A path outside ":/" is
    // not built in and has no section or number.
    QTest::newRow("user file") << "C:/pics/lamp.old.png" << false << "lamp" << "" << "";
    QTest::newRow("empty") << "" << false << "" << "" << "";
}

void tst_PanelValues::imageNamesFollowThePanelRules()
{
    QFETCH(QString, path);
    QFETCH(bool, builtIn);
    QFETCH(QString, baseName);
    QFETCH(QString, section);
    QFETCH(QString, number);
    QCOMPARE(PanelValues::isBuiltInImage(path), builtIn);
    QCOMPARE(PanelValues::imageBaseName(path), baseName);
    QCOMPARE(PanelValues::builtInSectionName(path), section);
    QCOMPARE(PanelValues::trailingNumber(PanelValues::imageBaseName(path)), number);
}

void tst_PanelValues::knxTwoByteFloatMatchesHandEncoding_data()
{
    QTest::addColumn<int>("hundredths");
    QTest::addColumn<int>("encoded");
    // value = 0.01 * M * 2^E, sign bit 15, exponent bits 14..11, mantissa bits 10..0.
    QTest::newRow("zero") << 0 << 0x0000;
    QTest::newRow("0.01") << 1 << 0x0001;
    QTest::newRow("-0.01") << -1 << 0x87FF;
    QTest::newRow("20.47 largest without exponent") << 2047 << 0x07FF;
    QTest::newRow("-20.48 smallest without exponent") << -2048 << 0x8000;
    // Worked encoding: 2100 is above 2047, so the exponent becomes 1 and the mantissa 1050
    // (0x41A). Exponent 1 in bits 14..11 is 0x0800, and together they make 0x0C1A.
    QTest::newRow("21.00") << 2100 << 0x0C1A;
    // 2049 / 2 = 1024.5 rounds up to the mantissa 1025 (0x401) at exponent 1, which gives 0x0C01.
    // It decodes to 2050, one step of 0.02 above the input.
    QTest::newRow("20.49 rounds up") << 2049 << 0x0C01;
    // -2100 takes the mantissa -1050 at exponent 1. Its 11-bit two's complement is 2048 - 1050 =
    // 998 (0x3E6), plus the sign 0x8000 and the exponent 0x0800, which gives 0x8BE6.
    QTest::newRow("-21.00") << -2100 << 0x8BE6;
    QTest::newRow("-30.00") << -3000 << 0x8A24;
    // 67076096 = 2047 * 2^15: the largest mantissa at the largest exponent. -67108864 = -2048 *
    // 2^15 is the most negative value.
    QTest::newRow("largest") << 67076096 << 0x7FFF;
    QTest::newRow("smallest") << -67108864 << 0xF800;
}

void tst_PanelValues::knxTwoByteFloatMatchesHandEncoding()
{
    QFETCH(int, hundredths);
    QFETCH(int, encoded);
    QCOMPARE(PanelValues::knxTwoByteFloat(hundredths), encoded);
}

void tst_PanelValues::knxTwoByteFloatRoundsNegativeHalvesAwayFromZero()
{
    // -20.49 is -1024.5 steps of 0.02: the nearest the bus can carry are -20.48 and -20.50;
    // rounding away from zero gives -20.50, the mirror of +20.49 -> +20.50.
    const int encoded = PanelValues::knxTwoByteFloat(-2049);
    QCOMPARE(encoded, 0x8BFF);
    // Sign-extends the 11-bit mantissa: when bit 15 is set, 2048 is subtracted from the low 11
    // bits. For 0x8BFF that gives 2047 - 2048 = -1, which at exponent 11 ... (see next)
    const int mantissa = (encoded & 0x7FF) - ((encoded & 0x8000) ? 2048 : 0);
    // For 0x8BFF the exponent bits give 1 and the mantissa bits give 0x3FF, so the mantissa is
    // 1023 - 2048 = -1025 and the value is -1025 * 2 = -2050.
    const int exponent = (encoded >> 11) & 0xF;
    QCOMPARE(mantissa * (1 << exponent), -2050);

    // Every value lands within one bus step, and a negative value is the exact mirror of
    // its positive twin (the unmended rounding moved odd negative mantissas toward zero).
    const auto decode = [](int e) {
        const int m = (e & 0x7FF) - ((e & 0x8000) ? 2048 : 0);
        return m * (1 << ((e >> 11) & 0xF));
    };
    // A stride of 37 up to 3,000,000 reaches many exponents and both odd and even mantissas, while
    // keeping the loop short.
    for (int v = 0; v <= 3000000; v += 37) {
        const int up = PanelValues::knxTwoByteFloat(v);
        // One bus step is 2^E hundredths at the exponent the encoder chose. The decoded value may
        // differ from the input by at most that much.
        const int step = 1 << ((up >> 11) & 0xF);
        QVERIFY2(qAbs(decode(up) - v) <= step, qPrintable(QString::number(v)));
        QVERIFY2(decode(PanelValues::knxTwoByteFloat(-v)) == -decode(up), qPrintable(QString::number(v)));
    }
}

void tst_PanelValues::customTelegramValuesByLengthCode_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("bus");
    QTest::newRow("1 Bit") << 0 << 1 << 1;
    QTest::newRow("1 Byte 200") << 4 << 200 << 200;
    QTest::newRow("2 Byte 65535") << 5 << 65535 << 65535;
    // These rows fit value * 255 / 100 truncated to an integer: 50 gives 127.5, which becomes 127,
    // and 1 gives 2.55, which becomes 2.
    QTest::newRow("percent 50") << 6 << 50 << 127;
    QTest::newRow("percent 100") << 6 << 100 << 255;
    QTest::newRow("percent 1") << 6 << 1 << 2;
    // Length code 7 maps a signed value to its 16-bit two's complement, so -1 becomes 65535 and
    // -32768 becomes 32768.
    QTest::newRow("signed -1") << 7 << -1 << 65535;
    QTest::newRow("signed -32768") << 7 << -32768 << 32768;
    QTest::newRow("signed 32767") << 7 << 32767 << 32767;
    QTest::newRow("float 21.00") << 8 << 2100 << 0x0C1A;
    QTest::newRow("float -21.00") << 8 << -2100 << 0x8BE6;
    // A length code outside the table yields 0 whatever the value.
    QTest::newRow("unknown code") << 9 << 5 << 0;
}

void tst_PanelValues::customTelegramValuesByLengthCode()
{
    QFETCH(int, length);
    QFETCH(int, value);
    QFETCH(int, bus);
    QCOMPARE(PanelValues::customTelegramBusValue(length, value), bus);
}

void tst_PanelValues::qt4EscapesOfCustomTexts_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QStringList{"Save scene?", "Update"}
                           << QByteArray("[Custom]\r\ntranslate1=Save scene?\r\ntranslate2=Update\r\n");
    QTest::newRow("chinese") << QStringList{QString::fromUtf8("保存场景")}
                             << QByteArray("[Custom]\r\ntranslate1=\\x4fdd\\x5b58\\x573a\\x666f\r\n");
    // A hex digit right after an escape is escaped too, or "\x4fdd" + "a" would read "\x4fdda".
    QTest::newRow("hex digit after escape") << QStringList{QString::fromUtf8("温度a1g")}
                                            << QByteArray("[Custom]\r\ntranslate1=\\x6e29\\x5ea6\\x61\\x31g\r\n");
    QTest::newRow("german") << QStringList{QString::fromUtf8("Größe")}
                            << QByteArray("[Custom]\r\ntranslate1=Gr\\xf6\\xdf\\x65\r\n");
    // Because the text holds '=', the whole value is expected in double quotes, and the ü inside
    // is still escaped.
    QTest::newRow("quoted") << QStringList{QString::fromUtf8("a=ü")}
                            << QByteArray("[Custom]\r\ntranslate1=\"a=\\xfc\"\r\n");
}

void tst_PanelValues::qt4EscapesOfCustomTexts()
{
    QFETCH(QStringList, texts);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath("custom.ini");
    QString error;
    QVERIFY(CustomTextsFile::write(path, texts, &error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
}

void tst_PanelValues::customTextsFileKeepsOtherKeysAndReadsBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("custom.ini");
    {
        QSettings old(path, QSettings::IniFormat);
        old.setValue("Other/key", "kept");
        // translate47 lies past the 46 texts written. The checks below expect it to survive, so
        // write does not clear the keys of [Custom] beyond the list.
        old.setValue("Custom/translate47", "beyond the list");
    }
    QStringList texts;
    for (int i = 1; i <= 46; ++i)
        texts << QString::fromUtf8("文本%1 ä").arg(i);
    QString error;
    QVERIFY(CustomTextsFile::write(path, texts, &error));

    QSettings back(path, QSettings::IniFormat);
    QCOMPARE(back.value("Other/key").toString(), QString("kept"));
    QCOMPARE(back.value("Custom/translate47").toString(), QString("beyond the list"));
    for (int i = 1; i <= 46; ++i)
        QCOMPARE(back.value(QString("Custom/translate%1").arg(i)).toString(), texts.at(i - 1));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Every non-ASCII character must reach the file as an escape, so no byte may have its high bit
    // set.
    for (char c : bytes)
        QVERIFY2(uchar(c) < 0x80, "custom.ini must be pure ASCII");
    file.close();

    // A file in the escaped form reads back and is rewritten byte for byte the same.
    QVERIFY(CustomTextsFile::write(path, texts, &error));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
}

void tst_PanelValues::emptyCustomTextListCreatesNoFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("custom.ini");
    QString error;
    // With an empty list, write reports success and must not create the file.
    QVERIFY(CustomTextsFile::write(path, {}, &error));
    QVERIFY(!QFile::exists(path));
}

void tst_PanelValues::customTextsFileReportsAnUnwritablePlace()
{
    QTemporaryDir dir;
    // A file where the images folder should be: nothing can be written below it.
    QFile blocker(dir.filePath("images"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    QVERIFY(!CustomTextsFile::write(dir.filePath("images/custom.ini"), {"x"}, &error));
    // The failure must come back as false, with an error text that names the file.
    QVERIFY(error.contains("custom.ini"));
}

static void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // A QVERIFY failure here is recorded but only returns from this helper, so the calling test
    // carries on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

static QByteArray readFile(const QString &path)
{
    QFile file(path);
    // The marker makes a missing file unequal to any expected content, including an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void tst_PanelValues::copyPlanReadsEverySourceBeforeReplacingAny()
{
    // After reopening a project the rows' images are the project's own 100.png and 101.png;
    // the user swapped the two controls, so row 0 now takes 101.png to 100.png and row 1
    // takes 100.png to 101.png. Copying in row order would lose one of the images.
    QTemporaryDir dir;
    const QString a = dir.filePath("100.png");
    const QString b = dir.filePath("101.png");
    writeFile(a, "first");
    writeFile(b, "second");
    ImageCopyPlan plan;
    // addCopy takes the source first and the target second. These two calls swap the contents of
    // 100.png and 101.png.
    plan.addCopy(b, a);
    plan.addCopy(a, b);
    QString error;
    SaveStaging staging(dir.path());
    QVERIFY(plan.stage(staging, &error));
    QVERIFY(staging.commit(&error));
    QCOMPARE(readFile(a), QByteArray("second"));
    QCOMPARE(readFile(b), QByteArray("first"));
    // Exactly two files remain, so the commit left no staged or replaced copies beside them.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

void tst_PanelValues::copyPlanRemovesStaleTargetsAndKeepsInPlaceSources()
{
    QTemporaryDir dir;
    const QString inPlace = dir.filePath("100.png");
    const QString stale = dir.filePath("101.png");
    writeFile(inPlace, "mine");
    writeFile(stale, "old");
    ImageCopyPlan plan;
    // A copy of a file onto itself must leave its bytes as they are.
    plan.addCopy(inPlace, inPlace);
    // A source that does not exist makes addCopyOrRemoval return false, and the commit below then
    // removes the target instead.
    QVERIFY(!plan.addCopyOrRemoval(dir.filePath("gone.png"), stale));
    QString error;
    SaveStaging staging(dir.path());
    QVERIFY(plan.stage(staging, &error));
    QVERIFY(staging.commit(&error));
    QCOMPARE(readFile(inPlace), QByteArray("mine"));
    QVERIFY(!QFile::exists(stale));
}

void tst_PanelValues::copyPlanRemovesOnlyStaleTargetsThatAreThere_data()
{
    // present: what the curtain folder holds before the save ("name>target" is a link);
    // removals: the targets the save finds stale; kept: what the folder holds afterwards.
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("removals");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<bool>("unreadable");
    // Only two of the six stale names exist. The others must be skipped without failing, and the
    // unrelated 100.png must stay.
    QTest::newRow("some of many there") << QStringList{"c_100.png", "s_102.png", "100.png"}
                                        << QStringList{"c_100.png", "s_100.png", "c_101.png",
                                                       "s_101.png", "c_102.png", "s_102.png"}
                                        << QStringList{"100.png"} << false;
    QTest::newRow("none there") << QStringList{"100.png"} << QStringList{"c_100.png", "s_100.png"}
                                << QStringList{"100.png"} << false;
    QTest::newRow("folder not there") << QStringList() << QStringList{"c_100.png"} << QStringList() << false;
    QTest::newRow("another spelling is another file here")
        << QStringList{"C_100.PNG"} << QStringList{"c_100.png"} << QStringList{"C_100.PNG"} << false;
    QTest::newRow("link that leads nowhere stays")
        << QStringList{"c_100.png>nowhere.png"} << QStringList{"c_100.png"} << QStringList{"c_100.png"} << false;
    QTest::newRow("folder that cannot be listed")
        << QStringList{"c_100.png", "100.png"} << QStringList{"c_100.png", "s_100.png"} << QStringList{"100.png"}
        << true;
}

void tst_PanelValues::copyPlanRemovesOnlyStaleTargetsThatAreThere()
{
    QFETCH(QStringList, present);
    QFETCH(QStringList, removals);
    QFETCH(QStringList, kept);
    QFETCH(bool, unreadable);
    QTemporaryDir dir;
    const QString folder = dir.filePath("images/curtain");
    if (!present.isEmpty())
        QVERIFY(QDir().mkpath(folder));
    for (const QString &entry : present) {
        const QStringList link = entry.split('>');
        if (link.size() == 2)
            QVERIFY(QFile::link(folder + '/' + link.at(1), folder + '/' + link.at(0)));
        else
            writeFile(folder + '/' + entry, "old");
    }
    ImageCopyPlan plan;
    for (const QString &name : removals)
        QVERIFY(!plan.addCopyOrRemoval(dir.filePath("gone.png"), folder + '/' + name));
    // A listing that fails, as one of a folder without read permission does (for all but
    // the superuser, whom a permission never stops): each target is then asked for alone.
    struct Unlistable : Platform::SaveFiles
    {
        QString folder;
        bool asked = false;
        bool list(const QString &path, QStringList *names, QString *reason = nullptr) override
        {
            // Records whether the curtain folder was asked for, so the test can prove this
            // override ran only when it was installed.
            asked = asked || path == folder;
            // The listing fails only for the curtain folder. Every other path falls through to the
            // default implementation.
            return path != folder && Platform::SaveFiles::list(path, names, reason);
        }
    } unlistable;
    unlistable.folder = folder;
    if (unreadable)
        Platform::setSaveFiles(&unlistable);
    QString error;
    SaveStaging staging(dir.path());
    const bool staged = plan.stage(staging, &error);
    const bool committed = staged && staging.commit(&error);
    // Restored before QVERIFY2, because a failed check returns at once and would otherwise leave
    // the override installed for later tests.
    Platform::setSaveFiles(nullptr);
    QVERIFY2(committed, qPrintable(error));
    QCOMPARE(unlistable.asked, unreadable);
    // QDir::System is needed here, or a link whose target is missing would not be listed and the
    // dangling-link row could not be checked.
    QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    kept.sort();
    QCOMPARE(left, kept);
    // The folder exists afterwards exactly when it existed before, so neither staging nor removal
    // creates it.
    QVERIFY(present.isEmpty() == !QFileInfo::exists(folder));
}

void tst_PanelValues::copyPlanFailureChangesNothing()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("src.png");
    const QString target = dir.filePath("100.png");
    writeFile(source, "new");
    writeFile(target, "old");
    // A plain file named blocker makes blocker/101.png impossible to create, so the second copy
    // must fail while the plan is being staged.
    writeFile(dir.filePath("blocker"), "a file, not a folder");
    ImageCopyPlan plan;
    plan.addCopy(source, target);
    plan.addCopy(source, dir.filePath("blocker/101.png"));
    QString error;
    {
        // A save that fails drops its staging.
        SaveStaging staging(dir.path());
        // The SaveStaging is destroyed at the end of this block, before the checks below, so they
        // see the folder after a failed save is dropped.
        QVERIFY(!plan.stage(staging, &error));
    }
    QVERIFY(error.contains("101.png"));
    QCOMPARE(readFile(target), QByteArray("old"));
    // Neither the old target nor any staged ".saving" file beside it may be left changed or
    // present.
    QVERIFY(!QFile::exists(target + ".saving"));
}

// Runs the tests with a QCoreApplication and no GUI, which is enough for QImage-free file and
// value checks.
QTEST_GUILESS_MAIN(tst_PanelValues)
#include "tst_panelvalues.moc"
