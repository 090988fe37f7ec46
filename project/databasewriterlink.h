#pragma once

// Writing the whole project into "panel.db" with the image files it refers to is the panel
// database writer's work. DatabaseHandler reaches it only through this link, so the life
// cycle tests with a scripted writer and the program runs the real one.

#include <QString>

struct Parameter_S;
class SaveStaging;

class DatabaseWriterLink
{
public:
    virtual ~DatabaseWriterLink() = default;

    // Writes param into the database open on the default connection and stages the image
    // files it refers to in staging, whose commit puts them in place. With a staging the
    // database is a new, empty file under the staging name of projectDir's "panel.db",
    // which the staging puts in place and syncs. On failure nothing is put in place and
    // *error says what failed.
    virtual bool write(const Parameter_S &param, const QString &projectDir, SaveStaging *staging,
                       QString *error) = 0;

    // The writer of the running program.
    static DatabaseWriterLink *programWriter();
};
