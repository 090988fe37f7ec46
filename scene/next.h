#pragma once

#include "scene/pagearrowitem.h"

// The next-page arrow of the quick-navigation pages.
class Next : public PageArrowItem
{
    Q_OBJECT
public:
    explicit Next(QObject *parent = nullptr);

signals:
    void NextPage();

protected:
    void announcePress() override;
    // Writes its own debug line on release, which the previous-page arrow does not.
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
};
