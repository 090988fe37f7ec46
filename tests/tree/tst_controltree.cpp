/*
 * Tests the kind palette against a small SQLite catalogue that initTestCase writes into a
 * temporary directory and installs through PanelParameter, so initTestCase must run before every
 * other slot. Each test then builds its own ControlTree for model 0 at 320×240 from that
 * catalogue. The slots check how a multi-language kind name is split for display, that a hidden
 * kind keeps its row so row index and catalogue index agree, the exact bytes of a drag payload,
 * and drags started by the mouse, which RecordingTree captures instead of running. The scene scale
 * is shared, so it is put back to 1.0 afterwards.
 */
#include "model/panelparameter.h"
#include "model/uipointsetclass.h"
#include "tree/controltree.h"

#include <QDataStream>
#include <QDrag>
#include <QImage>
#include <QMimeData>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A palette whose drags are recorded instead of run: a real drag waits for the mouse.
class RecordingTree : public ControlTree
{
public:
    using ControlTree::ControlTree;
    // Bytes stored under MimeType in the last recorded drag; the mouse test reads them back with a
    // Qt 4.8 data stream.
    QByteArray payload;
    // Size of the drag picture; at scene scale 2.0 the test expects the 100×60 icon as 50×30.
    QSize pixmapSize;
    // Hot spot of the last drag; the test expects the centre of the scaled picture, (25, 15) for
    // 50×30.
    QPoint hotSpot;
    // Number of drags the palette started; a press on a group row must leave it at 0.
    int drags = 0;

protected:
    // Replaces the real drag, which would wait for the mouse inside exec. The payload is copied
    // out before the QDrag is deleted, because the mime data goes with the QDrag.
    void runDrag(QDrag *drag) override
    {
        ++drags;
        payload = drag->mimeData()->data(QString::fromLatin1(MimeType));
        pixmapSize = drag->pixmap().size();
        hotSpot = drag->hotSpot();
        delete drag;
    }
};

// The bytes Qt 4.8's data stream writes for a string: byte count, then UTF-16 big-endian.
QByteArray qt48String(const QString &text)
{
    QByteArray bytes;
    // The length counts bytes, two per UTF-16 unit, written most significant byte first: "ab"
    // gives 00 00 00 04, then 00 61 00 62.
    const quint32 length = quint32(text.size() * 2);
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((length >> shift) & 0xff));
    // High byte before low byte, the big-endian order a QDataStream writes by default.
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    return bytes;
}

// A qint32 as a Qt 4.8 data stream writes it: four bytes, most significant first. The cast to
// quint32 keeps the shifts defined for negatives, so -1 gives FF FF FF FF.
QByteArray qt48Int(qint32 value)
{
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((quint32(value) >> shift) & 0xff));
    return bytes;
}

} // namespace

// initTestCase installs the catalogue every other slot reads; cleanupTestCase only resets the
// scene scale.
class tst_ControlTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void displayNameFollowsLanguage_data();
    void displayNameFollowsLanguage();
    void paletteListsEveryKindWithHiddenOnesKeepingTheirIndex();
    void dragCarriesThePayloadBytes_data();
    void dragCarriesThePayloadBytes();
    void dragFromTheMouseScalesTheIconAndMarksGridKinds();
    void groupEntryStartsNoDrag();

private:
    // Holds the catalogue and the icon for the whole run and is removed with the test object.
    QTemporaryDir m_dir;
    // Put into the catalogue rows in place of %1 and expected as the start of every drag payload.
    QString m_iconDir;
};

