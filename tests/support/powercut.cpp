/*
 * Models a recorded save and lists every tree a power cut could leave on disk. The constructor
 * replays the before-snapshot, then every done call, against m_live, which holds the names as the
 * save has left them so far. Each call becomes a data event (a write or a file sync), a folder
 * sync, or a name change of one folder, and all three lists stay in call order. treeAt rebuilds
 * the tree for one cut from the initial names in m_nodes plus the name changes that are synced or
 * chosen as kept. states tries the cuts and the choices of kept changes and drops repeated trees.
 */
#include "powercut.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>

namespace Testing {

PowerCut::PowerCut(const QString &root, const QMap<QString, QByteArray> &before, const QList<FileCall> &calls)
    : m_root(QDir::cleanPath(root))
    , m_calls(int(calls.size()))
{
    // Node 0 is the root; every walk in resolve starts there.
    newNode(true);
    m_nodes[0].initial = true;
    // A map sorts every folder before what lies in it.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QString name;
        int folder = 0;
        // The before keys are relative, so prefixing the root lets resolve treat them like call
        // paths.
        resolve(m_root + QLatin1Char('/') + it.key(), &name, &folder);
        if (folder < 0) {
            m_problem = QStringLiteral("no folder for %1").arg(it.key());
            return;
        }
        // A value equal to the text folder makes a folder node; any other value is the file's
        // bytes.
        const int node = newNode(it.value() == "folder");
        m_nodes[node].initial = true;
        if (!m_nodes[node].folder)
            m_nodes[node].initialBytes = it.value();
        m_nodes[folder].entries.insert(name, node);
        // newNode appended a default copy to m_live; this copy brings the initial flag and bytes
        // along. The name goes into both lists because the before-state is both where a cut starts
        // and where the calls begin.
        m_live[node] = m_nodes.at(node);
        m_live[folder].entries.insert(name, node);
    }

    for (int i = 0; i < calls.size(); ++i) {
        const FileCall &call = calls.at(i);
        // A call that failed changed nothing on disk.
        if (!call.done)
            continue;
        QString name;
        int folder = -1;
        // The path is resolved against m_live, so a path renamed by an earlier call finds the node
        // it now names.
        const int node = resolve(call.path, &name, &folder);
        if (folder < 0) {
            m_problem = QStringLiteral("call %1 outside %2: %3").arg(i).arg(m_root, call.path);
            return;
        }
        switch (call.kind) {
        case FileCall::Write:
        case FileCall::Sync: {
            // A folder sync makes that folder's earlier name changes durable; resolve gives the
            // folder's own node, which is node 0 for the root.
            if (call.kind == FileCall::Sync && call.folder) {
                m_folderSyncs[node].append(i);
                break;
            }
            int file = node;
            if (file < 0) {
                // A file made by a call the seam does not see (SQLite's own writes): it
                // counts as made at its first sync, its name as pending as any.
                file = newNode(false);
                addNameOp(i, folder, {{name, file}});
            }
            // A write is stored without the sync flag, and a sync is stored with the bytes the
            // file held then; bytesAt judges them by their order.
            m_data.append({i, file, call.kind == FileCall::Sync, call.bytes});
            break;
        }
        case FileCall::Rename: {
            QString toName;
            int toFolder = -1;
            resolve(call.to, &toName, &toFolder);
            // The removal is listed first, so renaming a name onto itself keeps it, and a rename
            // onto an existing name replaces that name in the same single change.
            if (toFolder != folder || node < 0) {
                m_problem = QStringLiteral("call %1 renames between folders: %2 to %3").arg(i).arg(call.path, call.to);
                return;
            }
            addNameOp(i, folder, {{name, -1}, {toName, node}});
            break;
        }
        case FileCall::Remove:
        case FileCall::RemoveFolder:
            addNameOp(i, folder, {{name, -1}});
            break;
        case FileCall::MakeFolder:
            // A made folder gets a fresh node with no entries.
            addNameOp(i, folder, {{name, newNode(true)}});
            break;
        }
    }
}

