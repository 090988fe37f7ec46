#include "project/databasereaderlink.h"

#include <QCoreApplication>

namespace {

// Stands in until the project reader is linked in. It fails with a reason, so an open can
// never look successful without it.
class MissingReader : public DatabaseReaderLink
{
    Q_DECLARE_TR_FUNCTIONS(DatabaseHandler)

public:
    bool read(const QString &, const Panel_S &, Parameter_S *, QString *error) override
    {
        *error = tr("The project reader is not available.");
        return false;
    }
};

} // namespace

DatabaseReaderLink *DatabaseReaderLink::programReader()
{
    static MissingReader reader;
    return &reader;
}
