/*
 * Checks FileKind::check, which takes a file on disk and the project name it stands for and
 * answers Whole, NotWhole or Unknown. The first slot proves that the sample bytes from the Testing
 * helpers, padded, trailed, progressive or wrapped, are really read by QImageReader and QSettings,
 * so the rows that call them whole rest on those readers. The data rows pair a name with whole,
 * cut, padded, altered or filler bytes for the database, pictures under .png, .jpg, .gif and .bmp
 * names, the custom texts and the version file. The last slot installs a Platform::SaveFiles whose
 * reads return at most 20 bytes at a time and expects the same whole picture no longer to pass.
 */
#include "export/filekind.h"
#include "fileforms.h"
#include "filetree.h"
#include "platform/savefiles.h"

#include <QImageReader>
#include <QSettings>
#include <QtTest>

// Where no journal keeps a record of a copy, the check of its kind is all that shows it whole.
// It is as strict as the readers it stands for: every form Qt's image readers, QSettings and
// SQLite read whole passes (what follows a picture's end, a size field readers ignore, a
// byte-order mark, keys before the first group, a database in WAL mode, a photo of any size),
// and a file cut short anywhere, overwritten, or given back in part by a worn card never does;
// a file of a form no check knows is not proven either way.

using Testing::writeFile;

namespace {

// A photo of 8000 x 6000 pixels as a camera takes it: its pixels would take 183 MiB, more than
// Qt's readers allocate by default.
QByteArray largePhoto()
{
    // Format_RGB32 stores four bytes a pixel, so 8000 × 6000 × 4 = 192,000,000 bytes decoded; one
    // fill colour keeps the encoded JPEG small.
    QImage image(8000, 6000, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    return Testing::imageBytes(image, "JPEG");
}

} // namespace

Q_DECLARE_METATYPE(FileKind::Check)

class tst_FileKind : public QObject
{
    Q_OBJECT

private slots:
    void formsAreWhatTheirReadersRead();
    void copyIsWholeOnlyAsItsKindShows_data();
    void copyIsWholeOnlyAsItsKindShows();
    void fileTheDriveGivesBackInPartIsNotWhole();
};

void tst_FileKind::formsAreWhatTheirReadersRead()
{
    // The bytes the rows below call whole are read whole by the readers the check stands for.
    for (const QByteArray &picture :
         {Testing::jpegBytes() + QByteArray(64, '\0'), Testing::jpegBytes() + Testing::phoneTrailer(),
          Testing::jpegWithThumbnail(), Testing::jpegBytes(Qt::darkCyan, true), Testing::pngBytes() + "garbage",
          Testing::gifBytes() + "\n", Testing::bmpSized(Testing::bmpBytes(), 0),
          Testing::bmpSized(Testing::bmpBytes(), 12345)}) {
        // Each picture is read from memory; the failure message is its first eight bytes in hex,
        // enough to tell which form failed.
        QBuffer buffer;
        buffer.setData(picture);
        QVERIFY2(!QImageReader(&buffer).read().isNull(), picture.left(8).toHex().constData());
    }
    const QByteArray wal = Testing::walDatabaseBytes("a panel's pages");
    // Offsets 18 and 19 of the SQLite header hold the write and read format versions, 2 in WAL
    // mode, so the WAL rows below test the form they name.
    QCOMPARE(wal.mid(18, 2), QByteArray("\x02\x02", 2));
    QTemporaryDir temp;
    const QString ini = temp.filePath("custom.ini");
    // The texts get keys before any group and then a byte-order mark, the mix the rows below call
    // whole, and QSettings must still find translate1.
    writeFile(ini, Testing::withByteOrderMark(Testing::withKeysFirst(Testing::customTextsBytes())));
    const QSettings settings(ini, QSettings::IniFormat);
    QCOMPARE(settings.value("Custom/translate1").toString(), QStringLiteral("before Küche 0 客厅"));
}

void tst_FileKind::copyIsWholeOnlyAsItsKindShows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<FileKind::Check>("check");
    using C = FileKind::Check;
    const QString png = QStringLiteral("images/switch/100.png");
    const QString jpg = QStringLiteral("images/screensaver/beach.jpg");
    const QString gif = QStringLiteral("images/screensaver/wave.gif");
    const QString bmp = QStringLiteral("images/screensaver/map.bmp");
    const QString texts = QStringLiteral("images/custom.ini");