void tst_ControlTree::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_iconDir = m_dir.filePath(QStringLiteral("icons"));
    QDir().mkpath(m_iconDir);
    // A 100×60 picture, so the scaled size and hot spot in the drag test come out as whole numbers
    // at scale 2.0.
    QImage icon(100, 60, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    QVERIFY(icon.save(m_iconDir + QStringLiteral("/0.png")));

    // A catalogue of one model with four kinds: a grid kind, a hidden one, one whose German
    // name holds a "/" written as "\", and a full-page kind.
    const QString file = m_dir.filePath(QStringLiteral("setting.db"));
    {
        // A named connection leaves the default one alone; the block ends before removeDatabase so
        // that no QSqlDatabase handle still uses the connection when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral(
            "CREATE TABLE ControlUISetting_KNX (id, model, width, height, panel_type, name, size, "
            "dir, palette_icon, image_count, palette_flag, pos, enabled, has_items, item_names, "
            "item_sizes, item_positions)")));
        // Each name holds its languages split by "/". Row 2 is the only one with enabled 0 and is
        // the hidden kind; only row 1 names an icon file. %1 in every row is filled with the icon
        // directory.
        const QStringList rows = {
            "1, 'M', 320, 240, 0, 'switch/开关/Schalter', '60/60', '%1', '%1/0.png', 1, 0, '0/0', 1, 0, '0', '0', '0'",
            "2, 'M', 320, 240, 0, 'dimming/调光/Dimmer', '60/60', '%1', '', 1, 0, '0/0', 0, 0, '0', '0', '0'",
            "3, 'M', 320, 240, 0, 'scene/场景/Ein\\Aus', '60/60', '%1', '', 1, 0, '0/0', 1, 0, '0', '0', '0'",
            "4, 'M', 320, 240, 0, 'HVAC/温控器', '320/180', '%1', '', 1, 1, '0/36', 1, 0, '0', '0', '0'",
        };
        // row.arg fills every %1 in the row before the row is put into the INSERT.
        for (const QString &row : rows)
            QVERIFY(q.exec(QStringLiteral("INSERT INTO ControlUISetting_KNX VALUES (%1)").arg(row.arg(m_iconDir))));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    // The catalogue file is set before setPanel; the count check then confirms that all four rows
    // were read for model 0 at 320×240.
    PanelParameter::setCatalogueFile(file);
    PanelParameter::instance()->setPanel(Panel_S{0, QSize(320, 240)});
    QCOMPARE(PanelParameter::instance()->controlUiSetting().kinds.size(), 4);
}

void tst_ControlTree::cleanupTestCase()
{
    // Also resets the scale when the drag test fails before its own reset.
    PanelParameter::instance()->setSceneScale(1.0);
}

void tst_ControlTree::displayNameFollowsLanguage_data()
{
    // Each row gives a catalogue name, a language index and the text expected on screen.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("english") << "switch/开关/Schalter" << 0 << "switch";
    QTest::newRow("chinese") << "switch/开关/Schalter" << 1 << QString::fromUtf8("开关");
    QTest::newRow("german") << "switch/开关/Schalter" << 2 << "Schalter";
    // The name has only two parts, so index 2 finds nothing and falls back to the first part;
    // index -1 in the next row falls back the same way.
    QTest::newRow("missing part falls back") << "HVAC/温控器" << 2 << "HVAC";
    QTest::newRow("negative index falls back") << "switch/开关" << -1 << "switch";
    // A "\" inside a part is shown as "/", so a name can show a slash without splitting into
    // another language.
    QTest::newRow("backslash shows as slash") << "scene/场景/Ein\\Aus" << 2 << "Ein/Aus";
    QTest::newRow("leading slash is empty") << "/x/y" << 1 << "";
}

void tst_ControlTree::displayNameFollowsLanguage()
{
    QFETCH(QString, name);
    QFETCH(int, language);
    QFETCH(QString, shown);
    // displayName is static, so neither a tree nor the catalogue is needed here.
    QCOMPARE(ControlTree::displayName(name, language), shown);
}

// The disabled kind keeps its group and entry, only hidden, so top-level row k stays catalogue
// kind k for every later kind. Each group is named by the kind's English text plus " function".
void tst_ControlTree::paletteListsEveryKindWithHiddenOnesKeepingTheirIndex()
{
    ControlTree tree(nullptr, Panel_S{0, QSize(320, 240)});
    QCOMPARE(tree.topLevelItemCount(), 4);
    QCOMPARE(tree.topLevelItem(0)->text(0), QStringLiteral("switch function"));
    QCOMPARE(tree.topLevelItem(0)->child(0)->text(0), QStringLiteral("switch"));
    // Only the switch row names an icon file, and that file exists in the temporary directory.
    QVERIFY(!tree.topLevelItem(0)->child(0)->icon(0).isNull());
    QVERIFY(tree.topLevelItem(1)->isHidden());
    QVERIFY(tree.topLevelItem(1)->child(0)->isHidden());
    QVERIFY(!tree.topLevelItem(2)->isHidden());
    QCOMPARE(tree.topLevelItem(3)->child(0)->text(0), QStringLiteral("HVAC"));

    // Setting the same panel again rebuilds the rows without doubling the groups, and the first
    // kind's entry becomes the current item.
    tree.setPanel(Panel_S{0, QSize(320, 240)});
    QCOMPARE(tree.topLevelItemCount(), 4);
    QCOMPARE(tree.currentItem(), tree.topLevelItem(0)->child(0));
}

