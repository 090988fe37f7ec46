#pragma once

// Exports the message list of an RS485 project to a .mes file, as File > Export messages
// does: asks for the file name, writes the file whole or not at all and says what went
// wrong. The verify mode is the project's own stored one.

#include <QString>

struct Parameter_S;

class MessageExport
{
public:
    // dialogCaption: the caption of the save dialog, the project controller's own.
    static void exportProject(const Parameter_S &project, const QString &dialogCaption);

    // The text with every line feed written as CR LF, UTF-8 without byte-order mark, in
    // place of path only when all of it was written. Returns the reason it failed, or an
    // empty text.
    static QString writeFile(const QString &path, const QString &text);
};