    const QByteArray database = Testing::databaseBytes("a project's pages");
    QTest::newRow("a database") << "panel.db" << database << C::Whole;
    const QByteArray wal = Testing::walDatabaseBytes("a panel's pages");
    QTest::newRow("a database in WAL mode") << "panel.db" << wal << C::Whole;
    // The database rows change the length or the content so that neither alone proves the file
    // whole: half of it, 100 bytes off, a page's worth removed or appended.
    QTest::newRow("a database cut to its first page")
        << "panel.db" << database.left(database.size() / 2) << C::NotWhole;
    QTest::newRow("a database cut inside a page") << "panel.db" << database.chopped(100) << C::NotWhole;
    QTest::newRow("a database in WAL mode cut by a page") << "panel.db" << wal.chopped(4096) << C::NotWhole;
    QTest::newRow("a database with a page of garbage")
        << "panel.db" << database + QByteArray(4096, '\x5a') << C::NotWhole;
    QByteArray zeroedPage = database;
    // The last 4096 bytes are zeroed in place, so the size is unchanged and only the content shows
    // the damage.
    zeroedPage.replace(zeroedPage.size() - 4096, 4096, QByteArray(4096, '\0'));
    QTest::newRow("a database whose last page is zeroes") << "panel.db" << zeroedPage << C::NotWhole;
    QByteArray walZeroed = wal;
    walZeroed.replace(walZeroed.size() - 4096, 4096, QByteArray(4096, '\0'));
    QTest::newRow("a database in WAL mode whose last page is zeroes") << "panel.db" << walZeroed << C::NotWhole;
    // Filler of the database's exact length tests that a matching size is not enough.
    QTest::newRow("garbage of a database's length") << "panel.db" << QByteArray(database.size(), '\x5a') << C::NotWhole;
    QTest::newRow("an empty database") << "panel.db" << QByteArray() << C::NotWhole;

    // Pictures: whatever follows their end is no reader's concern; a cut before it is.
    const QByteArray picture = Testing::pictureBytes("a switch's picture");
    QTest::newRow("a picture") << png << picture << C::Whole;
    // Bytes after a picture's end leave it whole, as Qt's readers ignore them.
    QTest::newRow("a picture with padding after its end") << png << picture + QByteArray(512, '\0') << C::Whole;
    QTest::newRow("a picture grown by garbage") << png << picture + "garbage" << C::Whole;
    // Cuts at 8, 33 and 60 bytes each end the picture early at a different depth; addRow puts the
    // length in the row name.
    for (const qsizetype cut : {8, 33, 60})
        QTest::addRow("a picture cut to %lld bytes", qlonglong(cut)) << png << picture.left(cut) << C::NotWhole;
    QTest::newRow("a picture cut by its last byte") << png << picture.chopped(1) << C::NotWhole;
    QByteArray flipped = picture;
    // XOR with 0x10 changes one bit of byte 40 and leaves the length as it was, so only a check of
    // the content can reject it.
    flipped[40] = char(flipped.at(40) ^ 0x10);
    QTest::newRow("a picture with a changed byte") << png << flipped << C::NotWhole;
    QTest::newRow("garbage under a picture's name") << png << QByteArray(picture.size(), '\x5a') << C::NotWhole;

    const QByteArray jpeg = Testing::jpegBytes();
    QTest::newRow("a JPEG picture") << jpg << jpeg << C::Whole;
    QTest::newRow("a JPEG picture with 64 zero bytes after its end") << jpg << jpeg + QByteArray(64, '\0') << C::Whole;
    QTest::newRow("a phone's JPEG photo with its trailer") << jpg << jpeg + Testing::phoneTrailer() << C::Whole;
    QTest::newRow("a progressive JPEG picture") << jpg << Testing::jpegBytes(Qt::darkCyan, true) << C::Whole;
    QByteArray thumbnail;
    // jpegWithThumbnail hands back the embedded thumbnail's bytes, used below to find where the
    // thumbnail ends inside the photo.
    const QByteArray camera = Testing::jpegWithThumbnail(&thumbnail);
    QTest::newRow("a camera's JPEG photo with its thumbnail") << jpg << camera << C::Whole;
    QTest::newRow("a large JPEG photo") << jpg << largePhoto() << C::Whole;
    QTest::newRow("a JPEG picture cut short") << jpg << jpeg.left(jpeg.size() * 2 / 3) << C::NotWhole;
    QTest::newRow("a JPEG picture cut by its last byte") << jpg << jpeg.chopped(1) << C::NotWhole;
    QTest::newRow("a JPEG picture cut inside its header") << jpg << jpeg.left(40) << C::NotWhole;
    QTest::newRow("a camera's JPEG photo cut right after its thumbnail")
        << jpg << camera.left(camera.indexOf(thumbnail) + thumbnail.size()) << C::NotWhole;
    QTest::newRow("a phone's JPEG photo cut before its trailer")
        << jpg << (jpeg + Testing::phoneTrailer()).left(jpeg.size() - 10) << C::NotWhole;
    QTest::newRow("garbage under a JPEG picture's name") << jpg << QByteArray(jpeg.size(), '\x5a') << C::NotWhole;