void tst_ControlTree::dragCarriesThePayloadBytes_data()
{
    // kind is both the top-level row and the index expected at the end of the payload.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("text");
    QTest::newRow("switch") << 0 << "switch function" << "switch";
    // Row 2 follows the hidden kind and still carries index 2, so hidden kinds do not shift the
    // indexes.
    QTest::newRow("after a hidden kind") << 2 << "scene function" << "scene";
    QTest::newRow("full page") << 3 << "HVAC function" << "HVAC";
}

void tst_ControlTree::dragCarriesThePayloadBytes()
{
    QFETCH(int, kind);
    QFETCH(QString, group);
    QFETCH(QString, text);
    ControlTree tree(nullptr, Panel_S{0, QSize(320, 240)});
    // QScopedPointer deletes the mime data, since no QDrag takes it here.
    QScopedPointer<QMimeData> data(tree.createDragData(tree.topLevelItem(kind)->child(0)));
    QVERIFY(data);
    // Four stream values in order: icon path, group text, kind text, kind index. All three kinds
    // expect the same icon path, although only the switch row names 0.png as its palette icon.
    const QByteArray expected = qt48String(m_iconDir + QStringLiteral("/0.png")) + qt48String(group)
                                + qt48String(text) + qt48Int(kind);
    // The payload is read under the literal format name, so the test also checks that MimeType is
    // that name.
    QCOMPARE(data->data(QStringLiteral("application/x-dnditemdata")), expected);
}

// A press on a row followed by a move of 30 pixels, beyond the start-drag distance, makes the
// palette start a drag, which RecordingTree records.
void tst_ControlTree::dragFromTheMouseScalesTheIconAndMarksGridKinds()
{
    RecordingTree tree(nullptr, Panel_S{0, QSize(320, 240)});
    tree.resize(300, 400);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    // Set before the press so the picture is scaled when the drag starts.
    PanelParameter::instance()->setSceneScale(2.0);

    // The full-page kind is not a grid kind.
    UiPointSetClass::instance()->m_location.m_standardSize = true;
    // Pressed at the centre of the entry's rectangle, so the press hits that entry and not its
    // group.
    QTreeWidgetItem *hvac = tree.topLevelItem(3)->child(0);
    QPoint at = tree.visualItemRect(hvac).center();
    QTest::mousePress(tree.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(tree.viewport(), at + QPoint(30, 0));
    QCOMPARE(tree.drags, 1);
    QCOMPARE(tree.pixmapSize, QSize(50, 30));
    QCOMPARE(tree.hotSpot, QPoint(25, 15));
    QVERIFY(!UiPointSetClass::instance()->m_location.m_standardSize);
    // Releases the first press so the second starts from a fresh press.
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, Qt::NoModifier, at + QPoint(30, 0));

    // A press on empty space keeps the current kind; the drag carries it.
    QTreeWidgetItem *sw = tree.topLevelItem(0)->child(0);
    tree.setCurrentItem(sw);
    // Below the rows of the four groups in a tree 400 pixels high; itemAt confirms that nothing is
    // there.
    const QPoint empty(150, 390);
    QVERIFY(!tree.itemAt(empty));
    QTest::mousePress(tree.viewport(), Qt::LeftButton, Qt::NoModifier, empty);
    QTest::mouseMove(tree.viewport(), empty + QPoint(0, -30));
    QCOMPARE(tree.drags, 2);
    // The second drag is of a grid kind, so the flag that the full-page drag cleared is set again.
    QVERIFY(UiPointSetClass::instance()->m_location.m_standardSize);
    // Read back with the same stream version it was written in. index starts at -1 so that a short
    // payload cannot pass as kind 0.
    QDataStream in(tree.payload);
    in.setVersion(QDataStream::Qt_4_8);
    QString icon, group, text;
    qint32 index = -1;
    in >> icon >> group >> text >> index;
    QCOMPARE(text, QStringLiteral("switch"));
    QCOMPARE(index, 0);
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton);
    // Put back here too, for the later slots in the same run.
    PanelParameter::instance()->setSceneScale(1.0);
}

void tst_ControlTree::groupEntryStartsNoDrag()
{
    RecordingTree tree(nullptr, Panel_S{0, QSize(320, 240)});
    tree.resize(300, 400);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    // Pressed on the group row, not on the kind entry under it.
    QPoint at = tree.visualItemRect(tree.topLevelItem(0)).center();
    QTest::mousePress(tree.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(tree.viewport(), at + QPoint(30, 0));
    QCOMPARE(tree.drags, 0);
    // No drag data for a group row, so neither the mouse nor a direct call starts a drag.
    QVERIFY(!tree.createDragData(tree.topLevelItem(0)));
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton);
}

QTEST_MAIN(tst_ControlTree)
#include "tst_controltree.moc"