int PowerCut::newNode(bool folder)
{
    Node node;
    node.folder = folder;
    m_nodes.append(node);
    m_live.append(node);
    return int(m_nodes.size()) - 1;
}

// Returns the node the path names, or -1, and sets folder to its parent and name to its last part.
// folder stays -1 when the path lies outside the root, or when a middle part is missing or is not
// a folder. Example: with root /t, the path /t/a/x.db splits into a and x.db; folder becomes the
// node of a, and the result is the node of x.db, or -1 if a has no such entry.
int PowerCut::resolve(const QString &path, QString *name, int *folder)
{
    *folder = -1;
    const QString clean = QDir::cleanPath(path);
    if (clean == m_root) {
        // The root itself, which only a sync names.
        *folder = 0;
        name->clear();
        return 0;
    }
    if (!clean.startsWith(m_root + QLatin1Char('/')))
        return -1;
    const QStringList parts = clean.mid(m_root.size() + 1).split(QLatin1Char('/'));
    const QList<Node> &nodes = m_live;
    int at = 0;
    for (int i = 0; i + 1 < parts.size(); ++i) {
        at = nodes.at(at).entries.value(parts.at(i), -1);
        if (at < 0 || !nodes.at(at).folder)
            return -1;
    }
    *folder = at;
    *name = parts.last();
    return nodes.at(at).entries.value(*name, -1);
}

// Applying the changes to m_live at once lets later calls resolve through the names as they now
// stand. m_names stays in call order, which treeAt and states rely on.
void PowerCut::addNameOp(int call, int folder, const QList<Change> &changes)
{
    m_names.append({call, folder, changes});
    for (const Change &change : changes) {
        if (change.node < 0)
            m_live[folder].entries.remove(change.name);
        else
            m_live[folder].entries.insert(change.name, change.node);
    }
}

// A name change survives a cut once a sync of its folder lies after it and before the cut. Because
// cut counts the calls done, a sync numbered cut - 1 still counts. Example: a change at call 2
// with a folder sync at call 5 is durable at cut 6 and pending at cut 5.
bool PowerCut::durable(const NameOp &op, int cut) const
{
    for (const int sync : m_folderSyncs.value(op.folder)) {
        if (sync > op.call && sync < cut)
            return true;
    }
    return false;
}

// A file keeps bytes only when its last sync before the cut came after its last write; an unsynced
// write, or a write after a sync, gives lostBytes. Example: a write at 3 and a sync at 4 give the
// synced bytes at cut 5 and lostBytes at cut 4. A file from before the save keeps its initial
// bytes if no event before the cut touched it.
QByteArray PowerCut::bytesAt(int node, int cut) const
{
    int lastWrite = -1;
    int lastSync = -1;
    QByteArray synced;
    for (const DataEvent &event : m_data) {
        if (event.node != node || event.call >= cut)
            continue;
        if (event.sync) {
            lastSync = event.call;
            synced = event.bytes;
        } else {
            lastWrite = event.call;
        }
    }
    if (lastSync >= 0 && lastSync > lastWrite)
        return synced;
    if (lastWrite < 0 && lastSync < 0 && m_nodes.at(node).initial)
        return m_nodes.at(node).initialBytes;
    return lostBytes();
}

