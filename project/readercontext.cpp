#include "project/readercontext.h"

#include "model/panelparameter.h"
#include "project/storedvalue.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

ReaderContext::ReaderContext(const QSqlDatabase &db, const QString &projectDir, const Panel_S &panelRecord)
    : panel(panelRecord)
    , m_db(db)
    , m_projectDir(projectDir)
{
    // Views count too: a hand-edited file may hold one under a table's name.
    const QStringList tables = m_db.tables(QSql::TableType(QSql::Tables | QSql::Views));
    m_tables = QSet<QString>(tables.cbegin(), tables.cend());
}

bool ReaderContext::hasTable(const QString &table) const
{
    return m_tables.contains(table);
}

bool ReaderContext::hasAnyTable(const QStringList &tables) const
{
    for (const QString &table : tables) {
        if (hasTable(table))
            return true;
    }
    return false;
}

bool ReaderContext::forEachRow(const QString &table, const QStringList &columns,
                               const std::function<void(const QVariantList &)> &reader)
{
    if (!hasTable(table))
        return true;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // Table names are the fixed names of the panel database, never input.
    if (!query.exec(QStringLiteral("select * from ") + table)) {
        if (m_failure.isEmpty())
            m_failure = tr("The table \"%1\" cannot be read: %2")
                            .arg(table, query.lastError().text());
        return false;
    }
    // Where each column stands in the file's table, once for all its rows.
    const QSqlRecord layout = query.record();
    QList<int> positions;
    positions.reserve(columns.size());
    for (const QString &column : columns)
        positions.append(layout.indexOf(column));
    QVariantList values;
    while (query.next()) {
        values.clear();
        for (int position : std::as_const(positions))
            values.append(position < 0 ? QVariant() : query.value(position));
        reader(values);
    }
    if (query.lastError().isValid()) {
        if (m_failure.isEmpty())
            m_failure = tr("The table \"%1\" cannot be read: %2")
                            .arg(table, query.lastError().text());
        return false;
    }
    return true;
}

QString ReaderContext::imageFolder(const QString &subFolder) const
{
    return subFolder.isEmpty() ? m_projectDir + QStringLiteral("/images")
                               : m_projectDir + QStringLiteral("/images/") + subFolder;
}

QString ReaderContext::storedImage(const QVariant &stored, const QString &folder,
                                   const QString &fileForm,
                                   const std::function<QString(int)> &builtIn,
                                   const QString &fallback) const
{
    const int number = StoredValue::toInt(stored);
    if (number > 99)
        return existingOr(folder + QLatin1Char('/') + fileForm.arg(number), fallback);
    return builtInOr(builtIn(number), fallback);
}

QString ReaderContext::storedModelImage(const QVariant &stored, const QString &subFolder,
                                        const QString &set, const QString &fallback,
                                        const QString &fileForm) const
{
    return storedImage(
        stored, imageFolder(subFolder), fileForm,
        [&](int n) { return PanelParameter::instance()->imagePath(set, n); }, fallback);
}

QString ReaderContext::existingOr(const QString &path, const QString &fallback)
{
    return (!path.isEmpty() && QFile::exists(path)) ? path : fallback;
}

QString ReaderContext::builtInOr(const QString &path, const QString &fallback)
{
    if (path.isEmpty())
        return fallback;
    // A number the model has no image for gives its default. Where the model's images
    // are not there at all, the default is no better, and the stored choice is kept.
    if (QFile::exists(path) || !QFile::exists(fallback))
        return path;
    return fallback;
}

bool ReaderContext::isPlainImageName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    return plain.match(name).hasMatch();
}
