#pragma once

// What a power cut at any moment of a recorded save may leave on a disk that keeps only
// what was synced: a file holds what it held at its last sync (or is lost), and of the
// names changed in a folder since its last sync any may be lost, in any combination. A
// rename is one change of its folder, whole or not at all. Every call of the save is a
// moment to cut at.
//
// All combinations are tried where a folder has at most six changes pending; beyond that
// a bounded set that keeps the adversarial ones: none, all, all but one, one alone, every
// first part and every last part of them in their order.

#include "scriptedsavefiles.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace Testing {

class PowerCut
{
public:
    struct State
    {
        QMap<QString, QByteArray> tree; // as snapshot() gives it, below the root
        int cut = 0;                    // the calls done before the cut
        QString kept;                   // which pending changes reached the disk
    };

    // The bytes of a file whose content did not reach the disk.
    static QByteArray lostBytes() { return "<lost in the power cut>"; }

    // root: the folder every call of the save lies in; before: snapshot(root) before it.
    PowerCut(const QString &root, const QMap<QString, QByteArray> &before, const QList<FileCall> &calls);

    // Every distinct tree a cut can leave, in the order first found.
    QList<State> states() const;
    // A call the model cannot follow (outside the root, a rename between folders); empty
    // when there is none.
    QString problem() const { return m_problem; }

    // Makes root hold exactly tree.
    static void materialize(const QString &root, const QMap<QString, QByteArray> &tree);

private:
    struct Node
    {
        bool folder = false;
        QMap<QString, int> entries;
        bool initial = false;
        QByteArray initialBytes;
    };
    struct Change
    {
        QString name;
        int node = -1; // -1: the name goes
    };
    struct NameOp
    {
        int call = 0;
        int folder = 0;
        QList<Change> changes;
    };
    struct DataEvent
    {
        int call = 0;
        int node = 0;
        bool sync = false;
        QByteArray bytes;
    };

    int resolve(const QString &path, QString *name, int *folder);
    int newNode(bool folder);
    void addNameOp(int call, int folder, const QList<Change> &changes);
    QMap<QString, QByteArray> treeAt(int cut, const QList<int> &kept) const;
    QByteArray bytesAt(int node, int cut) const;
    bool durable(const NameOp &op, int cut) const;

    QString m_root;
    int m_calls = 0;
    QList<Node> m_nodes;      // as they were before the save (the folders' initial names)
    QList<Node> m_live;       // as the save left them
    QList<NameOp> m_names;
    QList<DataEvent> m_data;
    QMap<int, QList<int>> m_folderSyncs; // folder node: the calls that synced it
    QString m_problem;
};

} // namespace Testing