QMap<QString, QByteArray> PowerCut::treeAt(int cut, const QList<int> &kept) const
{
    // The tree starts from the initial entries, so only name changes that are durable or whose
    // index in m_names is listed in kept appear in it.
    QList<QMap<QString, int>> entries;
    for (const Node &node : m_nodes)
        entries.append(node.entries);
    for (int i = 0; i < m_names.size(); ++i) {
        const NameOp &op = m_names.at(i);
        // This break relies on m_names being in call order.
        if (op.call >= cut)
            break;
        if (!durable(op, cut) && !kept.contains(i))
            continue;
        for (const Change &change : op.changes) {
            if (change.node < 0)
                entries[op.folder].remove(change.name);
            else
                entries[op.folder].insert(change.name, change.node);
        }
    }
    QMap<QString, QByteArray> tree;
    // The walk goes breadth-first from the root, giving paths relative to the root, like snapshot
    // keys.
    QList<QPair<QString, int>> walk{{QString(), 0}};
    QSet<int> seen{0};
    for (int i = 0; i < walk.size(); ++i) {
        const auto [prefix, folder] = walk.at(i);
        for (auto it = entries.at(folder).cbegin(); it != entries.at(folder).cend(); ++it) {
            const QString path = prefix.isEmpty() ? it.key() : prefix + QLatin1Char('/') + it.key();
            // A folder under two names would be two folders on no real disk; the model
            // never makes one, but a walk must end.
            if (seen.contains(it.value()))
                continue;
            seen.insert(it.value());
            if (m_nodes.at(it.value()).folder) {
                tree.insert(path, "folder");
                walk.append({path, it.value()});
            } else {
                tree.insert(path, bytesAt(it.value(), cut));
            }
        }
    }
    return tree;
}

QList<PowerCut::State> PowerCut::states() const
{
    QList<State> found;
    QSet<QByteArray> seen;
    const auto add = [&](int cut, const QList<int> &kept) {
        QMap<QString, QByteArray> tree = treeAt(cut, kept);
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
            // The zero after each key and value keeps, for example, key ab with value c apart from
            // key a with value bc.
            hash.addData(it.key().toUtf8() + '\0');
            hash.addData(it.value() + '\0');
        }
        // A tree already found keeps the first cut and kept text that produced it.
        if (seen.contains(hash.result()))
            return;
        seen.insert(hash.result());
        QStringList names;
        for (const int op : kept)
            names << QString::number(m_names.at(op).call);
        found.append({tree, cut, names.join(QLatin1Char(','))});
    };
    // cut runs to m_calls inclusive: cut 0 lies before any call, and cut m_calls lies after all of
    // them.
    for (int cut = 0; cut <= m_calls; ++cut) {
        QList<int> pending;
        // pending gathers the changes of every folder together, each given by its index in
        // m_names.
        for (int i = 0; i < m_names.size() && m_names.at(i).call < cut; ++i) {
            if (!durable(m_names.at(i), cut))
                pending.append(i);
        }
        const int n = int(pending.size());
        if (n <= 6) {
            // Up to six pending changes give at most 64 subsets. Example: n = 3 gives masks 0 to
            // 7, and mask 5 keeps pending entries 0 and 2.
            for (int mask = 0; mask < (1 << n); ++mask) {
                QList<int> kept;
                for (int b = 0; b < n; ++b) {
                    if (mask & (1 << b))
                        kept.append(pending.at(b));
                }
                add(cut, kept);
            }
            continue;
        }
        // Beyond six changes this makes 2 + 4n tries, some of them repeats that the hash drops;
        // for example, n = 8 gives 34.
        add(cut, {});
        add(cut, pending);
        for (int b = 0; b < n; ++b) {
            QList<int> allBut = pending;
            allBut.removeAt(b);
            add(cut, allBut);
            add(cut, {pending.at(b)});
            add(cut, pending.mid(0, b));
            add(cut, pending.mid(b + 1));
        }
    }
    return found;
}

void PowerCut::materialize(const QString &root, const QMap<QString, QByteArray> &tree)
{
    // Map order puts each folder before what lies in it, so a file's folder already exists when
    // the file is written. A file that fails to open is left out of the tree.
    QDir(root).removeRecursively();
    QDir().mkpath(root);
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        const QString path = root + QLatin1Char('/') + it.key();
        if (it.value() == "folder") {
            QDir().mkpath(path);
            continue;
        }
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(it.value());
    }
}

} // namespace Testing
