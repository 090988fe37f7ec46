#include "project/familyquestion.h"

#include <QDebug>

namespace FamilyQuestion {

namespace {

Asker &replacement()
{
    static Asker asker;
    return asker;
}

bool askInDialog(Panel_S *panel)
{
    qDebug() << "no protocol dialog for panel type" << panel->panel_type;
    return false;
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
