/*
 * A Qt test that compares the committed Chinese and German .ts files with what lupdate makes of
 * the current sources, and checks those files against each other. readMessages parses a .ts file
 * into flat context, source and translation records, and every check uses it. The per-folder check
 * regenerates a temporary copy for each language and compares it with the committed file. The two
 * other checks read only the committed folder: one matches file names to source folders and their
 * language attribute, the other compares the translations of length texts across all files of a
 * language.
 */
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

// Runs lupdate over each source folder into copies of its committed pair of .ts files. A
// text lupdate reports as new, unfinished or vanished means the pair was not regenerated
// and translated after the sources changed: the Chinese or German interface would show
// English, or a translation would be lost on the next regeneration.
class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eachFolderHasEveryTextTranslated_data();
    void eachFolderHasEveryTextTranslated();
    void eachPairBelongsToASourceFolder();
    void eachLengthReadsAlikeInEveryWindow();

private:
    // One entry per message element, carrying the name of the context it was read in.
    struct Message
    {
        QString context;
        QString source;
        QString type;  // "", "unfinished", "vanished" or "obsolete"
        // Set from whether the translation text is empty, whatever the type says.
        bool translated = false;
        QString translation;
    };
    // The messages of a .ts file; an unreadable or damaged file sets error. A file that does
    // not exist has none.
    static QList<Message> readMessages(const QString &tsFile, QString *error, QString *language = nullptr);
    static QString describe(const Message &message);

    // The committed .ts files live here, named folder_language.ts.
    const QString m_translations = QStringLiteral(PANELCONFIG_SOURCE_DIR "/data/translations");
    const QStringList m_folders = QString::fromLatin1(PANELCONFIG_TRANSLATED_DIRS).split(QLatin1Char(','));
    // Each folder needs one file per code here, and this order decides the order problems are
    // listed in.
    const QStringList m_languages = {QStringLiteral("zh"), QStringLiteral("de")};
};

QList<tst_Translations::Message> tst_Translations::readMessages(const QString &tsFile, QString *error,
                                                               QString *language)
{
    QList<Message> messages;
    QFile file(tsFile);
    // A missing file is no error; an empty result then makes every regenerated message count as
    // new.
    if (!file.exists())
        return messages;
    if (!file.open(QIODevice::ReadOnly)) {
        *error = tsFile + QStringLiteral(": ") + file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) {
        *error = tsFile + QStringLiteral(": no TS file");
        return messages;
    }
    if (language)
        *language = xml.attributes().value(QLatin1String("language")).toString();
    // Each nested readNextStartElement loop ends at its parent's end tag, so the loops consume the
    // document level by level.
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                // Messages take the last name seen; a message before any name gets an empty
                // context.
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                Message message;
                message.context = context;
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("source")) {
                        message.source = xml.readElementText();
                    } else if (xml.name() == QLatin1String("translation")) {
                        message.type = xml.attributes().value(QLatin1String("type")).toString();
                        // IncludeChildElements takes the text of child elements such as plural
                        // forms instead of failing on them.
                        message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                        message.translated = !message.translation.isEmpty();
                    } else {
                        xml.skipCurrentElement();
                    }
                }
                // Added even with no source or translation element, so such messages show as
                // unfinished or new.
                messages << message;
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    // Whatever was read before the error is still returned.
    if (xml.hasError())
        *error = tsFile + QStringLiteral(": ") + xml.errorString();
    return messages;
}

QString tst_Translations::describe(const Message &message)
{
    // For context "Dialog" and source "1 bit" this gives Dialog "1 bit".
    return message.context + QStringLiteral(" \"") + message.source + QLatin1Char('"');
}

void tst_Translations::initTestCase()
{
    QVERIFY2(QFile::exists(QStringLiteral(PANELCONFIG_LUPDATE)), PANELCONFIG_LUPDATE);
    QVERIFY(!m_folders.isEmpty());
}

void tst_Translations::eachFolderHasEveryTextTranslated_data()
{
    QTest::addColumn<QString>("folder");
    // One row per folder, named after it, so a failure names the folder.
    for (const QString &folder : m_folders)
        QTest::newRow(qPrintable(folder)) << folder;
}

