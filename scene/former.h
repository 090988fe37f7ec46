#pragma once

#include "scene/pagearrowitem.h"

// The previous-page arrow of the quick-navigation pages.
class Former : public PageArrowItem
{
    Q_OBJECT
public:
    explicit Former(QObject *parent = nullptr);

signals:
    void FormerPage();

protected:
    void announcePress() override;
};
