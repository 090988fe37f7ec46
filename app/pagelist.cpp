/*
 * Frees the page's scene first, then its row in the list.
 */
#include "app/pagelist.h"

#include "scene/graphicsscene.h"

#include <QListWidgetItem>

PageList::~PageList()
{
    delete m_scene;
    delete m_item;
}
