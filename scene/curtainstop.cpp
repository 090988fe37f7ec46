#include "scene/curtainstop.h"

CurtainStop::CurtainStop(Curtain_S *p_parameter)
    : SecondUI(p_parameter, SecondUI::Stop)
{
    refreshNode();
}
