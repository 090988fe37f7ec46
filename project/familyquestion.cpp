#include "project/familyquestion.h"

#include "app/protolsetting.h"

#include <QCoreApplication>

namespace FamilyQuestion {

namespace {

Asker &replacement()
{
    static Asker asker;
    return asker;
}

// Modal, so no second New Project command can start while the first waits for its family.
bool askInDialog(Panel_S *panel)
{
    ProtolSetting dialog(nullptr, *panel);
    dialog.setWindowTitle(QCoreApplication::translate("MyDatabase", "Protocol setting"));
    bool chosen = false;
    QObject::connect(&dialog, &ProtolSetting::sendPanel, &dialog, [&](Panel_S result) {
        *panel = result;
        chosen = true;
    });
    dialog.exec();
    return chosen;
}

} // namespace

bool ask(Panel_S *panel)
{
    return replacement() ? replacement()(panel) : askInDialog(panel);
}

void setAsker(Asker asker)
{
    replacement() = std::move(asker);
}

} // namespace FamilyQuestion
