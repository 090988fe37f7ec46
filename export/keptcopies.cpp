#include "export/keptcopies.h"

#include "export/savestaging.h"
#include "platform/savefiles.h"

#include <QFileInfo>

namespace {

// How many names of its own a copy is tried under before recovery gives up on keeping it.
constexpr int MostNames = 100;

} // namespace

KeptCopies::Result KeptCopies::keep(const QString &copy, QString *kept, QString *reason)
{
    Platform::SaveFiles &files = Platform::saveFiles();
    const qint64 size = QFileInfo(copy).size();
    const QByteArray bytes = files.read(copy, size + 1);
    if (!QFileInfo(copy).isFile() || bytes.size() != size)
        return Result::Unreadable;
    for (int n = 1; n <= MostNames; ++n) {
        const QString name =
            SaveStaging::besideName(copy, n == 1 ? QStringLiteral(".kept") : QStringLiteral(".kept%1").arg(n));
        const QFileInfo info(name);
        if (info.exists() || info.isSymLink()) {
            if (info.isSymLink() || !info.isFile() || info.size() > size)
                continue;
            const QByteArray there = files.read(name, size + 1);
            if (!bytes.startsWith(there))
                continue;
            if (there.size() == size) {
                *kept = name;
                return Result::Kept;
            }
        }
        if (!files.write(name, bytes, reason) || !files.sync(name, reason) || !files.sync(info.path(), reason)) {
            *kept = name;
            return Result::Failed;
        }
        *kept = name;
        return Result::Kept;
    }
    *kept = SaveStaging::besideName(copy, QStringLiteral(".kept"));
    *reason = tr("every name of its own is taken");
    return Result::Failed;
}
