/*
 * Builds a flat list of every table row once, on first use. Kinds are then looked up in it by type
 * number, by translated palette group, or by catalogue key; each lookup returns the first match in
 * table order, or null.
 */
#include "items/controlkinds.h"

#include <QCoreApplication>

QString ControlKind::translatedGroup() const
{
    return QCoreApplication::translate("GraphicsScene", group);
}

QString ControlKind::translatedLabel() const
{
    return QCoreApplication::translate("GraphicsScene", label);
}

namespace ControlKinds {

const QList<const ControlKind *> &all()
{
    static const QList<const ControlKind *> kinds = [] {
        QList<const ControlKind *> list;
        // The pointers point into the static tuple that table() returns, so they stay valid for
        // the whole run.
        forEach([&list](const ControlKind &kind) { list << &kind; });
        return list;
    }();
    return kinds;
}

const ControlKind *ofType(int type)
{
    for (const ControlKind *kind : all()) {
        if (kind->type == type)
            return kind;
    }
    return nullptr;
}

const ControlKind *ofPaletteGroup(const QString &group)
{
    for (const ControlKind *kind : all()) {
        const QString wanted = kind->translatedGroup();
        // A group matched by word only needs to contain the text: "background music function"
        // contains "background music". Others must equal the translated text.
        if (kind->groupByWord ? group.contains(wanted) : group == wanted)
            return kind;
    }
    return nullptr;
}

const ControlKind *ofCatalogueName(const QString &catalogueName)
{
    // Only the text before the first '/' is compared, exactly and untranslated.
    const QString key = catalogueName.section(QLatin1Char('/'), 0, 0);
    for (const ControlKind *kind : all()) {
        if (key == QLatin1String(kind->catalogueKey))
            return kind;
    }
    return nullptr;
}

bool fillsPage(int type)
{
    const ControlKind *kind = ofType(type);
    return kind && kind->fillsPage();
}

} // namespace ControlKinds
