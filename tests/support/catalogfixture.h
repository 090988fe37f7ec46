#pragma once

// A small panel catalogue written by a test: every table of "setting.db" with columns
// addressed by position only, filled row by row. Values a row leaves out are empty texts.

#include <QSet>
#include <QString>
#include <QVariantList>

namespace Testing {

class CatalogFixture
{
public:
    // Creates the file with every table except those named in skipTables.
    explicit CatalogFixture(const QString &path, const QSet<QString> &skipTables = {});
    ~CatalogFixture();

    void insert(const QString &table, const QVariantList &values);
    // Writes the rows and releases the file, so the catalogue can open it.
    void finish();

    QString path() const { return m_path; }

private:
    QString m_path;
    QString m_connection;
    bool m_open = false;
};

} // namespace Testing