    const QByteArray gifPicture = Testing::gifBytes();
    QTest::newRow("a GIF picture") << gif << gifPicture << C::Whole;
    QTest::newRow("a GIF picture with a byte after its trailer") << gif << gifPicture + "\n" << C::Whole;
    QTest::newRow("a GIF picture cut inside its image")
        << gif << gifPicture.left(gifPicture.size() / 2 + 400) << C::NotWhole;
    // chopped(1) removes only the last byte, the trailer the row names.
    QTest::newRow("a GIF picture cut by its trailer") << gif << gifPicture.chopped(1) << C::NotWhole;
    QTest::newRow("a GIF picture cut inside its colours") << gif << gifPicture.left(300) << C::NotWhole;
    QTest::newRow("garbage under a GIF picture's name") << gif << QByteArray(gifPicture.size(), '\x5a') << C::NotWhole;

    const QByteArray bmpPicture = Testing::bmpBytes();
    QTest::newRow("a BMP picture") << bmp << bmpPicture << C::Whole;
    // Readers ignore the header's size field, so rows with 0 and 12345 there are whole, and the
    // cuts that follow must be found without trusting that field.
    QTest::newRow("a BMP picture whose size field is 0") << bmp << Testing::bmpSized(bmpPicture, 0) << C::Whole;
    QTest::newRow("a BMP picture whose size field is wrong") << bmp << Testing::bmpSized(bmpPicture, 12345) << C::Whole;
    QTest::newRow("a BMP picture with padding after its pixels") << bmp << bmpPicture + QByteArray(2, '\0') << C::Whole;
    QTest::newRow("a BMP picture cut inside its pixels") << bmp << bmpPicture.chopped(40) << C::NotWhole;
    QTest::newRow("a BMP picture whose size field is 0, cut inside its pixels")
        << bmp << Testing::bmpSized(bmpPicture, 0).chopped(40) << C::NotWhole;
    QTest::newRow("a BMP picture cut inside its header") << bmp << bmpPicture.left(20) << C::NotWhole;
    QTest::newRow("garbage under a BMP picture's name") << bmp << QByteArray(bmpPicture.size(), '\x5a') << C::NotWhole;

    // The custom texts, as QSettings reads them.
    const QByteArray ini = Testing::customTextsBytes();
    QTest::newRow("the custom texts") << texts << ini << C::Whole;
    QTest::newRow("the custom texts with line feeds only") << texts << Testing::withLineFeeds(ini) << C::Whole;
    QTest::newRow("the custom texts after a byte-order mark") << texts << Testing::withByteOrderMark(ini) << C::Whole;
    QTest::newRow("the custom texts after keys of no group") << texts << Testing::withKeysFirst(ini) << C::Whole;
    // A value quoted across a line break is whole as QSettings reads it; the same value cut before
    // its closing quote is not.
    QTest::newRow("the custom texts with a value quoted over two lines")
        << texts << ini + "note=\"first line\r\nsecond line\"\r\n"
        << C::Whole;
    QTest::newRow("the custom texts cut inside a line") << texts << ini.chopped(5) << C::NotWhole;
    QTest::newRow("the custom texts after a byte-order mark, cut inside a line")
        << texts << Testing::withByteOrderMark(ini).chopped(5) << C::NotWhole;
    QTest::newRow("the custom texts cut inside a quoted value")
        << texts << ini + "note=\"first line\r\nsecond" << C::NotWhole;
    // A group name without its closing bracket counts as a cut even with a line end after it.
    QTest::newRow("the custom texts cut inside a group's name") << texts << QByteArray("[Cust\r\n") << C::NotWhole;
    QTest::newRow("garbage for the custom texts") << texts << QByteArray(ini.size(), '\x5a') << C::NotWhole;
    QTest::newRow("the custom texts overwritten by a line of garbage")
        << texts << ini.left(ini.indexOf('\n') + 1) + QByteArray(30, '\x5a') + "\r\n" + ini.mid(ini.indexOf('\n') + 1)
        << C::NotWhole;
    QTest::newRow("empty custom texts") << texts << QByteArray() << C::NotWhole;

    QTest::newRow("the version") << "version" << QByteArray("version 2.0.4") << C::Whole;
    QTest::newRow("the version cut short") << "version" << QByteArray("version 2.") << C::NotWhole;
    // A name whose form no check knows gives Unknown, neither Whole nor NotWhole.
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
    // The same file is first checked with the default reads, so the later NotWhole comes only from
    // the shortened reads.
    QCOMPARE(FileKind::check(copy, QStringLiteral("images/switch/100.png")), FileKind::Check::Whole);
    Platform::setSaveFiles(&shortReads);
    const FileKind::Check check = FileKind::check(copy, QStringLiteral("images/switch/100.png"));
    // setSaveFiles is called again with nullptr before QCOMPARE, which returns on failure and
    // would otherwise leave the local shortReads installed after it is destroyed.
    Platform::setSaveFiles(nullptr);
    QCOMPARE(check, FileKind::Check::NotWhole);
}

QTEST_GUILESS_MAIN(tst_FileKind)
#include "tst_filekind.moc"
