/*
 * Keeps one menu action per drive root: an arrival adds an action and a removal deletes it.
 * Choosing an action is mapped back to its root and sent as eSaveToDisk.
 */
#include "app/drivemenu.h"

#include "platform/logging.h"

#include <QAction>

DriveMenu::DriveMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
{
    setEnabled(false);
    // QMenu reports every entry chosen, also one triggered by the program.
    connect(this, &QMenu::triggered, this, &DriveMenu::sCopyToUdisk);
}

void DriveMenu::sDriveArrived(const QString &root, const QString &label)
{
    qCDebug(lcApp) << "mFoundSD!!" << root << label;
    // A root already listed adds nothing, so each root owns at most one action and sCopyToUdisk
    // emits at most once.
    for (const UdiskEntry &entry : std::as_const(m_entries)) {
        if (entry.root_path == root)
            return;
    }
    UdiskEntry entry;
    entry.root_path = root;
    entry.action = addAction(label.isEmpty() ? root : label);
    entry.action->setData(root);
    m_entries.append(entry);
    setEnabled(true);
}

void DriveMenu::sDriveRemoved(const QString &root)
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).root_path != root)
            continue;
        qCDebug(lcApp) << "remove num " << i;
        // Deleting the action also takes it off the menu; the menu greys out when the last drive
        // goes.
        delete m_entries.at(i).action;
        m_entries.removeAt(i);
        setEnabled(!m_entries.isEmpty());
        return;
    }
}

void DriveMenu::sCopyToUdisk(QAction *entry)
{
    for (const UdiskEntry &drive : std::as_const(m_entries)) {
        if (entry && drive.action == entry) {
            qCDebug(lcApp) << "copy to drive" << drive.root_path;
            emit eSaveToDisk(drive.root_path);
        }
    }
}