void tst_Translations::eachFolderHasEveryTextTranslated()
{
    QFETCH(QString, folder);
    // A fresh scratch folder per row, removed when the row ends; the committed files are never
    // touched.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());

    QStringList problems;
    for (const QString &language : m_languages) {
        const QString name = folder + QLatin1Char('_') + language + QStringLiteral(".ts");
        const QString committed = QDir(m_translations).filePath(name);
        const QString copy = scratch.filePath(name);
        // When there is no committed file, lupdate creates the copy from scratch.
        if (QFile::exists(committed))
            QVERIFY(QFile::copy(committed, copy));

        // Without -no-obsolete, so that a text gone from the sources shows as vanished.
        QProcess lupdate;
        // Merged so that a failure message holds both stdout and stderr.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // -locations none keeps the result unchanged when source lines move.
        lupdate.start(QStringLiteral(PANELCONFIG_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral("-I"), QStringLiteral(PANELCONFIG_SOURCE_DIR),
                       QStringLiteral(PANELCONFIG_SOURCE_DIR "/") + folder, QStringLiteral("-ts"), copy});
        QVERIFY(lupdate.waitForFinished(60000));
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAll().constData());

        QString error;
        // Both reads share error; it keeps the last failure of either file.
        const QList<Message> before = readMessages(committed, &error);
        const QList<Message> after = readMessages(copy, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Known by context and source only; a changed translation is not a difference.
        QSet<QPair<QString, QString>> known;
        for (const Message &message : before)
            known.insert({message.context, message.source});
        for (const Message &message : after) {
            QString problem;
            // Vanished wins over new, and new over unfinished, so each message is reported once;
            // e.g. a new text lupdate marks unfinished is listed only as new.
            if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete"))
                problem = QStringLiteral("vanished");
            else if (!known.contains({message.context, message.source}))
                problem = QStringLiteral("new");
            else if (message.type == QLatin1String("unfinished") || !message.translated)
                problem = QStringLiteral("unfinished");
            if (!problem.isEmpty())
                problems << name + QStringLiteral(": ") + problem + QStringLiteral(": ") + describe(message);
        }
    }
    // Problems of both languages are gathered first so one run lists them all.
    QVERIFY2(problems.isEmpty(),
             qPrintable(QStringLiteral("regenerate with the lupdate target and translate:\n")
                        + problems.join(QLatin1Char('\n'))));
}

// A pair of a folder that is not in the source list would never be regenerated or checked;
// a pair short of one language leaves that language in English.
void tst_Translations::eachPairBelongsToASourceFolder()
{
    // Group 1 is the folder and group 2 the language, so a name with any other suffix fails below.
    const QRegularExpression pattern(QStringLiteral("^(.+)_(zh|de)\\.ts$"));
    const QHash<QString, QLocale::Language> expectedLanguage = {{QStringLiteral("zh"), QLocale::Chinese},
                                                                {QStringLiteral("de"), QLocale::German}};
    const QStringList files = QDir(m_translations).entryList({QStringLiteral("*.ts")}, QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QString &name : files) {
        const QRegularExpressionMatch match = pattern.match(name);
        QVERIFY2(match.hasMatch(), qPrintable(name));
        const QString folder = match.captured(1);
        QVERIFY2(m_folders.contains(folder), qPrintable(name + QStringLiteral(": no source folder ") + folder));
        for (const QString &language : m_languages) {
            const QString partner = folder + QLatin1Char('_') + language + QStringLiteral(".ts");
            // Also checks the file's own language, which always passes.
            QVERIFY2(files.contains(partner), qPrintable(name + QStringLiteral(" without ") + partner));
        }
        QString language;
        QString error;
        // Only the language attribute and a parse error matter here.
        readMessages(QDir(m_translations).filePath(name), &error, &language);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // QLocale reduces a code such as "de_DE" to its language before comparing.
        QVERIFY2(QLocale(language).language() == expectedLanguage.value(match.captured(2)),
                 qPrintable(name + QStringLiteral(": language ") + language));
    }
}

// A datapoint length is one thing wherever it is shown: the property tree, the setting
// dialogs, the address list and a control's tooltip name it alike in each language, or an
// installer reads "1 Bit" in one window and "1位" in the next. The sources differ in case
// ("1 bit", "2 bytes"), the translations must not.
void tst_Translations::eachLengthReadsAlikeInEveryWindow()
{
    // Matches a leading count with bit or byte in any case, e.g. "1 Bit" or "2bytes", and ignores
    // what follows.
    const QRegularExpression length(QStringLiteral("^\\d+ ?(bit|byte)"), QRegularExpression::CaseInsensitiveOption);
    QStringList problems;
    for (const QString &language : m_languages) {
        // Reset per language, so Chinese and German texts are compared only among themselves.
        QHash<QString, Message> first;
        const QStringList files =
            QDir(m_translations).entryList({QStringLiteral("*_") + language + QStringLiteral(".ts")}, QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString &name : files) {
            QString error;
            const QList<Message> messages = readMessages(QDir(m_translations).filePath(name), &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            for (const Message &message : messages) {
                // Untranslated messages are skipped, so an empty translation never clashes.
                if (!message.translated || !length.match(message.source).hasMatch())
                    continue;
                // "2 Bytes" becomes "2 bytes" and then "2 byte", matching "2 byte"; "2bytes"
                // becomes "2byte" and stays a separate key.
                const QString key =
                    message.source.toLower().simplified().replace(QStringLiteral("bytes"), QStringLiteral("byte"));
                // The first translation found for a key is the reference; each later one that
                // differs is reported against it.
                const auto known = first.constFind(key);
                if (known == first.cend())
                    first.insert(key, message);
                else if (known->translation != message.translation)
                    problems << language + QStringLiteral(": ") + describe(message) + QStringLiteral(" reads \"")
                                    + message.translation + QStringLiteral("\", ") + describe(*known)
                                    + QStringLiteral(" \"") + known->translation + QLatin1Char('"');
            }
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// GUILESS runs the test under a QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(tst_Translations)
#include "tst_translations.moc"
