#pragma once

#include "model/panelrecord.h"
#include "model/projectrecords.h"

#include <QObject>
#include <QString>

#include <functional>

// What the main window needs of the project life cycle (new, open, save, close, quit and
// restart). The main window sends menu actions to these slots and answers the signals;
// the project files code derives from it. Keeping the exchange behind this class lets the
// window be tested against a scripted counterpart that writes no file.
class ProjectLifeCycle : public QObject
{
    Q_OBJECT

public:
    // The shown project gathered into one record, as a save writes it.
    using Gatherer = std::function<Parameter_S()>;
    // Whether the shown project may be written; false once the editor has shown the user
    // what stops it.
    using SaveCheck = std::function<bool()>;

    using QObject::QObject;
    ~ProjectLifeCycle() override = default;

    // The current project's header-file path, "untitled.prj" for a project never saved.
    virtual QString projectFilePath() const = 0;
    virtual void setPanel(Panel_S panel) = 0;
    virtual void setNewProjectFlag(bool flag) = 0;
    virtual void sSetAllSetting(Parameter_S *parameters) = 0;

    // The editor gives the save its gatherer once; a save without one writes nothing and
    // says so.
    void setGatherer(Gatherer gatherer) { m_gatherer = std::move(gatherer); }
    const Gatherer &gatherer() const { return m_gatherer; }
    // Asked before every save writes anything, whatever asked for it (Save, Save As, Copy to
    // USB Drive, or the save question of Close, Quit, New, Open and a language change): a
    // refusal stops the save and the command that wanted it. A command that ends the
    // project without saving it is never stopped by it.
    void setSaveCheck(SaveCheck check) { m_saveCheck = std::move(check); }
    bool mayBeSaved() const { return !m_saveCheck || m_saveCheck(); }

signals:
    void eNew(Panel_S panel);
    void eOpen(Parameter_S *para_s);
    void eClose();
    void eSetRecentFile(QString path);
    // The shown project was gathered and written in full: it now counts as saved.
    void eSaveAllSettings();
    // The program is about to leave its event loop, and to start again when restart is
    // set: the last moment to store what the next start reads.
    void eQuitProgram(bool restart);

public slots:
    // New Project entries carry their model in the action's data (a Panel_S), so the
    // model is found without reading the translated menu text.
    virtual void sNewProject() = 0;
    virtual void sOpenProject() = 0;
    // Recent entries carry their path in the action's data as well as in their text.
    virtual void sOpenRecentProject() = 0;
    virtual void sSaveProject() = 0;
    virtual void sSaveAsProject() = 0;
    virtual void sSaveProjectToDisk(QString root) = 0;
    virtual void sCloseProject() = 0;
    virtual void sQuitProject() = 0;
    virtual void sCloseProjectNeedRestart() = 0;
    virtual void sNewOver() = 0;
    virtual void sOpenOver() = 0;
    virtual void sCloseOver() = 0;
    virtual void sChangeNeedSave() = 0;
    virtual void sChangePageNumFlg(bool state) = 0;
    virtual void exportMessage() = 0;

private:
    Gatherer m_gatherer;
    SaveCheck m_saveCheck;
};
