#pragma once

// The panel catalogue and the project database take turns on the application's one default
// SQLite connection. Qt 6 warns ("duplicate connection name", "connection is still in use")
// when a connection is replaced while it is registered; whoever opens the default connection
// drops the previous one first and drops its own when done, holding no QSqlDatabase or
// QSqlQuery beyond that scope.

namespace DefaultConnection {

// Closes and unregisters the default connection when one is registered.
void drop();

} // namespace DefaultConnection
