/*
 * Builds a SecondUI in its Close role, then calls refreshNode once constructed.
 */
#include "scene/curtainclose.h"

CurtainClose::CurtainClose(Curtain_S *curtain)
    : SecondUI(curtain, SecondUI::Close)
{
    refreshNode();
}
