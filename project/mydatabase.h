#pragma once

// The life of the one project the program shows: new, open (also from the recent list),
// save, save as, copy to a drive, close, quit and quit-and-restart.
//
// The main window sends its menu actions to the slots and answers the signals over direct
// connections: eNew with eNewOver (sNewOver), eOpen with eOpenOver (sOpenOver) and eClose
// with eCloseOver (sCloseOver). A whole command therefore runs nested within the one call
// from the menu; m_state says which command is pending while the main window builds or
// removes the project. A save is one pass that takes the shown project from the gatherer
// the main window installed (ProjectSaver) and then continues the pending command.
//
// Every question and message goes through the platform seams, the bus family question
// through FamilyQuestion, so each path runs in a test without a window.

#include "project/projectlifecycle.h"
#include "model/panelrecord.h"

#include <QString>
#include <QStringList>

struct Parameter_S;
struct SaveResult;
class DatabaseHandler;
class ModelCatalogue;

class MyDatabase : public ProjectLifeCycle
{
    Q_OBJECT

public:
    enum ProjectState { STATE_NONE, STATE_NEW, STATE_CLOSE, STATE_SAVE, STATE_OPEN, STATE_QUIT };
    Q_ENUM(ProjectState)

    // catalogue: the panel catalogue the models come from; the program's own by default.
    explicit MyDatabase(QObject *parent = nullptr, ModelCatalogue *catalogue = nullptr);
    ~MyDatabase() override;

    QString projectFilePath() const override;
    void setPanel(Panel_S panel) override;
    bool isNewProject() const { return m_new_project; }
    void setNewProjectFlag(bool flag) override { m_new_project = flag; }
    void clearProjectData();

    DatabaseHandler *databaseHandler() const { return m_db_handler; }
    Parameter_S *projectRecord() const { return m_para_s; }
    ProjectState state() const { return m_state; }
    bool isSaved() const { return m_saved; }
    bool isProjectOpen() const { return m_project_open; }
    bool willRestart() const { return m_restart; }

signals:
    // eNew, eOpen, eClose, eSaveAllSettings, eSetRecentFile and eQuitProgram come with
    // ProjectLifeCycle.
    void setPanelandProtol(Panel_S panel);
    void sSetProtol(Panel_S panel);

public slots:
    void sNewProject() override;
    void eGetPanelandProtol(Panel_S panel);
    void eSetProtol(Panel_S panel);
    void sOpenProject() override;
    void sOpenRecentProject() override;
    void sSaveProject() override;
    void sSaveAsProject() override;
    void sSaveProjectToDisk(QString disk) override;
    void sCloseProject() override;
    void sQuitProject() override;
    void sCloseProjectNeedRestart() override;
    void sNewOver() override;
    void sOpenOver() override;
    void sCloseOver() override;
    void sChangeNeedSave() override;
    void sChangePageNumFlg(bool state) override;
    void sSetAllSetting(Parameter_S *para_s) override;
    void exportMessage() override;
    QStringList getAllMessages();

private:
    // A New Project entry's text (or the panel record in its data) names its model.
    bool findModel(const QString &entryText, const QVariant &entryData, Panel_S *panel) const;
    void askSaveChanges();
    void openProjectDialog();
    void openProjectFile();
    // The folder, database and panel type checks of an open; tells the user what failed.
    // tellRecovery: what recovery of an interrupted save finds is told (false where the
    // same open has told it once already, before the shown project was closed).
    bool checkProject(const QString &headerPath, Panel_S *panel, bool tellRecovery = true);
    // Why a save does not write into dir, which exists and is no project, and what the
    // user can do; removed names what the settling of an interrupted save there removed.
    QString notAProjectFolder(const QString &dir, const QStringList &removed) const;
    // The question before a copy replaces the project folder dir on a drive, whose header
    // is header: what can be told of the project there, which is no copy of this one's
    // last save.
    QString driveReplaceQuestion(const QString &dir, const QString &header) const;
    // Saves to the target of the flags, then continues the pending command.
    void saveProjectFiles();
    // The header path the save goes to, after the user's questions; replaceFolder tells that
    // the folder there holds a project to replace. Empty when the save ends here, *ended
    // then saying why.
    QString saveTarget(bool *replaceFolder, SaveResult *ended);
    // Tells the user what failed, or marks the project saved and continues the command.
    void finishSave(const SaveResult &result);
    void startNewProject(const Panel_S &panel);
    void switchModel(const Panel_S &panel);
    // Gives up the pending command: the project stays as it is shown.
    void abandonCommand();
    void quitProgram();

    bool m_saved = true;
    bool m_project_open = false;
    bool m_restart = false;
    bool m_has_pages = false;
    bool m_save_to_disk = false;
    bool m_save_in_place = false;
    bool m_open_recent = false;
    bool m_new_project = false;
    Parameter_S *m_para_s;
    ProjectState m_state = STATE_NONE;
    QString m_disk_name;
    DatabaseHandler *m_db_handler;

    ModelCatalogue *m_catalogue;
    // The model of a New Project command, waiting until the shown project is closed.
    Panel_S m_pending_panel;
    // The header file an Open command goes to, waiting until the shown project is closed.
    QString m_open_header;
    // The project the open under way has checked before it closed the shown one.
    QString m_checked_header;
};
