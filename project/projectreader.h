#pragma once

// Rebuilds a project record from a saved "panel.db": the page tables, then the KNX or
// the RS485 table set that the file's panel_type row names, with the images the records
// point at. Widget-free: the result is true or false with an error text; whoever opens
// the project shows the message.
//
// Every read starts from a fresh record (an empty project of the panel with the default
// general settings), so nothing of a previously opened project leaks into the next one,
// and the target is replaced only when the read succeeded.

#include "model/panelrecord.h"

#include <QCoreApplication>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

struct PageInfo_S;
struct Parameter_S;
class ReaderContext;

class ProjectReader
{
    Q_DECLARE_TR_FUNCTIONS(ProjectReader)

public:
    // projectDir is the project folder (holding "panel.db" and "images"); panel is the
    // panel model the project is opened with, whose catalogue is the current one.
    ProjectReader(const QString &projectDir, const Panel_S &panel);

    // Reads projectDir + "/panel.db" on a connection of its own, opened read-only, so the
    // file is never created or changed and no other connection is disturbed.
    bool readFile(Parameter_S *project);
    // Reads a connection that is open on the project database.
    bool read(const QSqlDatabase &db, Parameter_S *project);

    // Why the last read failed, as the user should be told; empty after a success.
    QString errorText() const { return m_error; }
    // After a success, what of the file the project leaves out (controls that cannot be
    // placed, rows beyond what the panel holds) as the user should be told; empty when
    // nothing is left out.
    QString warningText() const { return m_warning; }

    // The panel after the read: an RS485 file also stores the panel's type, which the
    // control records of the project carry with the opened model's size.
    Panel_S panel() const { return m_panel; }

    // The custom panel texts ("images/custom.ini"), read whenever the file holds a
    // language row; a successful read then also makes them the program's custom-language
    // list (ProcessSettings).
    bool customTextsRead() const { return m_customTextsRead; }
    QStringList customTexts() const { return m_customTexts; }

    QString databasePath() const;

    // What SQLite's quick check of the open database finds wrong, in its own words; empty
    // when it finds nothing. A file that fails it may read without an error and still lose
    // rows, so it is not opened.
    static QString damageFound(const QSqlDatabase &db);
    // Why a file whose panel_type table holds rows rows is not opened: the panel type and
    // the protocol mark of a project are one row.
    static QString panelTypeRowsText(int rows);

private:
    Parameter_S freshProject() const;
    bool readPages(ReaderContext &context, Parameter_S &project, bool &rs485);
    static bool placePages(ReaderContext &context, const QList<PageInfo_S> &pages);
    static QString droppedText(const QMap<QString, int> &dropped);

    QString m_projectDir;
    Panel_S m_panel;
    QString m_error;
    QString m_warning;
    bool m_customTextsRead = false;
    QStringList m_customTexts;
};
