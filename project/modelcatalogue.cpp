/*
 * Adapts the PanelParameter and UiPointSetClass singletons to the ModelCatalogue interface.
 * programCatalogue() hands out one static instance, so callers share it, and its calls reach the
 * same singletons.
 */
#include "project/modelcatalogue.h"

#include "model/panelparameter.h"
#include "model/uipointsetclass.h"

namespace {

// The shipped catalogue: PanelParameter for the models and their families, the layout
// pattern holder for the patterns of the current model.
class ProgramCatalogue : public ModelCatalogue
{
public:
    QList<PanelModel> models() const override
    {
        const PanelModelList list = PanelParameter::instance()->panelModels();
        QList<PanelModel> models;
        // Builds only as many models as the shortest of the three parallel lists holds. With four
        // names, four sizes and three types, three models come back and the fourth name is
        // dropped.
        const qsizetype count = qMin(list.names.size(), qMin(list.sizes.size(), list.types.size()));
        for (qsizetype i = 0; i < count; ++i)
            models.append({list.names.at(i), list.sizes.at(i), list.types.at(i)});
        return models;
    }

    bool familiesOf(int panelType, bool *knx, bool *rs485) const override
    {
        const QList<PanelUseEntry> &rows = PanelParameter::instance()->panel_use_list;
        // A type outside the family rows answers false and leaves *knx and *rs485 as the caller
        // set them.
        if (panelType < 0 || panelType >= rows.size())
            return false;
        *knx = rows.at(panelType).knx != 0;
        *rs485 = rows.at(panelType).rs485 != 0;
        return true;
    }

    bool isRs485Size(const QSize &size) const override
    {
        return PanelParameter::instance()->isRs485Size(size.width(), size.height());
    }

    void setPanel(const Panel_S &panel) override { PanelParameter::instance()->setPanel(panel); }

    void reloadLayoutList() override { UiPointSetClass::instance()->reloadLayoutList(); }
};

} // namespace

ModelCatalogue *ModelCatalogue::programCatalogue()
{
    static ProgramCatalogue catalogue;
    return &catalogue;
}
