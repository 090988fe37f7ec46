#include "choicefixture.h"
#include "fileforms.h"

#include <QtTest>

// A project whose screen-saver photos carry what phones and cameras put after a picture's end
// (a moving photo's video, a maker's trailer, padding) is a whole project: a save of it cut at
// any step of its commit leaves one that the next open opens, old or new, and the open after
// it says nothing. Through the save's file seam and the real Open, with real photos.

using Testing::FileCall;
using Testing::readFile;
using Testing::writeFile;

class TestPhotoForms
    : public QObject
    , public Testing::ChoiceFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup() { endChoiceTest(); }

    void photoOfAnyFormNeverLocksTheProject_data();
    void photoOfAnyFormNeverLocksTheProject();
};

void TestPhotoForms::photoOfAnyFormNeverLocksTheProject_data()
{
    // What stands in the screen-saver folder before that save and what it writes: a photo
    // with bytes after its end marker, as phones and cameras leave them.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("a JPEG with 64 zero bytes after its end")
        << Testing::jpegBytes() + QByteArray(64, '\0') << Testing::jpegBytes(Qt::darkRed) + QByteArray(64, '\0');
    QTest::newRow("a phone's JPEG photo with its trailer")
        << Testing::jpegBytes() + Testing::phoneTrailer() << Testing::jpegBytes(Qt::darkRed) + Testing::phoneTrailer();
    QTest::newRow("a PNG with bytes after its end")
        << Testing::pngBytes() + QByteArray(100, '\0') << Testing::pngBytes(Qt::darkRed) + QByteArray(100, '\0');
}

void TestPhotoForms::photoOfAnyFormNeverLocksTheProject()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, written);
    const QString photo = path("screensaver_dir/beach.jpg");
    const auto prepare = [&] {
        restorePlan({});
        writeFile(photo, before);
        prepareWithExtras();
        writeFile(photo, written);
    };
    prepare();
    const QList<FileCall> calls = wholeSave();
    const QString dir = planDir();
    QList<int> renames;
    for (int i = 0; i < calls.size(); ++i) {
        const FileCall &call = calls.at(i);
        if (call.kind == FileCall::Rename && call.path.startsWith(dir + '/')
            && call.to != SaveStaging::journalPath(dir))
            renames << i;
    }
    QVERIFY(renames.size() >= 8);
    // The save killed at every fourth rename of its commit, as it sets the old files aside and
    // as it moves the new ones in: each later open opens a whole project, and the one after it
    // says nothing.
    for (int at = 0; at < renames.size(); at += 4) {
        prepare();
        endSaveAt(renames.at(at), false);
        const QString where = QStringLiteral("killed at rename %1").arg(at);
        open();
        const QString told = toldBesideQuestions();
        QVERIFY2(m_window->pageNames() == oldPages() || m_window->pageNames() == newPages(),
                 qPrintable(where + "\n" + told));
        QVERIFY2(!told.contains("not opened") && !told.contains("cannot be read whole"),
                 qPrintable(where + "\n" + told));
        const QByteArray shown = readFile(dir + "/images/screensaver/beach.jpg");
        QVERIFY2(shown == (m_window->pageNames() == oldPages() ? before : written), qPrintable(where));
        open();
        QVERIFY2(m_messages->shown.isEmpty(), qPrintable(where + "\n" + m_messages->lastText()));
    }
}

QTEST_MAIN(TestPhotoForms)
#include "tst_photoforms.moc"
