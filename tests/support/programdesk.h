#pragma once

// What a test of the real main window runs in: a working folder of its own (the program
// writes "project.rcp" and its projects there), the scripted desktop seams and a fixed
// clock, English, the 3.5" model as the current panel, and KNX wherever a New Project entry
// offers both families. Made in a test's init() and dropped in its cleanup().

#include "scriptedseams.h"

#include "model/languagecode.h"
#include "model/panelparameter.h"
#include "project/familyquestion.h"

#include <QDir>
#include <QTemporaryDir>

namespace Testing {

class ProgramDesk
{
public:
    ProgramDesk()
        : m_previousDir(QDir::currentPath())
    {
        m_inDir = dir.isValid() && QDir::setCurrent(dir.path());
        languageCode = 0;
        PanelParameter::instance()->setPanel(Panel_S{0, QSize(320, 240)});
        FamilyQuestion::setAsker([](Panel_S *) { return true; });
    }
    ~ProgramDesk()
    {
        FamilyQuestion::setAsker({});
        QDir::setCurrent(m_previousDir);
    }
    ProgramDesk(const ProgramDesk &) = delete;
    ProgramDesk &operator=(const ProgramDesk &) = delete;

    // The program works in the folder of its own.
    bool ready() const { return m_inDir; }
    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    ScriptedDrives drives;
    ScriptedMessages messages;
    ScriptedFileDialogs dialogs;
    ScriptedDesktop desktop;
    FixedClock clock{QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3))};

private:
    QString m_previousDir;
    bool m_inDir = false;
};

} // namespace Testing
