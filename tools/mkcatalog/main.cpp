// Builds the read-only panel catalogue from SQL text: mkcatalog OUT.db FILE.sql...
// Statements end with ';' outside quotes; "--" starts a comment to the end of the line.

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <cstdio>

// Cuts the text at each semicolon outside single quotes and drops empty pieces, so ";;" or a
// trailing ";" adds no statement. A comment is replaced by a newline, so the words on either side
// stay apart.
static QStringList splitStatements(const QString &text)
{
    QStringList statements;
    QString current;
    bool inQuote = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!inQuote && c == u'-' && i + 1 < text.size() && text.at(i + 1) == u'-') {
            // This stops on the newline, and the loop's ++i then skips it; the newline added below
            // takes its place.
            while (i < text.size() && text.at(i) != u'\n')
                ++i;
            current += u'\n';
            continue;
        }
        // A doubled quote inside a string toggles twice, so 'it''s' ends outside quotes as it
        // should.
        if (c == u'\'')
            inQuote = !inQuote;
        if (c == u';' && !inQuote) {
            if (!current.trimmed().isEmpty())
                statements << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: mkcatalog OUT.db FILE.sql...\n");
        return 2;
    }
    const QString out = args.at(1);
    // The catalogue is built in a side file and renamed only on success. Removing an old side file
    // first means SQLite never adds to leftovers of an earlier run.
    const QString tmp = out + QStringLiteral(".tmp");
    QFile::remove(tmp);

    int rc = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("mkcatalog"));
        db.setDatabaseName(tmp);
        if (!db.open()) {
            std::fprintf(stderr, "mkcatalog: cannot create %s\n", qPrintable(tmp));
            return 1;
        }
        db.transaction();
        QSqlQuery query(db);
        // The rc test ends this loop after the inner loop breaks on a failed statement.
        for (int i = 2; i < args.size() && rc == 0; ++i) {
            QFile file(args.at(i));
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                std::fprintf(stderr, "mkcatalog: cannot read %s\n", qPrintable(args.at(i)));
                rc = 1;
                break;
            }
            const QStringList statements = splitStatements(QString::fromUtf8(file.readAll()));
            for (const QString &statement : statements) {
                if (!query.exec(statement)) {
                    std::fprintf(stderr, "mkcatalog: %s: %s\n  in: %s\n", qPrintable(args.at(i)),
                                 qPrintable(query.lastError().text()), qPrintable(statement.left(200)));
                    rc = 1;
                    break;
                }
            }
        }
        // All files share one transaction, committed only if every statement ran.
        if (rc == 0)
            db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("mkcatalog"));
    if (rc != 0) {
        QFile::remove(tmp);
        return rc;
    }
    // QFile::rename does not overwrite, so the old catalogue is removed first.
    QFile::remove(out);
    if (!QFile::rename(tmp, out)) {
        std::fprintf(stderr, "mkcatalog: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
