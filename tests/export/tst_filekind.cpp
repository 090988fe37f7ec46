#include "export/customtextsfile.h"
#include "export/filekind.h"
#include "filetree.h"
#include "platform/savefiles.h"

#include <QtTest>

// Where no journal keeps a record of a copy, the check of its kind is all that shows it whole:
// a file cut short anywhere, or grown by garbage, or one a worn card gives back in part, never
// passes for a whole one; a file of a form no check knows is not proven either way.

using Testing::writeFile;

namespace {

QByteArray jpegBytes()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

QByteArray iniBytes()
{
    return CustomTextsFile::iniBytes({QStringLiteral("Living room"), QStringLiteral("Küche"), QStringLiteral("客厅")});
}

} // namespace

Q_DECLARE_METATYPE(FileKind::Check)

class tst_FileKind : public QObject
{
    Q_OBJECT

private slots:
    void copyIsWholeOnlyAsItsKindShows_data();
    void copyIsWholeOnlyAsItsKindShows();
    void fileTheDriveGivesBackInPartIsNotWhole();
};

void tst_FileKind::copyIsWholeOnlyAsItsKindShows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<FileKind::Check>("check");
    using C = FileKind::Check;
    const QByteArray database = Testing::databaseBytes("a project's pages");
    const QByteArray picture = Testing::pictureBytes("a switch's picture");
    const QByteArray jpeg = jpegBytes();
    const QByteArray ini = iniBytes();
    QTest::newRow("a database") << "panel.db" << database << C::Whole;
    QTest::newRow("a database cut to its first page")
        << "panel.db" << database.left(database.size() / 2) << C::NotWhole;
    QTest::newRow("a database cut inside a page") << "panel.db" << database.chopped(100) << C::NotWhole;
    QTest::newRow("a database with a page of garbage")
        << "panel.db" << database + QByteArray(4096, '\x5a') << C::NotWhole;
    QByteArray zeroedPage = database;
    zeroedPage.replace(zeroedPage.size() - 4096, 4096, QByteArray(4096, '\0'));
    QTest::newRow("a database whose last page is zeroes") << "panel.db" << zeroedPage << C::NotWhole;
    QTest::newRow("garbage of a database's length") << "panel.db" << QByteArray(database.size(), '\x5a') << C::NotWhole;
    QTest::newRow("an empty database") << "panel.db" << QByteArray() << C::NotWhole;
    QTest::newRow("a picture") << "images/switch/100.png" << picture << C::Whole;
    for (const qsizetype cut : {8, 33, 60})
        QTest::addRow("a picture cut to %lld bytes", qlonglong(cut))
            << "images/switch/100.png" << picture.left(cut) << C::NotWhole;
    QTest::newRow("a picture cut by its last byte") << "images/switch/100.png" << picture.chopped(1) << C::NotWhole;
    QTest::newRow("a picture grown by garbage") << "images/switch/100.png" << picture + "garbage" << C::NotWhole;
    QByteArray flipped = picture;
    flipped[40] = char(flipped.at(40) ^ 0x10);
    QTest::newRow("a picture with a changed byte") << "images/switch/100.png" << flipped << C::NotWhole;
    QTest::newRow("a JPEG picture") << "images/screensaver/beach.jpg" << jpeg << C::Whole;
    QTest::newRow("a JPEG picture cut short")
        << "images/screensaver/beach.jpg" << jpeg.left(jpeg.size() * 2 / 3) << C::NotWhole;
    QTest::newRow("the custom texts") << "images/custom.ini" << ini << C::Whole;
    QTest::newRow("the custom texts cut inside a line") << "images/custom.ini" << ini.chopped(5) << C::NotWhole;
    QTest::newRow("garbage for the custom texts")
        << "images/custom.ini" << QByteArray(ini.size(), '\x5a') << C::NotWhole;
    QTest::newRow("the version") << "version" << QByteArray("version 2.0.4") << C::Whole;
    QTest::newRow("the version cut short") << "version" << QByteArray("version 2.") << C::NotWhole;
    QTest::newRow("a screen-saver file of another form")
        << "images/screensaver/notes.txt" << QByteArray("the user's notes") << C::Unknown;
}

void tst_FileKind::copyIsWholeOnlyAsItsKindShows()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QTemporaryDir temp;
    // A copy under another name is checked as the file it is a copy of.
    const QString copy = temp.filePath(QStringLiteral("copy.saving"));
    writeFile(copy, bytes);
    QTEST(FileKind::check(copy, name), "check");
}

void tst_FileKind::fileTheDriveGivesBackInPartIsNotWhole()
{
    // A worn card reads a file to less than its size: a whole picture then proves nothing.
    class ShortReads : public Platform::SaveFiles
    {
    public:
        qint64 readPieces(const QString &path, qint64 from, qint64 longest, const Piece &take) override
        {
            return Platform::SaveFiles::readPieces(path, from, qMin<qint64>(longest, 20), take);
        }
    } shortReads;
    QTemporaryDir temp;
    const QString copy = temp.filePath(QStringLiteral("100.png"));
    writeFile(copy, Testing::pictureBytes("a switch's picture"));
    QCOMPARE(FileKind::check(copy, QStringLiteral("images/switch/100.png")), FileKind::Check::Whole);
    Platform::setSaveFiles(&shortReads);
    const FileKind::Check check = FileKind::check(copy, QStringLiteral("images/switch/100.png"));
    Platform::setSaveFiles(nullptr);
    QCOMPARE(check, FileKind::Check::NotWhole);
}

QTEST_GUILESS_MAIN(tst_FileKind)
#include "tst_filekind.moc"
