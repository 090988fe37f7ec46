/*
 * Only forwards the parent and panel to PropertyDelegate's constructor.
 */
#include "tree/bgmusicdelegate.h"

BgMusicDelegate::BgMusicDelegate(QObject *parent, const Panel_S &panel)
    : PropertyDelegate(parent, panel)
{
}
