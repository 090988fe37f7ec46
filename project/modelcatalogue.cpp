#include "project/modelcatalogue.h"

namespace {

// Stands in until the program's panel catalogue is linked in: it knows no model, so no
// New Project entry matches and no stored project can be opened.
class NoCatalogue : public ModelCatalogue
{
public:
    QList<PanelModel> models() const override { return {}; }
    bool familiesOf(int, bool *, bool *) const override { return false; }
    bool isRs485Size(const QSize &) const override { return false; }
    void setPanel(const Panel_S &) override {}
    void reloadLayoutList() override {}
};

} // namespace

ModelCatalogue *ModelCatalogue::programCatalogue()
{
    static NoCatalogue catalogue;
    return &catalogue;
}
