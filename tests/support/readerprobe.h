#pragma once

// Opens a project folder as Open does and judges the outcome the way an installer would:
// a refusal names its reason, and a project that opens comes back as shown after a save.
// Shared by the reader's mutation test and its fuzz target.

#include "writerfixture.h"

#include "project/projectreader.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QList>
#include <QString>

namespace Testing {

// What a project shows: how many controls of each kind, then how many stand on each of
// its pages in page order (the numbers of the pages may change with a save, where the
// controls stand may not).
inline QList<int> shownContent(const Parameter_S &project)
{
    const Page_S &pg = project.page_s;
    QList<int> content;
    QList<int> pageOfEach;
    const auto add = [&](const auto &list) {
        content << int(list.size());
        for (const auto &entry : list)
            pageOfEach << entry.page;
    };
    add(pg.switch_l);
    add(pg.dimming_l);
    add(pg.curtain_l);
    add(pg.scene_l);
    add(pg.custom_l);
    add(pg.thermostat_l);
    add(pg.aircondiction_l);
    add(pg.bgmusic_l);
    add(pg.airmeter_l);
    add(pg.rgb_l);
    for (const PageInfo_S &page : pg.page_l)
        content << int(pageOfEach.count(page.page_number));
    return content;
}

// Every row of every table of a written database, each value with its storage class, and
// every picture of its folder: what a save wrote, as one value.
inline QStringList writtenContent(const QSqlDatabase &db, const QString &projectDir)
{
    QStringList content;
    QSqlQuery tables(db);
    tables.exec(QStringLiteral("select name from sqlite_master where type = 'table' order by name"));
    while (tables.next()) {
        const QString table = tables.value(0).toString();
        QSqlQuery rows(db);
        rows.exec(QStringLiteral("select * from \"%1\" order by rowid").arg(table));
        const int columns = rows.record().count();
        while (rows.next()) {
            QStringList values;
            for (int i = 0; i < columns; ++i) {
                const QVariant value = rows.value(i);
                values << (value.isNull() ? QStringLiteral("NULL") : value.toString() + QLatin1Char(':') + value.typeName());
            }
            content << table + QLatin1String(": ") + values.join(QLatin1Char('|'));
        }
    }
    QStringList files;
    QDirIterator pictures(projectDir + QStringLiteral("/images"), QDir::Files, QDirIterator::Subdirectories);
    while (pictures.hasNext()) {
        const QString path = pictures.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files << QDir(projectDir).relativeFilePath(path) + QLatin1String(": ")
                     + QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex());
    }
    files.sort();
    return content + files;
}

// What two saves wrote differently, for the message: the first few rows or pictures of
// each that the other lacks; empty when they wrote the same.
inline QString firstDifference(const QStringList &first, const QStringList &second)
{
    if (first == second)
        return QString();
    const auto onlyIn = [](const QStringList &these, const QStringList &others) {
        QStringList rows;
        for (const QString &row : these) {
            if (!others.contains(row) && rows.size() < 3)
                rows << QStringLiteral("\n    ") + row;
        }
        return rows.join(QString());
    };
    return QStringLiteral("\n  first save only:%1\n  second save only:%2").arg(onlyIn(first, second), onlyIn(second, first));
}

struct ReaderProbe
{
    bool opened = false;
    bool warned = false;
    // Empty when the outcome is honest; else what is wrong with it.
    QString problem;
};

inline ReaderProbe probeReader(const QString &projectDir, const Panel_S &panel)
{
    ReaderProbe probe;
    ProjectReader reader(projectDir, panel);
    Parameter_S project;
    probe.opened = reader.readFile(&project);
    probe.warned = !reader.warningText().isEmpty();
    if (!probe.opened) {
        if (reader.errorText().isEmpty())
            probe.problem = QStringLiteral("refused without a reason");
        return probe;
    }
    if (!reader.errorText().isEmpty()) {
        probe.problem = QStringLiteral("opened with an error: ") + reader.errorText();
        return probe;
    }

    // What is shown is what a save keeps: saved and opened again, the project shows the
    // same pages and controls, and nothing of it is left out any more.
    WriterFixture saved;
    // Both saves below are compared, not kept: their files need not reach the disk.
    QSqlQuery(saved.db()).exec(QStringLiteral("pragma synchronous = off"));
    QString error;
    if (!saved.write(project, &error)) {
        // A save that fails says so and keeps the old file; nothing is lost.
        if (error.isEmpty())
            probe.problem = QStringLiteral("the save of the opened project failed without a reason");
        return probe;
    }
    saved.db().close();
    ProjectReader again(saved.projectDir, reader.panel());
    Parameter_S reread;
    if (!again.readFile(&reread)) {
        probe.problem = QStringLiteral("the saved project does not open: ") + again.errorText();
    } else if (!again.warningText().isEmpty()) {
        probe.problem = QStringLiteral("the saved project leaves out: ") + again.warningText();
    } else if (shownContent(reread) != shownContent(project)) {
        probe.problem = QStringLiteral("the saved project shows other pages or controls");
    } else {
        // A save is a fixed point: opened and saved once more, the project writes what its
        // first save wrote.
        WriterFixture savedAgain;
        QSqlQuery(savedAgain.db()).exec(QStringLiteral("pragma synchronous = off"));
        saved.open();
        if (!savedAgain.write(reread, &error)) {
            probe.problem = QStringLiteral("the saved project cannot be saved again: ") + error;
        } else {
            const QString difference = firstDifference(writtenContent(saved.db(), saved.projectDir),
                                                       writtenContent(savedAgain.db(), savedAgain.projectDir));
            if (!difference.isEmpty())
                probe.problem = QStringLiteral("the second save writes other rows than the first:") + difference;
        }
    }
    return probe;
}

} // namespace Testing
