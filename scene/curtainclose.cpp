#include "scene/curtainclose.h"

CurtainClose::CurtainClose(Curtain_S *p_parameter)
    : SecondUI(p_parameter, SecondUI::Close)
{
    refreshNode();
}
