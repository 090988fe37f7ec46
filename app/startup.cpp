#include "app/startup.h"

#include "model/languagecode.h"
#include "platform/filewriter.h"
#include "platform/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>

Startup::Startup(const QString &executableDir, const QString &workingDir)
    : m_executableDir(executableDir), m_workingDir(workingDir)
{
}

void Startup::run(QTranslator &translator, QTranslator &qtTranslator)
{
    // Qt 6 reads every tr() source text as UTF-8, so there is no codec to set first.
    qCDebug(lcApp) << (m_executableDir + QStringLiteral("/sources.rcc"));
    addPluginPath();
    ensureScreensaverDir();
    const int code = loadTranslator(translator);
    loadQtTranslator(qtTranslator, code);
    useSystemMessagesOf(code);
    // Installed even when empty, so a later load into them takes effect at once.
    QCoreApplication::installTranslator(&qtTranslator);
    QCoreApplication::installTranslator(&translator);
}

void Startup::addPluginPath() const
{
    QCoreApplication::addLibraryPath(m_executableDir + QStringLiteral("/plugins"));
}

void Startup::ensureScreensaverDir() const
{
    QDir working(m_workingDir);
    if (working.exists(QStringLiteral("screensaver_dir")))
        return;
    if (!working.mkdir(QStringLiteral("screensaver_dir")))
        qCWarning(lcApp) << "cannot create" << working.filePath(QStringLiteral("screensaver_dir"));
}

int Startup::loadTranslator(QTranslator &translator) const
{
    languageCode = 0;
    QFile configure(QDir(m_workingDir).filePath(QStringLiteral("configure.ini")));
    if (!configure.exists()) {
        // No line end after the code: the language switch writes it the same way.
        if (QString reason; !FileWriter::replace(configure.fileName(), QByteArrayLiteral("0"), &reason))
            qCWarning(lcApp) << "cannot create configure.ini" << reason;
        return languageCode;
    }
    if (!configure.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCWarning(lcApp) << "cannot read configure.ini" << configure.errorString();
        return languageCode;
    }
    // An empty file or a first line that is no number means English. A language code is a
    // few characters; a damaged file of one endless line is not read further.
    const int code = QString::fromUtf8(configure.readLine(MaxCodeBytes)).trimmed().toInt();
    const QString file = translationFile(code);
    if (file.isEmpty())
        return languageCode;
    // languageCode says what the interface speaks: a translation that is missing leaves
    // the program in English, and the manual follows that.
    if (translator.load(file))
        languageCode = code;
    else
        qCWarning(lcApp) << "cannot load translation" << file;
    return languageCode;
}

QString Startup::translationFile(int code) const
{
    switch (code) {
    case 1:
        return m_executableDir + QStringLiteral("/language_qm/tr_SC.qm");
    case 2:
        return m_executableDir + QStringLiteral("/language_qm/tr_de.qm");
    default:
        return QString();
    }
}

bool Startup::useSystemMessagesOf(int code)
{
#ifdef LC_MESSAGES
    // Only the messages category: numbers and dates keep the system's conventions.
    static const char *const english[] = {"C.UTF-8", "C.utf8", "C"};
    static const char *const chinese[] = {"zh_CN.UTF-8", "zh_CN.utf8", "zh_CN"};
    static const char *const german[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE"};
    const auto use = [](const char *const (&names)[3]) {
        for (const char *name : names) {
            if (std::setlocale(LC_MESSAGES, name))
                return true;
        }
        qCDebug(lcApp) << "no system messages for" << names[0];
        return false;
    };
    switch (code) {
    case 1:
        return use(chinese);
    case 2:
        return use(german);
    default:
        return use(english);
    }
#else
    Q_UNUSED(code);
    return false;
#endif
}

bool Startup::loadQtTranslator(QTranslator &translator, int code)
{
    // The file dialogs and the buttons of the standard boxes are Qt's; without Qt's own
    // catalogue ("qt_de.qm", which pulls in "qtbase_de.qm" and the others) they stay English
    // in a translated interface.
    QString language;
    switch (code) {
    case 1:
        language = QStringLiteral("zh_CN");
        break;
    case 2:
        language = QStringLiteral("de");
        break;
    default:
        return false;
    }
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator.load(QLocale(language), QStringLiteral("qt"), QStringLiteral("_"), folder))
        return true;
    qCWarning(lcApp) << "no Qt translation for" << language << "in" << folder;
    return false;
}
