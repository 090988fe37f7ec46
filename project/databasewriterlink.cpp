#include "project/databasewriterlink.h"

#include "export/paneldatabasewriter.h"
#include "model/panelparameter.h"

namespace {

class ProgramWriter : public DatabaseWriterLink
{
public:
    bool write(const Parameter_S &param, const QString &projectDir, SaveStaging *staging, QString *error) override
    {
        PanelDatabaseWriter writer(projectDir);
        writer.setStaging(staging);
        // The catalogue keeps its sizes after it handed the connection to "panel.db".
        const PanelParameter *catalogue = PanelParameter::instance();
        writer.setModelSizes(catalogue->controlSize(), catalogue->curtainBackSize());
        if (writer.exportSql(&param))
            return true;
        *error = writer.errorString();
        return false;
    }
};

} // namespace

DatabaseWriterLink *DatabaseWriterLink::programWriter()
{
    static ProgramWriter writer;
    return &writer;
}
