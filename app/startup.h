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

    // All steps in order; `translator` is filled (or left empty for English) and installed.
    void run(QTranslator &translator);

    void addPluginPath() const;
    void ensureScreensaverDir() const;
    // Reads the language code from "configure.ini" (creating it holding "0" when missing),
    // loads its translation and sets languageCode. Returns the code now in force.
    int loadTranslator(QTranslator &translator) const;

    // The translation file of a language code under the executable's folder; empty for
    // English and unknown codes.
    QString translationFile(int code) const;

private:
    static constexpr qint64 MaxCodeBytes = 64;

    QString m_executableDir;
    QString m_workingDir;
};
