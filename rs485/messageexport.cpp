#include "rs485/messageexport.h"

#include "model/busformat.h"
#include "model/projectrecords.h"
#include "platform/filewriter.h"
#include "platform/platform.h"
#include "rs485/messagelist.h"

#include <QCoreApplication>
#include <QFileInfo>

// The texts belong to the project controller's File > Export messages, so they are
// translated in its context.
void MessageExport::exportProject(const Parameter_S &project, const QString &dialogCaption)
{
    if (!BusFormat::isRs485(project.panel_s.panel_type))
        return;

    const QString title = QCoreApplication::translate("MyDatabase", "Message export");
    // A damaged project file may hold a mode the panel does not know; a file without header
    // and with the check bytes 00 00 would be of no use on the bus.
    const int mode = project.general_s.general.general_485.verfy;
    if (!MessageList::isKnownMode(mode)) {
        Platform::messages().warning(
                nullptr, title,
                QCoreApplication::translate(
                        "MyDatabase",
                        "The project's verify mode %1 is unknown, so no message file was "
                        "written. Choose the verification in the general settings and export "
                        "again.")
                        .arg(mode));
        return;
    }

    QString path = Platform::fileDialogs().saveFileName(
            nullptr, dialogCaption, QStringLiteral("untitled.mes"),
            QCoreApplication::translate("MyDatabase", "Message lists (*.mes)"));
    const MessageList list(project.page_s, mode);
    if (path.isEmpty())
        return;
    path = Platform::withSuffixAsked(nullptr, title, path, QStringLiteral(".mes"));
    if (path.isEmpty())
        return;

    const QString error = writeFile(path, list.fileText());
    if (!error.isEmpty()) {
        Platform::messages().warning(
                nullptr, title,
                QCoreApplication::translate("MyDatabase", "Cannot write the message file %1: %2")
                        .arg(path, error));
        return;
    }
    const QStringList refused = list.refusedControls();
    if (!refused.isEmpty()) {
        Platform::messages().warning(
                nullptr, title,
                QCoreApplication::translate(
                        "MyDatabase",
                        "These controls have no function code, or an address or function code "
                        "not in the form [0...255]/[0...255] or [00~FF]/[00~FF]; their messages "
                        "were written as \"0\":\n%1")
                        .arg(refused.join(QLatin1Char('\n'))));
    }
}

// The Windows tool wrote the file in text mode, so every line feed, also those inside
// labels, reaches the file as CR LF on every platform.
QString MessageExport::writeFile(const QString &path, const QString &text)
{
    QString windowsText = text;
    const QByteArray bytes = windowsText.replace(QLatin1Char('\n'), QLatin1String("\r\n")).toUtf8();
    // Also refuses a device or pipe chosen as the file, which a replacement would destroy.
    QString reason;
    return FileWriter::replace(path, bytes, &reason) ? QString() : reason;
}
