#include "export/keptcopies.h"

#include "export/savejournal.h"
#include "export/savestaging.h"
#include "platform/savefiles.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// How many names of its own a copy is tried under before recovery gives up on keeping it.
constexpr int MostNames = 100;

} // namespace

bool KeptCopies::isKeptName(const QString &fileName)
{
    // A copy's staging or set-aside name with ".kept" and perhaps a number added, or such a
    // name shortened to fit, which ends in a hash of the whole.
    static const QRegularExpression kept(QStringLiteral("^(.*)\\.kept([2-9]|[1-9][0-9]+)?\\z"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression shortened(QStringLiteral("~[0-9a-f]{12}\\z"));
    const QRegularExpressionMatch match = kept.match(fileName);
    if (!match.hasMatch())
        return false;
    const QString copy = match.captured(1);
    return SaveStaging::isStagingName(copy) || shortened.match(copy).hasMatch();
}

KeptCopies::Result KeptCopies::keep(const QString &copy, QString *kept, QString *reason)
{
    Platform::SaveFiles &files = Platform::saveFiles();
    const QFileInfo copyInfo(copy);
    if (copyInfo.isSymLink() || !copyInfo.isFile())
        return Result::Unreadable;
    const qint64 size = copyInfo.size();
    for (int n = 1; n <= MostNames; ++n) {
        const QString name =
            SaveStaging::besideName(copy, n == 1 ? QStringLiteral(".kept") : QStringLiteral(".kept%1").arg(n));
        const QFileInfo info(name);
        *kept = name;
        if (info.exists() || info.isSymLink()) {
            // Taken only where it holds exactly the copy's bytes: a file under such a name that
            // holds other bytes (an earlier fault's kept copy of another version of the file,
            // or one a settle cut off while it wrote) is never written over. Taken, it is on
            // the disk before the copy it stands for may go.
            if (info.isSymLink() || !info.isFile() || info.size() != size || !SaveJournal::sameBytes(name, copy))
                continue;
            if (!files.sync(name, reason) || !files.sync(info.path(), reason))
                return Result::Failed;
            return Result::Kept;
        }
        // A piece at a time: a copy of any size is kept in the memory of one piece.
        const qint64 copied = files.copy(copy, name, reason);
        if (copied < 0) {
            // What this wrote under a name that was free is no copy of anything: it goes, so
            // that no later look takes the name for a kept copy of other bytes.
            if (QFileInfo::exists(name))
                files.remove(name, nullptr);
            return Result::Failed;
        }
        if (copied != size) {
            // The copy does not read to its end: what was written of it is no copy of anything,
            // and the name is free again.
            files.remove(name, nullptr);
            kept->clear();
            return Result::Unreadable;
        }
        if (!files.sync(name, reason) || !files.sync(info.path(), reason))
            return Result::Failed;
        return Result::Kept;
    }
    *kept = SaveStaging::besideName(copy, QStringLiteral(".kept"));
    *reason = tr("every name of its own is taken");
    return Result::Failed;
}
