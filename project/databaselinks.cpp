#include "project/databasereaderlink.h"
#include "project/databasewriterlink.h"

#include "export/paneldatabasewriter.h"
#include "model/panelparameter.h"

#include <QCoreApplication>

namespace {

class ProgramWriter : public DatabaseWriterLink
{
public:
    bool write(const Parameter_S &param, const QString &projectDir, QString *error) override
    {
        PanelDatabaseWriter writer(projectDir);
        // The catalogue keeps its sizes after it handed the connection to "panel.db".
        const PanelParameter *catalogue = PanelParameter::instance();
        writer.setModelSizes(catalogue->controlSize(), catalogue->curtainBackSize());
        if (writer.exportSql(&param))
            return true;
        *error = writer.errorString();
        return false;
    }
};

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

DatabaseWriterLink *DatabaseWriterLink::programWriter()
{
    static ProgramWriter writer;
    return &writer;
}

DatabaseReaderLink *DatabaseReaderLink::programReader()
{
    static MissingReader reader;
    return &reader;
}
