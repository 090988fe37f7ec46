#pragma once

// What the project life cycle needs of the panel catalogue: the models a New Project entry
// names, the bus families each model is offered for, and switching the catalogue to a
// model. The catalogue holds the application's one default SQLite connection while it
// loads, so switching it displaces an open project database; the life cycle orders its
// steps around that. Tests give a catalogue of their own here.

#include "model/panelrecord.h"

#include <QList>
#include <QSize>
#include <QString>

struct PanelModel
{
    QString name;
    QSize size;
    int type = 0;
};

class ModelCatalogue
{
public:
    virtual ~ModelCatalogue() = default;

    // Every model in catalogue order; a New Project entry's position in this list is the
    // new panel's type.
    virtual QList<PanelModel> models() const = 0;
    // The bus families offered for a model of this type. False when the catalogue has no
    // row for it.
    virtual bool familiesOf(int panelType, bool *knx, bool *rs485) const = 0;
    // Whether some RS485 model (type above 49) has exactly this screen size.
    virtual bool isRs485Size(const QSize &size) const = 0;
    // Reloads everything for this model; replaces the default database connection.
    virtual void setPanel(const Panel_S &panel) = 0;
    // The current model's page layout patterns, after a project was read.
    virtual void reloadLayoutList() = 0;

    // The process-wide catalogue of the running program (the shipped "setting.db").
    static ModelCatalogue *programCatalogue();
};
