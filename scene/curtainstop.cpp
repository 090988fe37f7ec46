/*
 * Builds a SecondUI in its Stop role, then calls refreshNode once constructed.
 */
#include "scene/curtainstop.h"

CurtainStop::CurtainStop(Curtain_S *curtain)
    : SecondUI(curtain, SecondUI::Stop)
{
    refreshNode();
}
