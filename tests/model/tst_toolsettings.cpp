/*
 * Checks how ToolSettings reads the default panel password from a settings file in the current
 * working directory. Each case switches into a fresh temporary directory in init, writes the row's
 * file text if there is any, asks for the password and goes back to the old directory in cleanup.
 * A missing file, a missing key or any value other than exactly four digits gives the same
 * fallback password, and reading never creates the file.
 */
#include "model/toolsettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_ToolSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultPanelPassword_data();
    void defaultPanelPassword();

private:
    QString m_previousDir;
    // Owned by the test and made anew in every init, so no case sees another case's settings file.
    QTemporaryDir *m_workDir = nullptr;
};

// The settings file lives in the working directory, so every case runs in a fresh one.
void tst_ToolSettings::init()
{
    m_previousDir = QDir::currentPath();
    m_workDir = new QTemporaryDir;
    QVERIFY(m_workDir->isValid());
    QVERIFY(QDir::setCurrent(m_workDir->path()));
}

void tst_ToolSettings::cleanup()
{
    // The working directory is restored before the temporary one is deleted, because that
    // directory is still current until then.
    QDir::setCurrent(m_previousDir);
    delete m_workDir;
    m_workDir = nullptr;
}

void tst_ToolSettings::defaultPanelPassword_data()
{
    QTest::addColumn<QByteArray>("fileText");  // empty: no file at all
    QTest::addColumn<QString>("password");
    // Each fallback row expects the same value, the one used when nothing valid is configured.
    QTest::newRow("no settings file") << QByteArray() << "8047";
    QTest::newRow("file without the key") << QByteArray("[panel]\nother=1\n") << "8047";
    QTest::newRow("own four digits") << QByteArray("[panel]\ndefault_password=1234\n") << "1234";
    // The value stays text: "0007" comes back with its zeros, not as the number 7.
    QTest::newRow("leading zero kept") << QByteArray("[panel]\ndefault_password=0007\n") << "0007";
    QTest::newRow("letters refused") << QByteArray("[panel]\ndefault_password=12a4\n") << "8047";
    QTest::newRow("five digits refused") << QByteArray("[panel]\ndefault_password=12345\n") << "8047";
    QTest::newRow("empty refused") << QByteArray("[panel]\ndefault_password=\n") << "8047";
}

void tst_ToolSettings::defaultPanelPassword()
{
    QFETCH(QByteArray, fileText);
    QFETCH(QString, password);
    // An empty fileText stands for no file at all, so a present but empty file is not among the
    // cases.
    if (!fileText.isEmpty()) {
        QFile file(ToolSettings::fileName());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileText);
    }
    QCOMPARE(ToolSettings::defaultPanelPassword(), password);
    // Reading never creates the file: nothing is written behind the installer's back.
    QCOMPARE(QFile::exists(ToolSettings::fileName()), !fileText.isEmpty());
}

QTEST_GUILESS_MAIN(tst_ToolSettings)
#include "tst_toolsettings.moc"
