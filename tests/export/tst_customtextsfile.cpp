// "custom.ini" as a save leaves it: a new file holds the very bytes the QSettings route
// wrote, an unchanged list leaves the file untouched, and keys of the file that are not
// the texts survive a change.

#include "export/customtextsfile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class tst_CustomTextsFile : public QObject
{
    Q_OBJECT

private slots:
    void newFileHoldsTheBytesOfTheSettingsRoute_data();
    void newFileHoldsTheBytesOfTheSettingsRoute();
    void unchangedTextsLeaveTheFileAlone();
    void changedTextsKeepTheFilesOtherKeys();
    void changedFileComesOutAsTheSettingsRouteWrites_data();
    void changedFileComesOutAsTheSettingsRouteWrites();

private:
    // Returns the file's bytes, or an empty array when it cannot be opened, so a missing file
    // compares unequal to any nonempty expectation.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

void tst_CustomTextsFile::newFileHoldsTheBytesOfTheSettingsRoute_data()
{
    QTest::addColumn<QStringList>("texts");
    QStringList full;
    // Forty-six texts give keys translate1 to translate46, so keys of one and two digits are
    // written side by side and their order must match QSettings' own.
    for (int i = 1; i <= 46; ++i)
        full << QString::fromUtf8("文本 %1").arg(i);
    QTest::newRow("46 texts in key order") << full;
    QTest::newRow("plain") << QStringList{"Lights", "Blinds"};
    // In each text, a letter or digit that could continue a hexadecimal escape follows a character
    // beyond ASCII.
    QTest::newRow("hex digit after an escape") << QStringList{QString::fromUtf8("灯a1"), QString::fromUtf8("ü9 z")};
    QTest::newRow("separators are quoted") << QStringList{"a;b", "c,d", "e=f"};
    QTest::newRow("blanks at the ends are quoted") << QStringList{" lead", "trail ", " "};
    QTest::newRow("quote and backslash") << QStringList{"say \"hi\"", "C:\\panel"};
    // NUL, bell and unit separator are built with QChar, because a plain string literal would end
    // at the NUL.
    QTest::newRow("control characters") << QStringList{"tab\there", QString("nul") + QChar(0) + "b", "line\nfeed",
                                                        QString("bell") + QChar(7) + "c" + QChar(0x1f) + "d"};
    QTest::newRow("leading at sign") << QStringList{"@Invalid()", "@", "a@b"};
    QTest::newRow("empty") << QStringList{"", "x"};
    // U+007F and the euro sign sit at and beyond the end of ASCII.
    QTest::newRow("delete and beyond") << QStringList{QString(QChar(0x7f)) + "e", QString::fromUtf8("€ 5")};
}

void tst_CustomTextsFile::newFileHoldsTheBytesOfTheSettingsRoute()
{
    QFETCH(QStringList, texts);
    QTemporaryDir dir;
    // How the file was written before: QSettings, then its values escaped as Qt 4 did.
    const QString reference = dir.filePath("reference.ini");
    {
        // The braces end settings before the file is read, since QSettings writes its file out
        // when it is destroyed.
        QSettings settings(reference, QSettings::IniFormat);
        for (int i = 0; i < texts.size(); ++i)
            settings.setValue(QStringLiteral("Custom/translate%1").arg(i + 1), texts.at(i));
    }
    const QByteArray expected = CustomTextsFile::toQt4Escapes(read(reference));

    const QString path = dir.filePath("custom.ini");
    QString error;
    // write reports failure by its result and puts the reason in error, which QVERIFY2 prints.
    QVERIFY2(CustomTextsFile::write(path, texts, &error), qPrintable(error));
    QCOMPARE(read(path), expected);
    // Reading the file back through QSettings gives each text under its own key, so the escapes
    // also round-trip.
    QSettings back(path, QSettings::IniFormat);
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(back.value(QStringLiteral("Custom/translate%1").arg(i + 1)).toString(), texts.at(i));
}

void tst_CustomTextsFile::unchangedTextsLeaveTheFileAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("custom.ini");
    const QStringList texts{QString::fromUtf8("客厅"), "Kitchen"};
    QString error;
    QVERIFY2(CustomTextsFile::write(path, texts, &error), qPrintable(error));
    // The modification time is moved three days back, so any rewrite of the file, which would give
    // it the present time, shows in the comparison below.
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    {
        QFile file(path);
        // setFileTime needs an open file; ReadWrite opens it without truncating, as WriteOnly
        // would.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    QVERIFY2(CustomTextsFile::write(path, texts, &error), qPrintable(error));
    QCOMPARE(QFileInfo(path).lastModified(), old);

    // A different second text must be written, so the time check above is not passing only because
    // write never touches the file.
    QVERIFY2(CustomTextsFile::write(path, {QString::fromUtf8("客厅"), "Bath"}, &error), qPrintable(error));
    QSettings back(path, QSettings::IniFormat);
    QCOMPARE(back.value("Custom/translate2").toString(), QString("Bath"));
}

void tst_CustomTextsFile::changedTextsKeepTheFilesOtherKeys()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("custom.ini");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A file in CRLF form with a key past the one text given and a second group, both of which
        // the write must keep.
        file.write("[Custom]\r\ntranslate1=old\r\ntranslate47=kept\r\n\r\n[Panel]\r\nowner=Installer\r\n");
    }
    QString error;
    QVERIFY2(CustomTextsFile::write(path, {QString::fromUtf8("新")}, &error), qPrintable(error));
    QSettings back(path, QSettings::IniFormat);
    QCOMPARE(back.value("Custom/translate1").toString(), QString::fromUtf8("新"));
    QCOMPARE(back.value("Custom/translate47").toString(), QString("kept"));
    QCOMPARE(back.value("Panel/owner").toString(), QString("Installer"));
    // 新 is U+65B0, so the raw file holds its Qt 4 escape followed by CRLF rather than UTF-8 bytes.
    QVERIFY(read(path).contains("translate1=\\x65b0\r\n"));
}

