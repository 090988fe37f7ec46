#include "project/databasewriterlink.h"

#include "export/imagesizecache.h"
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
        // With a staging the database is the save's own new file (see write()).
        writer.setNewStagedDatabase(staging != nullptr);
        // The catalogue keeps its sizes after it handed the connection to "panel.db".
        const PanelParameter *catalogue = PanelParameter::instance();
        writer.setModelSizes(catalogue->controlSize(), catalogue->curtainBackSize());
        writer.setImageSizeCache(&m_sizes);
        if (writer.exportSql(&param))
            return true;
        *error = writer.errorString();
        return false;
    }

private:
    ImageSizeCache m_sizes;
};

} // namespace

DatabaseWriterLink *DatabaseWriterLink::programWriter()
{
    static ProgramWriter writer;
    return &writer;
}
