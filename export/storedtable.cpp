/*
 * Turns the fields of a row into the values bound into "panel.db", and stored values back into
 * fields. It also builds a table's CREATE and INSERT texts from its declared columns. The of
 * overloads lead into of(int) and of(QString), so a bool becomes 1 or 0 and a null text becomes
 * null(); assign reads through StoredValue. TableStatement collects column declarations in order
 * and builds each statement on first request, caching it until a new declaration clears it.
 */
#include "export/storedtable.h"

#include "export/panelvalues.h"
#include "export/storedvalue.h"

namespace StoredForm {

QVariant of(int value)
{
    return QVariant(value);
}

QVariant of(bool value)
{
    return of(value ? 1 : 0);
}

QVariant of(const QString &value)
{
    // Qt 6 binds a QVariant holding a null QString as an empty text, not as NULL.
    return value.isNull() ? null() : QVariant(value);
}

QVariant of(const QVariant &value)
{
    // Only a text name goes through of(QString), so a null text becomes null(); a number passes as
    // it is.
    return value.typeId() == QMetaType::QString ? of(value.toString()) : value;
}

QVariant coordinate(double value)
{
    // A whole pixel, as nearly every position is, is the number itself; only a fraction
    // needs the %.6g text.
    if (value >= -1e6 && value <= 1e6 && value == double(int(value)))
        return of(int(value));
    // The range check keeps int(value) defined. 40.0 gives the int 40, while 12.5 or 2e7 fall
    // through to the text, as does NaN, since every comparison with it fails.
    return QVariant(PanelValues::coordinateText(value));
}

QVariant null()
{
    // This is a null variant of type QString, which isNullValue binds as SQL NULL.
    return QVariant(QMetaType::fromType<QString>());
}

void assign(int &field, const QVariant &value)
{
    field = StoredValue::toInt(value);
}

void assign(bool &field, const QVariant &value)
{
    field = StoredValue::toBool(value);
}

void assign(QString &field, const QVariant &value)
{
    field = StoredValue::toText(value);
}

void assign(QVariant &field, const QVariant &value)
{
    field = value;
}

int wholeNumber(const QVariant &value)
{
    return StoredValue::toInt(value);
}

} // namespace StoredForm

TableStatement::TableStatement(const char *name, const char *opening, const char *closing)
    : m_name(QString::fromLatin1(name))
    , m_opening(QString::fromLatin1(opening))
    , m_closing(QString::fromLatin1(closing))
{
}

void TableStatement::addDeclaration(const QString &declaredName, const QString &type)
{
    // A new column makes the cached statements stale, so they are cleared and rebuilt on the next
    // request.
    m_create.clear();
    m_insert.clear();
    // The trimmed name serves columnNames; the declared one keeps its leading blank for the CREATE
    // text.
    m_names.append(declaredName.trimmed());
    m_declaredNames.append(declaredName);
    m_types.append(type);
}

QString TableStatement::createStatement() const
{
    if (!m_create.isEmpty())
        return m_create;
    QStringList declarations;
    for (int c = 0; c < columnCount(); ++c)
        declarations << m_declaredNames.at(c) + QLatin1Char(' ') + m_types.at(c);
    // With name "t", opening " (" and columns "a INTEGER" and " b TEXT", this gives "CREATE TABLE
    // t (a INTEGER, b TEXT)".
    m_create = QStringLiteral("CREATE TABLE ") + m_name + m_opening + declarations.join(QLatin1Char(',')) + m_closing;
    return m_create;
}

QString TableStatement::insertStatement() const
{
    if (!m_insert.isEmpty())
        return m_insert;
    QStringList marks;
    for (int c = 0; c < columnCount(); ++c)
        marks << QStringLiteral("?");
    // With three columns this gives "insert into t values (?,?,?)", with values bound by position.
    m_insert = QStringLiteral("insert into ") + m_name + QStringLiteral(" values (") + marks.join(QLatin1Char(','))
        + QLatin1Char(')');
    return m_insert;
}
