#include "export/imagesizecache.h"

#include "export/panelvalues.h"

#include <QFileInfo>
#include <QImageReader>

QSize ImageSizeCache::size(const QString &path)
{
    if (path.isEmpty())
        return QSize(0, 0);
    // The resources never change while the program runs; a user's file may be replaced
    // under the same name between two saves.
    Entry current;
    if (!PanelValues::isBuiltInImage(path)) {
        const QFileInfo info(path);
        current.modified = info.lastModified();
        current.bytes = info.exists() ? info.size() : -1;
    }
    const auto found = m_entries.constFind(path);
    if (found != m_entries.cend() && found->modified == current.modified && found->bytes == current.bytes)
        return found->size;
    const QSize read = QImageReader(path).size();
    current.size = read.isValid() ? read : QSize(0, 0);
    m_entries.insert(path, current);
    return current.size;
}
