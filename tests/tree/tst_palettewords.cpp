/*
 * Checks, for every model of the shipped catalogue and in English, Chinese and German, that the
 * palette's texts are the ones the page accepts and that every visible kind really lands on a
 * page. For each model the panel is set first, then a ControlTree is built, and its rows are
 * compared kind by kind with the translated label and group ControlKinds gives for the catalogue
 * name. The second slot reuses the first one's data and drops each kind's drag data onto a fresh
 * GraphicsScene, counting the controls placed. Both slots install a translator and set the global
 * languageCode before building anything.
 */
#include "items/controlkinds.h"
#include "items/nodeui.h"
#include "model/languagecode.h"
#include "model/panelparameter.h"
#include "scene/graphicsscene.h"
#include "tree/controltree.h"

#include "../scene/scenetesting.h"

#include <QGraphicsItem>
#include <QMimeData>

#include <QTranslator>
#include <QtTest>

// A drop is accepted only when the palette's texts equal the page's own translations, so
// the shipped catalogue names and both translation files must agree for every kind of
// every model.
class tst_PaletteWords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void paletteTextsAreThePagesWords_data();
    void paletteTextsAreThePagesWords();
    void everyPaletteKindDropsOntoAPage_data();
    void everyPaletteKindDropsOntoAPage();
};

void tst_PaletteWords::initTestCase()
{
    // Both slots read the models and kinds from this file, from the build's bin directory.
    PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
}

void tst_PaletteWords::paletteTextsAreThePagesWords_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("qm");
    // English needs no translation file: the source texts are the English words.
    QTest::newRow("english") << 0 << QString();
    QTest::newRow("chinese") << 1 << QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_SC.qm");
    QTest::newRow("german") << 2 << QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/tr_de.qm");
}

void tst_PaletteWords::paletteTextsAreThePagesWords()
{
    QFETCH(int, language);
    QFETCH(QString, qm);
    QTranslator translator;
    if (!qm.isEmpty()) {
        QVERIFY(translator.load(qm));
        QCoreApplication::installTranslator(&translator);
    }
    // Set together with the translator and before any tree is built, so that palette and page use
    // the same language.
    languageCode = language;

    const PanelModelList models = PanelParameter::instance()->panelModels();
    // An empty model list would make the loops below check nothing.
    QVERIFY(!models.types.isEmpty());
    int checked = 0;
    for (int m = 0; m < models.types.size(); ++m) {
        // types and sizes are parallel lists: index m pairs a panel type with its size.
        const Panel_S panel{models.types.at(m), models.sizes.at(m)};
        // The kinds are those of the current panel, so it is set before the tree is built and
        // before kinds is read.
        PanelParameter::instance()->setPanel(panel);
        ControlTree tree(nullptr, panel);
        const QList<ControlKindSetting> kinds = PanelParameter::instance()->controlUiSetting().kinds;
        // One group per catalogue kind, hidden ones included, so row k and kinds.at(k) are the
        // same kind.
        QCOMPARE(tree.topLevelItemCount(), kinds.size());
        for (int k = 0; k < kinds.size(); ++k) {
            // Null when the catalogue names a kind ControlKinds does not know; the failure then
            // shows that name.
            const ControlKind *known = ControlKinds::ofCatalogueName(kinds.at(k).name);
            QVERIFY2(known, qPrintable(kinds.at(k).name));
            QTreeWidgetItem *group = tree.topLevelItem(k);
            const QString where = QStringLiteral("model %1 kind %2").arg(panel.panel_type).arg(kinds.at(k).name);
            QVERIFY2(group->child(0)->text(0) == known->translatedLabel(),
                     qPrintable(where + ": " + group->child(0)->text(0)));
            // The page knows the music kind by its kind text alone.
            if (!known->groupByWord)
                QVERIFY2(group->text(0) == known->translatedGroup(), qPrintable(where + ": " + group->text(0)));
            ++checked;
        }
    }
    // Guards against loops that ran zero times and passed.
    QVERIFY(checked > 0);
    QCoreApplication::removeTranslator(&translator);
    // languageCode is global and would carry over to the next data row otherwise.
    languageCode = 0;
}

void tst_PaletteWords::everyPaletteKindDropsOntoAPage_data()
{
    // The same three languages and translation files as the first slot.
    paletteTextsAreThePagesWords_data();
}

void tst_PaletteWords::everyPaletteKindDropsOntoAPage()
{
    QFETCH(int, language);
    QFETCH(QString, qm);
    QTranslator translator;
    if (!qm.isEmpty()) {
        QVERIFY(translator.load(qm));
        QCoreApplication::installTranslator(&translator);
    }
    languageCode = language;

    const PanelModelList models = PanelParameter::instance()->panelModels();
    int dropped = 0;
    for (int m = 0; m < models.types.size(); ++m) {
        const Panel_S panel{models.types.at(m), models.sizes.at(m)};
        // Called for each model before its tree and pages are built.
        SceneTesting::useModel(panel);
        ControlTree tree(nullptr, panel);
        for (int k = 0; k < tree.topLevelItemCount(); ++k) {
            QTreeWidgetItem *kind = tree.topLevelItem(k)->child(0);
            // A hidden kind cannot be dragged from the palette, so it is not dropped either.
            if (kind->isHidden())
                continue;
            // One fresh page per kind: full-page kinds need an empty page.
            GraphicsScene page(nullptr, panel);
            // The centre of the page, e.g. (240, 136) on a 480×272 panel.
            const QPointF at(panel.panel_size.width() / 2.0, panel.panel_size.height() / 2.0);
            const QString where = QStringLiteral("model %1 kind %2").arg(panel.panel_type).arg(kind->text(0));
            // The failure names the model and the kind whose drop the page refused.
            QVERIFY2(SceneTesting::drop(&page, tree.createDragData(kind), at), qPrintable(where));
            int controls = 0;
            for (QGraphicsItem *item : page.items()) {
                // Placed controls have item types UserType + 1 to UserType + 11; other items on
                // the page fall outside this range and are not counted.
                if (item->type() >= QGraphicsItem::UserType + 1 && item->type() <= QGraphicsItem::UserType + 11) {
                    ++controls;
                    // A translated interface calls the placed control what the palette calls
                    // its kind (the thermostat's name stays empty).
                    const QString name = dynamic_cast<NodeUI *>(item)->name();
                    if (language != 0 && !name.isEmpty())
                        QVERIFY2(name == kind->text(0), qPrintable(where + QStringLiteral(": ") + name));
                }
            }
            // Exactly one control per drop: none means the drop placed nothing, two would mean it
            // placed the kind twice.
            QVERIFY2(controls == 1, qPrintable(where));
            ++dropped;
        }
    }
    // At least one kind must have been dropped for the test to mean anything.
    QVERIFY(dropped > 0);
    QCoreApplication::removeTranslator(&translator);
    languageCode = 0;
}

QTEST_MAIN(tst_PaletteWords)
#include "tst_palettewords.moc"
