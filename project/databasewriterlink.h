#pragma once

// Writing the whole project into "panel.db" with the image files it refers to is the panel
// database writer's work. DatabaseHandler reaches it only through this link, so the life
// cycle tests with a scripted writer and the program runs the real one.

#include <QString>

struct Parameter_S;

class DatabaseWriterLink
{
public:
    virtual ~DatabaseWriterLink() = default;

    // Writes param into projectDir + "/panel.db", which is open on the default connection.
    // On failure the previous database stays as it was and *error says what failed.
    virtual bool write(const Parameter_S &param, const QString &projectDir, QString *error) = 0;

    // The writer of the running program.
    static DatabaseWriterLink *programWriter();
};
