#pragma once

// What the program prepares before its main window: the plug-in folder, the screen-saver
// folder and the interface language. Settings files are relative to the working directory,
// data files to the executable's folder; both are given, so a test can point them anywhere.

#include <QString>

class QTranslator;

class Startup
{
public:
    Startup(const QString &executableDir, const QString &workingDir);

    // All steps in order; `translator` (the tool's texts) and `qtTranslator` (Qt's own texts:
    // the file dialogs and the standard buttons) are filled, or left empty for English, and
    // installed.
    void run(QTranslator &translator, QTranslator &qtTranslator);

    void addPluginPath() const;
    void ensureScreensaverDir() const;
    // Reads the language code from "configure.ini" (creating it holding "0" when missing),
    // loads its translation and sets languageCode. Returns the code now in force.
    int loadTranslator(QTranslator &translator) const;

    // The translation file of a language code under the executable's folder; empty for
    // English and unknown codes.
    QString translationFile(int code) const;

    // Loads Qt's own translations for a language code (see languageCode) from Qt's
    // translations folder; true when the interface now shows Qt's texts in that language.
    static bool loadQtTranslator(QTranslator &translator, int code);

    // The system's own error texts, which messages quote after the program's words ("Cannot
    // write ...: Permission denied"), in the language of a code where the C library has that
    // language's texts; true when it does. Elsewhere they stay in the system's language.
    static bool useSystemMessagesOf(int code);

private:
    static constexpr qint64 MaxCodeBytes = 64;

    QString m_executableDir;
    QString m_workingDir;
};
