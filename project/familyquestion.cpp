/*
 * Keeps two askers as function-local statics. ask() prefers the one setAsker() installed, falls
 * back to the dialog asker, and answers false when neither is set.
 */
#include "project/familyquestion.h"

namespace FamilyQuestion {

namespace {

Asker &replacement()
{
    static Asker asker;
    return asker;
}

Asker &dialogAsker()
{
    static Asker asker;
    return asker;
}

} // namespace

bool ask(Panel_S *panel)
{
    if (replacement())
        return replacement()(panel);
    return dialogAsker() ? dialogAsker()(panel) : false;
}

void setDialogAsker(Asker asker)
{
    dialogAsker() = std::move(asker);
}

void setAsker(Asker asker)
{
    replacement() = std::move(asker);
}

} // namespace FamilyQuestion
