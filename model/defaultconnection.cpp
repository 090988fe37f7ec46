/*
 * Releases the default connection so the next opener can register it afresh.
 */
#include "model/defaultconnection.h"

#include <QSqlDatabase>

namespace DefaultConnection {

void drop()
{
    const QString name = QString::fromLatin1(QSqlDatabase::defaultConnection);
    if (!QSqlDatabase::contains(name))
        return;
    {
        // Scoped so this handle is destroyed before removeDatabase; false avoids opening a closed
        // connection.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace DefaultConnection
