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

private:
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
    for (int i = 1; i <= 46; ++i)
        full << QString::fromUtf8("文本 %1").arg(i);
    QTest::newRow("46 texts in key order") << full;
    QTest::newRow("plain") << QStringList{"Lights", "Blinds"};
    QTest::newRow("hex digit after an escape") << QStringList{QString::fromUtf8("灯a1"), QString::fromUtf8("ü9 z")};
    QTest::newRow("separators are quoted") << QStringList{"a;b", "c,d", "e=f"};
    QTest::newRow("blanks at the ends are quoted") << QStringList{" lead", "trail ", " "};
    QTest::newRow("quote and backslash") << QStringList{"say \"hi\"", "C:\\panel"};
    QTest::newRow("control characters") << QStringList{"tab\there", QString("nul") + QChar(0) + "b", "line\nfeed",
                                                        QString("bell") + QChar(7) + "c" + QChar(0x1f) + "d"};
    QTest::newRow("leading at sign") << QStringList{"@Invalid()", "@", "a@b"};
    QTest::newRow("empty") << QStringList{"", "x"};
    QTest::newRow("delete and beyond") << QStringList{QString(QChar(0x7f)) + "e", QString::fromUtf8("€ 5")};
}

void tst_CustomTextsFile::newFileHoldsTheBytesOfTheSettingsRoute()
{
    QFETCH(QStringList, texts);
    QTemporaryDir dir;
    // How the file was written before: QSettings, then its values escaped as Qt 4 did.
    const QString reference = dir.filePath("reference.ini");
    {
        QSettings settings(reference, QSettings::IniFormat);
        for (int i = 0; i < texts.size(); ++i)
            settings.setValue(QStringLiteral("Custom/translate%1").arg(i + 1), texts.at(i));
    }
    const QByteArray expected = CustomTextsFile::toQt4Escapes(read(reference));

    const QString path = dir.filePath("custom.ini");
    QString error;
    QVERIFY2(CustomTextsFile::write(path, texts, &error), qPrintable(error));
    QCOMPARE(read(path), expected);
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
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    QVERIFY2(CustomTextsFile::write(path, texts, &error), qPrintable(error));
    QCOMPARE(QFileInfo(path).lastModified(), old);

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
        file.write("[Custom]\r\ntranslate1=old\r\ntranslate47=kept\r\n\r\n[Panel]\r\nowner=Installer\r\n");
    }
    QString error;
    QVERIFY2(CustomTextsFile::write(path, {QString::fromUtf8("新")}, &error), qPrintable(error));
    QSettings back(path, QSettings::IniFormat);
    QCOMPARE(back.value("Custom/translate1").toString(), QString::fromUtf8("新"));
    QCOMPARE(back.value("Custom/translate47").toString(), QString("kept"));
    QCOMPARE(back.value("Panel/owner").toString(), QString("Installer"));
    QVERIFY(read(path).contains("translate1=\\x65b0\r\n"));
}

QTEST_GUILESS_MAIN(tst_CustomTextsFile)
#include "tst_customtextsfile.moc"
