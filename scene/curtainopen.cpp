/*
 * Builds a SecondUI in its Open role, then calls refreshNode once constructed.
 */
#include "scene/curtainopen.h"

CurtainOpen::CurtainOpen(Curtain_S *curtain)
    : SecondUI(curtain, SecondUI::Open)
{
    refreshNode();
}
