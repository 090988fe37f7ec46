#pragma once

// The decimal comma of the thermostat's decimal boxes, read whatever the desktop's locale and
// the interface language: one test program for each process locale
// (tst_everyfield_decimalcomma_c.cpp and tst_everyfield_decimalcomma_de.cpp).

#include "everyfield.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

#include <clocale>
#include <memory>

namespace EveryField {

class DecimalComma
{
public:
    void initTestCase()
    {
        m_startLocale = std::setlocale(LC_ALL, nullptr);
        initProgram();
    }

    void cleanup()
    {
        Testing::closeAllWindows();
        restoreProcessLocale();
    }

    void addRows(const char *locale);
    void decimalCommaIsReadWhateverTheLocale();

private:
    bool useProcessLocale(const QString &name);
    void restoreProcessLocale();

    std::unique_ptr<QTemporaryDir> m_generatedLocales;
    QByteArray m_startLocale;
};

// The process runs in the locale named, as a desktop in that locale starts it: the C
// library's and Qt's default locale. A locale the system lacks is generated into a folder of
// the test's own (LOCPATH), as an installer's desktop would have it installed; false when
// that cannot be done here.
inline bool DecimalComma::useProcessLocale(const QString &name)
{
    const QByteArray locale = name.toLatin1();
    qputenv("LC_ALL", locale);
    if (!std::setlocale(LC_ALL, locale.constData())) {
        if (!m_generatedLocales) {
            m_generatedLocales = std::make_unique<QTemporaryDir>();
            const QString language = name.section(QLatin1Char('.'), 0, 0);
            const QString charmap = name.section(QLatin1Char('.'), 1);
            QProcess::execute(QStringLiteral("localedef"),
                              {QStringLiteral("-i"), language, QStringLiteral("-f"), charmap,
                               m_generatedLocales->filePath(name)});
        }
        qputenv("LOCPATH", QFile::encodeName(m_generatedLocales->path()));
        if (!std::setlocale(LC_ALL, locale.constData()))
            return false;
    }
    QLocale::setDefault(name.startsWith(QLatin1String("C.")) ? QLocale::c()
                                                             : QLocale(name.section(QLatin1Char('.'), 0, 0)));
    return true;
}

inline void DecimalComma::restoreProcessLocale()
{
    qunsetenv("LC_ALL");
    qunsetenv("LOCPATH");
    std::setlocale(LC_ALL, m_startLocale.constData());
    QLocale::setDefault(QLocale::c());
}

// The rows of the process locale named (as "C.UTF-8").
inline void DecimalComma::addRows(const char *locale)
{
    QTest::addColumn<QString>("processLocale");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("tenths"); // the record's tenths
    QTest::addColumn<QString>("shownAgain"); // empty for a refused text

    struct Case
    {
        const char *name;
        const char *field;
        const char *keys;
        int tenths;
        const char *english;
        const char *german;
    };
    // The thermostat's "Correction" (Korrektur, -5.0 to 5.0), "Interval Time"
    // (Intervallzeit, 5.0 to 60.0) and comfort setpoint (5.0 to 40.0).
    const Case cases[] = {
        {"correction 0,5", "doubleSpinBox_indoor_temperature_correction", "0,5", 5, "0.5", "0,5"},
        {"correction 0.5", "doubleSpinBox_indoor_temperature_correction", "0.5", 5, "0.5", "0,5"},
        {"correction -1,5", "doubleSpinBox_indoor_temperature_correction", "-1,5", -15, "-1.5", "-1,5"},
        {"interval 12,5", "doubleSpinBox_interva_time", "12,5", 125, "12.5", "12,5"},
        {"comfort 26,5", "doubleSpinBox_comfort_cool", "26,5", 265, "26.5", "26,5"},
        // Refused as typed, not as the 25 or 123 a dropped sign made of it.
        {"interval 2,5 below the range", "doubleSpinBox_interva_time", "2,5", 0, "", ""},
        {"correction 1,2,3", "doubleSpinBox_indoor_temperature_correction", "1,2,3", 0, "", ""},
        {"correction 0,5x", "doubleSpinBox_indoor_temperature_correction", "0,5x", 0, "", ""},
    };
    for (const char *language : {"English", "German"}) {
        const bool german = qstrcmp(language, "German") == 0;
        for (const Case &c : cases) {
            QTest::addRow("%s, %s interface: %s", locale, language, c.name)
                << QString::fromLatin1(locale) << QString::fromLatin1(german ? "tr_de" : "")
                << QString::fromLatin1(c.field) << QString::fromUtf8(c.keys) << c.tenths
                << QString::fromUtf8(german ? c.german : c.english);
        }
    }
}

// A decimal box reads "," and "." alike whatever the process locale and the interface
// language, stores exactly the number typed and shows it with the interface's sign; a text
// that is no number is refused by name, quoted as typed, and the record is left alone.
inline void DecimalComma::decimalCommaIsReadWhateverTheLocale()
{
    QFETCH(QString, processLocale);
    QFETCH(QString, translation);
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(int, tenths);
    QFETCH(QString, shownAgain);
    if (!useProcessLocale(processLocale))
        QSKIP(qPrintable(processLocale + QStringLiteral(" is not installed and cannot be generated here")));
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(PANELCONFIG_BIN_DIR "/language_qm/") + translation));
        QCoreApplication::installTranslator(&translator);
    }
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

    const Thermostat_S record = thermostatPreset(QStringLiteral("separate continuous"));
    const auto open = [](const Thermostat_S &r) {
        auto *dialog = new ThermostatSettingDialog;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->mSetParameter(r);
        activate(dialog);
        return dialog;
    };
    Testing::ScriptedMessages messages;
    ThermostatSettingDialog *dialog = open(record);
    QSignalSpy saved(dialog, &ThermostatSettingDialog::eSaveParameter);
    QWidget *box = named<DecimalBox>(dialog, qPrintable(field));
    typeInto(box, keys);
    QCOMPARE(shownText(box), keys);
    QTest::mouseClick(named<QPushButton>(dialog, "pushButton_ok"), Qt::LeftButton);

    const std::pair<const char *, int Thermostat_S::*> members[] = {
        {"doubleSpinBox_indoor_temperature_correction", &Thermostat_S::temperature_sensor_correction},
        {"doubleSpinBox_interva_time", &Thermostat_S::init_timer_period},
        {"doubleSpinBox_comfort_cool", &Thermostat_S::setpoint_value_cool_comfort},
    };
    int Thermostat_S::*member = nullptr;
    for (const auto &[name, m] : members) {
        if (field == QLatin1String(name))
            member = m;
    }
    QVERIFY(member);

    if (shownAgain.isEmpty()) {
        QCOMPARE(saved.count(), 0);
        QCOMPARE(messages.shown.size(), 1);
        // Named and quoted exactly as typed, in the interface language's quotes.
        const QString text = messages.lastText();
        QVERIFY2(text.startsWith(FieldTexts::numberRefused(Fields::fieldName(box), keys)), qPrintable(text));
        QCOMPARE(shownText(box), keys);
        QVERIFY(FieldMark::isSet(box));
        return;
    }
    QCOMPARE(messages.shown.size(), 0);
    QCOMPARE(saved.count(), 1);
    const Thermostat_S stored = saved.last().first().value<Thermostat_S>();
    QCOMPARE(stored.*member, tenths);
    QWidget *again = open(stored);
    QWidget *shown = named<DecimalBox>(again, qPrintable(field));
    Fields::reveal(shown);
    QCOMPARE(shownText(shown), shownAgain);
}

} // namespace EveryField
