/*
 * Keeps a project's open, unsaved, page and pending-request state in memory, and emits eNew,
 * eClose and eQuitProgram, then waits for the replies sNewOver and sCloseOver. A new project takes
 * its bus type from the panel catalogue, or from a protocol dialog when the catalogue leaves both
 * families open. If a project is already open, the chosen panel is stored as a pending New and
 * applied only after sCloseOver. Quit and restart end in finish, which may relaunch the program
 * before calling the replaceable quit function. Opening, saving and export only show a notice.
 */
#include "inmemorylifecycle.h"

#include "app/protolsetting.h"
#include "model/busformat.h"
#include "model/panelparameter.h"
#include "platform/platform.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>

InMemoryLifeCycle::InMemoryLifeCycle(QObject *parent)
    : ProjectLifeCycle(parent)
    , m_quit([] { QCoreApplication::quit(); })
{
}

QString InMemoryLifeCycle::projectFilePath() const
{
    return QStringLiteral("untitled") + QStringLiteral(".prj");
}

void InMemoryLifeCycle::setPanel(Panel_S panel)
{
    m_panel = panel;
}

void InMemoryLifeCycle::setNewProjectFlag(bool flag)
{
    m_newProject = flag;
}

void InMemoryLifeCycle::sSetAllSetting(Parameter_S *)
{
}

void InMemoryLifeCycle::notAvailable()
{
    Platform::messages().information(nullptr, tr("Project files"),
                                     tr("Opening and saving projects is not available yet."));
}

bool InMemoryLifeCycle::mayDiscardProject()
{
    // With no open project, or nothing unsaved, the project goes without asking.
    if (!m_projectOpen || !m_unsaved)
        return true;
    return Platform::messages().question(nullptr, tr("Warnning"),
                                         tr("The project has not been saved and will be lost. "
                                            "Continue?"))
        == Platform::Answer::Yes;
}

void InMemoryLifeCycle::sNewProject()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action || !action->data().canConvert<Panel_S>())
        return;
    eGetPanelandProtol(action->data().value<Panel_S>());
}

void InMemoryLifeCycle::eGetPanelandProtol(Panel_S panel)
{
    PanelParameter *catalogue = PanelParameter::instance();
    // Only panels of an RS-485 size have a bus choice; any other goes on with its own type.
    if (!catalogue->isRs485Size(panel.panel_size.width(), panel.panel_size.height())) {
        eSetProtol(panel);
        return;
    }
    const QList<PanelUseEntry> uses = catalogue->panel_use_list;
    const int knxType = BusFormat::knxTypeOf(panel.panel_type);
    // knxType indexes panel_use_list and may be negative. When the entry allows exactly one
    // family, the type is set without asking; both or neither fall through to the dialog.
    if (knxType >= 0 && knxType < uses.size()) {
        const PanelUseEntry use = uses.at(knxType);
        if (use.knx != 0 && use.rs485 == 0) {
            panel.panel_type = knxType;
            eSetProtol(panel);
            return;
        }
        if (use.knx == 0 && use.rs485 != 0) {
            panel.panel_type = BusFormat::rs485TypeOf(knxType);
            eSetProtol(panel);
            return;
        }
    }
    // The dialog deletes itself on close, and its sendPanel reply comes back into eSetProtol.
    auto *dialog = new ProtolSetting(nullptr, panel);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Protocol setting"));
    connect(dialog, &ProtolSetting::sendPanel, this, &InMemoryLifeCycle::eSetProtol);
    dialog->show();
}

void InMemoryLifeCycle::eSetProtol(Panel_S panel)
{
    // The question comes before the choice is stored, so a refusal leaves every field unchanged.
    if (!mayDiscardProject())
        return;
    m_chosen = panel;
    m_pending = Pending::New;
    if (m_projectOpen) {
        // The catalogue switches to the new model only once the old project is gone.
        emit eClose();
        return;
    }
    PanelParameter::instance()->setPanel(panel);
    emit eNew(panel);
}

void InMemoryLifeCycle::sNewOver()
{
    // A completion with no request pending changes nothing.
    if (m_pending == Pending::None)
        return;
    m_projectOpen = true;
    m_unsaved = false;
    m_pending = Pending::None;
}

void InMemoryLifeCycle::sOpenOver()
{
    m_pending = Pending::None;
}

void InMemoryLifeCycle::sCloseOver()
{
    m_projectOpen = false;
    m_unsaved = false;
    m_hasPages = false;
    // Pending is cleared before the switch, and the New case sets it again, since its eNew still
    // awaits sNewOver.
    const Pending pending = m_pending;
    m_pending = Pending::None;
    switch (pending) {
    case Pending::New:
        PanelParameter::instance()->setPanel(m_chosen);
        m_pending = Pending::New;
        emit eNew(m_chosen);
        break;
    case Pending::Quit:
        finish();
        break;
    case Pending::Close:
    case Pending::None:
        break;
    }
}

void InMemoryLifeCycle::sCloseProject()
{
    if (!m_projectOpen || !mayDiscardProject())
        return;
    m_pending = Pending::Close;
    emit eClose();
}

void InMemoryLifeCycle::sQuitProject()
{
    if (!mayDiscardProject()) {
        // A restart the user called off stays called off.
        m_restart = false;
        return;
    }
    finish();
}

void InMemoryLifeCycle::sCloseProjectNeedRestart()
{
    // Set before finish or eClose, so that finish sees it; a refusal clears it again.
    m_restart = true;
    if (!m_projectOpen) {
        finish();
        return;
    }
    if (!mayDiscardProject()) {
        m_restart = false;
        return;
    }
    m_pending = Pending::Quit;
    emit eClose();
}

void InMemoryLifeCycle::finish()
{
    // The flag goes out with eQuitProgram before it is reset.
    emit eQuitProgram(m_restart);
    if (m_restart) {
        m_restart = false;
        Platform::desktop().startDetached(QCoreApplication::applicationFilePath(), QStringList(),
                                          QDir::currentPath());
    }
    m_quit();
}

void InMemoryLifeCycle::sChangeNeedSave()
{
    // Changes count as unsaved only while the project has pages.
    m_unsaved = m_hasPages;
}

void InMemoryLifeCycle::sChangePageNumFlg(bool state)
{
    m_hasPages = state;
    // A page was just added (its change notice came before the page existed), or the last
    // one went and there is nothing left to lose.
    m_unsaved = state && m_projectOpen;
}

void InMemoryLifeCycle::sOpenProject() { notAvailable(); }
void InMemoryLifeCycle::sOpenRecentProject() { notAvailable(); }
void InMemoryLifeCycle::sSaveProject() { notAvailable(); }
void InMemoryLifeCycle::sSaveAsProject() { notAvailable(); }
void InMemoryLifeCycle::sSaveProjectToDisk(QString) { notAvailable(); }
void InMemoryLifeCycle::exportMessage() { notAvailable(); }
