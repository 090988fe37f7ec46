#pragma once

// The project the pictures show, built the way an installer builds one: a new project of a
// shipped panel model with named pages, controls with their addresses written into the
// project's records, saved by the program's own save and opened again by its own Open
// Project. The main window the pictures are taken of is the program's own, on the program's
// own project life cycle.

#include "model/panelrecord.h"
#include "model/projectrecords.h"

#include <QString>
#include <QStringList>

class ChosenFile;
class GraphicsScene;
class MainWindow;
class NodeUI;

class Showcase
{
public:
    enum Family { Knx, Rs485 };

    // binDir: the folder of setting.db and sources.rcc; workDir: where projects are saved.
    Showcase(const QString &binDir, const QString &workDir, ChosenFile *files);
    ~Showcase();

    // Shows the project of that family, building and saving it the first time. False, with
    // error() saying why, when the program did not show it.
    bool open(Family family);
    Family family() const { return m_family; }

    MainWindow &window() { return *m_window; }
    // The file the program's file dialogs pick.
    ChosenFile &files() { return *m_files; }
    // Shows the page of that row of the page list in the page view.
    GraphicsScene *showPage(int row);
    // The control of an item type (items/itemtype.h) on the page shown, the nth of its kind.
    NodeUI *control(int type, int nth = 0);
    // Clicks a control in the page view, as the installer selects it.
    void click(NodeUI *item);

    QString error() const { return m_error; }

    // Lets the program finish what it posted: repaints, windows deleted on close.
    static void settle();
    // A text of the project in the interface language.
    static QString say(const char *english, const char *chinese);

private:
    bool startProject(const Panel_S &panel, const QStringList &pageNames);
    Parameter_S buildKnx(Parameter_S record) const;
    Parameter_S buildRs485(Parameter_S record) const;
    bool save(const Parameter_S &record, const QString &headerPath);

    QString m_binDir;
    QString m_workDir;
    ChosenFile *m_files;
    MainWindow *m_window;
    Family m_family = Knx;
    bool m_shown = false;
    QString m_error;
};
