// Every field of every window typed into with refused texts and a valid one: the sixth of the
// TypedParts programs that deal these rows out between them (everyfield.h).

#include "everyfield.h"

using namespace EveryField;

class tst_EveryFieldTyped6 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initProgram(); }
    void init() { initRow(); }
    void cleanup() { Testing::closeAllWindows(); }
    void typedFieldIsSavedExactlyOrRefusedByName_data() { addTypedFieldRows(5); }
    void typedFieldIsSavedExactlyOrRefusedByName() { EveryField::typedFieldIsSavedExactlyOrRefusedByName(); }
};

QTEST_MAIN(tst_EveryFieldTyped6)
#include "tst_everyfield_typed6.moc"
