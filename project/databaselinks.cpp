#include "project/databasereaderlink.h"
#include "project/databasewriterlink.h"

#include <QCoreApplication>

namespace {

// Stand in until the panel database writer and reader are linked in. They fail with a
// reason, so a save or an open can never look successful without them.
class MissingWriter : public DatabaseWriterLink
{
    Q_DECLARE_TR_FUNCTIONS(DatabaseHandler)

public:
    bool write(const Parameter_S &, const QString &, QString *error) override
    {
        *error = tr("The panel database writer is not available.");
        return false;
    }
};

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

DatabaseWriterLink *DatabaseWriterLink::programWriter()
{
    static MissingWriter writer;
    return &writer;
}

DatabaseReaderLink *DatabaseReaderLink::programReader()
{
    static MissingReader reader;
    return &reader;
}