void tst_CustomTextsFile::changedFileComesOutAsTheSettingsRouteWrites_data()
{
    QTest::addColumn<QByteArray>("old");
    // onlyTexts is the expected holdsOnlyTexts answer for three texts: true only where the file
    // holds nothing but translate1 to translate3 under Custom, in plain key=value lines.
    QTest::addColumn<bool>("onlyTexts");
    QTest::newRow("our own, fewer texts") << QByteArray("[Custom]\r\ntranslate1=a\r\ntranslate2=\\x6587\r\n") << true;
    QTest::newRow("our own, all texts") << QByteArray("[Custom]\r\ntranslate1=a\r\ntranslate2=b\r\ntranslate3=c\r\n") << true;
    QTest::newRow("unix line ends and a blank line") << QByteArray("[Custom]\ntranslate2=b\n\n") << true;
    // With three texts translate4 lies beyond them, so the file holds more than the texts.
    QTest::newRow("a text beyond ours") << QByteArray("[Custom]\r\ntranslate4=d\r\n") << false;
    QTest::newRow("another group") << QByteArray("[Custom]\r\ntranslate1=a\r\n[Panel]\r\nowner=me\r\n") << false;
    QTest::newRow("a leading zero") << QByteArray("[Custom]\r\ntranslate01=a\r\n") << false;
    QTest::newRow("another key") << QByteArray("[Custom]\r\nTranslate1=a\r\n") << false;
    QTest::newRow("a blank before the equals sign") << QByteArray("[Custom]\r\ntranslate1 =a\r\n") << false;
    QTest::newRow("a comment") << QByteArray("[Custom]\r\n; by hand\r\ntranslate1=a\r\n") << false;
    QTest::newRow("no group first") << QByteArray("translate1=a\r\n[Custom]\r\n") << false;
}

void tst_CustomTextsFile::changedFileComesOutAsTheSettingsRouteWrites()
{
    // Whether the file is written whole or through QSettings, it comes out byte for byte as
    // QSettings and the escaping leave it.
    QFETCH(QByteArray, old);
    QFETCH(bool, onlyTexts);
    const QStringList texts{QString::fromUtf8("客厅"), "Kitchen", "a;b"};
    QCOMPARE(CustomTextsFile::holdsOnlyTexts(old, int(texts.size())), onlyTexts);
    QTemporaryDir dir;
    const QString reference = dir.filePath("reference.ini");
    const QString path = dir.filePath("custom.ini");
    // Both files start from the same old bytes; the reference is then changed through QSettings,
    // the other file through write.
    for (const QString &file : {reference, path}) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(old);
    }
    {
        QSettings settings(reference, QSettings::IniFormat);
        for (int i = 0; i < texts.size(); ++i)
            settings.setValue(QStringLiteral("Custom/translate%1").arg(i + 1), texts.at(i));
    }
    QString error;
    QVERIFY2(CustomTextsFile::write(path, texts, &error), qPrintable(error));
    QCOMPARE(read(path), CustomTextsFile::toQt4Escapes(read(reference)));
}

QTEST_GUILESS_MAIN(tst_CustomTextsFile)
#include "tst_customtextsfile.moc"
