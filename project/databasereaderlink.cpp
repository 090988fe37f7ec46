#include "project/databasereaderlink.h"

#include "project/projectreader.h"

namespace {

class ProgramReader : public DatabaseReaderLink
{
public:
    bool read(const QString &projectDir, const Panel_S &panel, Parameter_S *project,
              QString *error, QString *warning) override
    {
        // The reader takes a connection of its own, so the default connection shared
        // with the catalogue stays as the life cycle left it.
        ProjectReader reader(projectDir, panel);
        if (reader.readFile(project)) {
            *warning = reader.warningText();
            return true;
        }
        *error = reader.errorText();
        return false;
    }
};

} // namespace

DatabaseReaderLink *DatabaseReaderLink::programReader()
{
    static ProgramReader reader;
    return &reader;
}
