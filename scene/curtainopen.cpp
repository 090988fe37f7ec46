#include "scene/curtainopen.h"

CurtainOpen::CurtainOpen(Curtain_S *p_parameter)
    : SecondUI(p_parameter, SecondUI::Open)
{
    refreshNode();
}
