#pragma once

#include "project/projectlifecycle.h"

#include <functional>

// A project life cycle kept in memory, for testing the main window's side of the handshake
// without project files: new projects (with the bus family question), close, quit and the
// restart after a language change. Opening and saving say that they are not available.
class InMemoryLifeCycle : public ProjectLifeCycle
{
    Q_OBJECT

public:
    explicit InMemoryLifeCycle(QObject *parent = nullptr);

    QString projectFilePath() const override;
    void setPanel(Panel_S panel) override;
    void setNewProjectFlag(bool flag) override;
    void sSetAllSetting(Parameter_S *parameters) override;

    // How the program ends; tests replace it, since quitting ends their own event loop.
    void setQuitFunction(std::function<void()> quit) { m_quit = std::move(quit); }
    bool isProjectOpen() const { return m_projectOpen; }
    bool isRestartPending() const { return m_restart; }

public slots:
    void sNewProject() override;
    void sOpenProject() override;
    void sOpenRecentProject() override;
    void sSaveProject() override;
    void sSaveAsProject() override;
    void sSaveProjectToDisk(QString root) override;
    void sCloseProject() override;
    void sQuitProject() override;
    void sCloseProjectNeedRestart() override;
    void sNewOver() override;
    void sOpenOver() override;
    void sCloseOver() override;
    void sChangeNeedSave() override;
    void sChangePageNumFlg(bool state) override;
    void exportMessage() override;

    void eGetPanelandProtol(Panel_S panel);
    void eSetProtol(Panel_S panel);

private:
    enum class Pending { None, New, Close, Quit };

    // True when the open project may go: saved, or the user agrees to lose the changes.
    bool mayDiscardProject();
    void notAvailable();
    void finish();

    Pending m_pending = Pending::None;
    Panel_S m_panel;
    Panel_S m_chosen;
    bool m_projectOpen = false;
    bool m_hasPages = false;
    bool m_unsaved = false;
    bool m_restart = false;
    bool m_newProject = false;
    std::function<void()> m_quit;
};
